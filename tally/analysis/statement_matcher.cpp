/*
 * Scores bank lines against book transactions and returns the plausible pairs, best first.
 * ranked_pairs compares sides before calling match_score, which ignores the amounts' signs.
 * Nothing is assigned here: a line or candidate may stand in several pairs.
 */
#include "tally/analysis/statement_matcher.h"
#include "common/display/upper_case.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tw {

namespace {

std::string folded(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    return upper_case(s.substr(a, b - a));
}

// Drops the sign and rounds to whole cents, so -12.34 and 12.34 both give 1234 and compare
// exactly.
long long cents(double amount) {
    return std::llround(std::fabs(amount) * 100);
}

}  // namespace

int match_score(const StatementLine& line, const Transaction& transaction) {
    int score = 0;
    const long long apart = std::llabs(cents(line.amount) - cents(transaction.amount));
    score += apart == 0 ? 3 : apart <= 200 ? 2 : -5;
    if (transaction.date > 0 && line.date > 0) {
        const int days = std::abs(line.date - transaction.date);
        // 5 to 14 days apart adds nothing: an equal amount 10 days off stays at 3, a question.
        score += days == 0 ? 3 : days <= 4 ? 2 : days > 14 ? -5 : 0;
    }
    if (line.check_number > 0 && transaction.number > 0)
        score += line.check_number == transaction.number ? 4 : -2;
    const std::string comment = folded(transaction.comment);
    // Without the empty test, a blank comment would equal a blank memo and earn 2 points.
    if (!comment.empty() && (folded(line.name) == comment || folded(line.memo) == comment))
        score += 2;
    return score;
}

std::vector<ScoredPair> ranked_pairs(const std::vector<StatementLine>& lines,
                                     const std::vector<MatchCandidate>& candidates) {
    std::vector<ScoredPair> pairs;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            if (candidates[c].side != statement_side(lines[l])) continue;
            const int score = match_score(lines[l], candidates[c].transaction);
            if (score >= kPossibleMatch)
                pairs.push_back({static_cast<int>(l), static_cast<int>(c), score});
        }
    }
    // The sort must be stable: equal scores keep the loops' order by line, then candidate.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const ScoredPair& a, const ScoredPair& b) { return a.score > b.score; });
    return pairs;
}

}  // namespace tw
