#include "tally/listings/comment_pattern.h"

namespace tw {

namespace {

char upper_case_letter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

}  // namespace

std::string upper_case_letters(std::string_view text) {
    std::string s(text);
    for (char& c : s) c = upper_case_letter(c);
    return s;
}

CommentPattern comment_pattern(std::string_view typed) {
    CommentPattern p;
    p.text = upper_case_letters(typed);
    p.wildcard.resize(p.text.size());
    for (std::size_t i = 0; i < p.text.size(); ++i) {
        p.wildcard[i] = p.text[i] == '?';
        if (p.wildcard[i]) p.any_wildcard = true;
    }
    return p;
}

// Every search tests every transaction here, so its loop is kept on a
// 64-byte line of its own: where unrelated code puts it otherwise changes
// its speed by a sixth from one build to the next.
__attribute__((aligned(64))) bool comment_matches(const CommentPattern& p,
                                                  std::string_view comment) {
    const std::size_t n = p.text.size();
    if (comment.size() < n) return false;
    if (!p.any_wildcard) {
        // Upper-cased on the fly: the month part runs this for every
        // transaction, so no copy of the comment is made.
        if (n == 0) return true;
        // Only where the first character stands, in either case, can the
        // text start.
        const char first = p.text[0];
        const char other = first >= 'A' && first <= 'Z' ? static_cast<char>(first + 32) : first;
        const std::size_t last_start = comment.size() - n;
        for (std::size_t start = 0; start <= last_start; ++start) {
            const char c = comment[start];
            if (c != first && c != other) continue;
            std::size_t i = 1;
            while (i < n && upper_case_letter(comment[start + i]) == p.text[i]) ++i;
            if (i == n) return true;
        }
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (p.wildcard[i]) continue;
        if (upper_case_letter(comment[i]) != p.text[i]) return false;
    }
    return true;
}

}  // namespace tw
