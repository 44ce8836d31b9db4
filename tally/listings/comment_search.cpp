/*
 * Asks for a search text and lists the month's transactions whose comment matches it. The question
 * comes before the output is opened, so an empty answer opens nothing.
 */
#include "tally/listings/comment_search.h"

#include "tally/listings/list_transaction.h"
#include "tally/tally.h"

namespace tw {

std::optional<CommentPattern> ask_search_string(Tally& t) {
    Console& c = t.console;
    clear_abandon_signal(t);
    c.tab(c.message_column);
    c.print("ENTER SEARCH STRING");
    c.line_input();
    if (c.answer.empty()) return std::nullopt;
    return comment_pattern(c.answer);
}

bool list_comment_transactions(Tally& t, const CommentPattern& pattern) {
    const int count = t.transactions.count();
    for (int n = 1; n <= count; ++n) {
        if (!comment_matches(pattern, t.transactions.at(n).comment)) continue;
        if (!list_transaction(t, n)) return false;
    }
    return true;
}

void search_comments(Tally& t) {
    const auto pattern = ask_search_string(t);
    if (!pattern) return;
    open_transaction_listing(t);
    // The result is not needed here: the output has to be closed whether the listing reached its
    // end or the user quit.
    list_comment_transactions(t, *pattern);
    close_transaction_listing(t);
}

}  // namespace tw
