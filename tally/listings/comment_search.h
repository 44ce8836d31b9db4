#pragma once
#include <optional>

#include "tally/listings/comment_pattern.h"

namespace tw {

struct Tally;

// S's question, also asked by the search through many months: "ENTER
// SEARCH STRING" at the message column and a line input; the pattern of
// the text (upper case, "?" wildcards). Nothing for an empty answer.
std::optional<CommentPattern> ask_search_string(Tally& t);

// S's month part: every transaction whose comment passes the comment test,
// in table order, to the output open. False when the user quit at a pause.
bool list_comment_transactions(Tally& t, const CommentPattern& pattern);

// S, search comments.
void search_comments(Tally& t);

}  // namespace tw
