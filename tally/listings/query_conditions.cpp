/*
 * Holds the rules for setting, showing, unsetting and testing the conditions of a query. Setting
 * one keeps the typed text beside the window or pattern made from it: the text is what the screen
 * shows, the window or pattern is what transactions are tested against. An empty optional means
 * unset, and both display and test rely on that.
 */
#include "tally/listings/query_conditions.h"

#include "common/files/number_text.h"

namespace tw {

const char* query_condition_name(QueryCondition c) {
    switch (c) {
        case QueryCondition::Amount:
            return "AMOUNT";
        case QueryCondition::FirstAccount:
            return "FIRST  ACCOUNT";
        case QueryCondition::SecondAccount:
            return "SECOND ACCOUNT";
        case QueryCondition::SearchCode:
            return "SEARCH CODE";
        case QueryCondition::SearchText:
            return "SEARCH TEXT";
    }
    return "";
}

std::string query_condition_value(const QueryConditions& q, QueryCondition c) {
    switch (c) {
        case QueryCondition::Amount:
            // The typed text is shown, not the window, so a wildcard answer such as 12* stays
            // readable.
            return q.amount ? " " + q.amount->typed : "";
        case QueryCondition::FirstAccount:
            return q.first_account ? number_item(*q.first_account) : "";
        case QueryCondition::SecondAccount:
            return q.second_account ? number_item(*q.second_account) : "";
        case QueryCondition::SearchCode:
            return q.search_code ? " " + q.search_code->typed : "";
        case QueryCondition::SearchText:
            return q.search_text ? " " + q.search_text->typed : "";
    }
    return "";
}

void set_amount_condition(QueryConditions& q, const std::string& typed) {
    // The window is worked out once here, so query_passes need not read the text again for each
    // transaction. Both members must come from the same text, or the screen would show a different
    // condition from the one tested.
    q.amount = WindowCondition{typed, amount_window(typed)};
}

void set_code_condition(QueryConditions& q, const std::string& typed) {
    q.search_code = WindowCondition{typed, code_window(typed)};
}

void set_text_condition(QueryConditions& q, const std::string& typed) {
    q.search_text = TextCondition{typed, comment_pattern(typed)};
}

void unset_condition(QueryConditions& q, QueryCondition c) {
    switch (c) {
        case QueryCondition::Amount:
            q.amount.reset();
            break;
        case QueryCondition::FirstAccount:
            q.first_account.reset();
            break;
        case QueryCondition::SecondAccount:
            q.second_account.reset();
            break;
        case QueryCondition::SearchCode:
            q.search_code.reset();
            break;
        case QueryCondition::SearchText:
            q.search_text.reset();
            break;
    }
}

bool query_passes(const QueryConditions& q, const Transaction& r) {
    if (q.first_account && r.first_account != *q.first_account) return false;
    if (q.second_account && r.second_account != *q.second_account) return false;
    if (q.amount && !q.amount->window.contains(r.amount)) return false;
    // The window excludes its bounds: code 12* gives 119 to 130, so 120 and 129 pass and 130 does
    // not.
    if (q.search_code && !q.search_code->window.contains(r.search_code)) return false;
    if (q.search_text && !comment_matches(q.search_text->pattern, r.comment)) return false;
    return true;
}

}  // namespace tw
