#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The letters a to z changed to capitals (their code lowered by 32); every
// other character, accented letters included, as it stands.
std::string upper_case_letters(std::string_view text);

// A comment-search text: upper case, with a flag for every position that
// holds the wildcard "?".
struct CommentPattern {
    std::string text;
    std::vector<bool> wildcard;
    bool any_wildcard = false;
};

// The pattern of a search text as typed.
CommentPattern comment_pattern(std::string_view typed);

// The comment test. A comment shorter than the text never matches. Without
// a wildcard the text may stand anywhere in the comment (upper-cased); with
// one, the comment's characters at the wildcard positions count as "?" and
// the text must stand at the comment's start.
bool comment_matches(const CommentPattern& pattern, std::string_view comment);

}  // namespace tw
