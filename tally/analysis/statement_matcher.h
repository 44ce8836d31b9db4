#pragma once
#include <vector>

#include "common/files/transaction.h"
#include "tally/analysis/bank_statement.h"

namespace tw {

// How well a statement line fits a transaction of the books (the side
// already agreeing: money out of the account against a transaction with
// the account first, money in against one with it second), in points:
//   amount   equal +3, within 2.00 +2, otherwise -5
//   date     the same day +3, within 4 days +2, more than 14 days apart -5
//            (an undated transaction: 0)
//   number   the line's check number equal to the transaction's +4; both
//            given and different -2
//   text     the line's name or memo equal to the comment (case and outer
//            blanks aside) +2
int match_score(const StatementLine& line, const Transaction& transaction);

// From 6 points a pair is the same booking; from 1 to 5 the user is asked.
inline constexpr int kSureMatch = 6;
inline constexpr int kPossibleMatch = 1;

// The side of the account a line stands for: 1 money out, 2 money in.
inline int statement_side(const StatementLine& line) {
    return line.amount < 0 ? 1 : 2;
}

struct MatchCandidate {
    Transaction transaction;
    int side = 0;  // of the account, as bank_side gives it
};

struct ScoredPair {
    int line = 0;       // index into the lines
    int candidate = 0;  // index into the candidates
    int score = 0;
};

// Every pair of a line and a candidate of its side worth a look (1 point or
// more), the best first; among equals the earlier line, then the earlier
// transaction. Taking them in this order, each line and each transaction at
// most once, gives every transaction to the line that fits it best.
std::vector<ScoredPair> ranked_pairs(const std::vector<StatementLine>& lines,
                                     const std::vector<MatchCandidate>& candidates);

}  // namespace tw
