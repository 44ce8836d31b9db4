#include "tally/listings/condition_query.h"

#include <algorithm>

#include "tally/listings/list_transaction.h"
#include "tally/listings/query_screen.h"
#include "tally/screen/list_windows.h"
#include "tally/tally.h"

namespace tw {

namespace {

// The query result codes of the line input.
constexpr int kEndedByBackslash = 1;
constexpr int kEndedByEscape = 2;

constexpr const char* kUnset = "|";

// The dispatcher redraws the frame after a command of the query's class
// only when its output went below the output area; the query screen
// covers the whole screen.
constexpr int kWholeScreen = 25;

QueryCondition next_condition(QueryCondition k) {
    return static_cast<QueryCondition>(static_cast<int>(k) % 5 + 1);
}

// The row under the conditions: the refusal of a number too large for
// 16 bits stands there while the condition is asked again in its place.
constexpr int kQueryMessageRow = 15;
constexpr int kQueryMessageColumn = 25;

// The integer input of a condition: a value outside 16 bits is refused
// below the conditions and the same condition asked again on its own row,
// so that no other row of the query screen is written over.
void condition_integer_input(Tally& t, const QueryConditions& q, QueryCondition k, int max_length) {
    Console& c = t.console;
    bool refused = false;
    for (;;) {
        c.max_length = max_length;
        c.line_input();
        if (c.query_result != 0) break;
        if (const auto v = Console::integer_answer(c.answer)) {
            c.int_value = *v;
            break;
        }
        refused = true;
        c.screen.blank(kQueryMessageRow, 1, kCols);
        c.locate(kQueryMessageRow, kQueryMessageColumn);
        c.print("VALUE MUST BE LESS THAN 32768 - REENTER");
        show_query_condition(t, q, k, true);
    }
    if (refused) c.screen.blank(kQueryMessageRow, 1, kCols);
}

// Asks for condition k and changes it by the answer. The answer is
// ignored when Esc or "\" ended the input.
void ask_condition(Tally& t, QueryConditions& q, QueryCondition k) {
    Console& c = t.console;
    switch (k) {
        case QueryCondition::Amount:
            c.double_input();
            break;
        case QueryCondition::FirstAccount:
        case QueryCondition::SecondAccount:
            condition_integer_input(t, q, k, 2);
            break;
        case QueryCondition::SearchCode:
            show_search_code_window(t, kWindowForQuery);
            condition_integer_input(t, q, k, 0);
            release_search_code_window(t);
            break;
        case QueryCondition::SearchText:
            c.line_input();
            break;
    }
    // An input ended by Esc or "\" leaves its maximum length to the caller.
    c.max_length = 0;
    const std::string typed = c.answer;
    if (c.query_result != 0 || typed.empty()) return;
    if (typed == kUnset) {
        unset_condition(q, k);
        return;
    }
    switch (k) {
        case QueryCondition::Amount:
            if (c.double_value >= 0) set_amount_condition(q, typed);
            break;
        case QueryCondition::FirstAccount:
            if (is_account_number(c.int_value)) q.first_account = c.int_value;
            break;
        case QueryCondition::SecondAccount:
            if (is_account_number(c.int_value)) q.second_account = c.int_value;
            break;
        case QueryCondition::SearchCode:
            set_code_condition(q, typed);
            break;
        case QueryCondition::SearchText:
            set_text_condition(q, typed);
            break;
    }
}

}  // namespace

std::optional<QueryConditions> ask_query_conditions(Tally& t) {
    Console& c = t.console;
    const bool query_mode = c.query_mode;
    c.query_mode = true;
    c.query_result = 0;
    t.lines_used = std::max(t.lines_used, kWholeScreen);
    draw_query_screen(t);
    QueryConditions q;
    for (QueryCondition k = QueryCondition::Amount;; k = next_condition(k)) {
        show_query_condition(t, q, k, true);
        ask_condition(t, q, k);
        const int ended_by = c.query_result;
        c.query_result = 0;
        if (ended_by == kEndedByEscape) {
            c.query_mode = query_mode;
            // Nothing of the query is left to read: the frame comes back
            // without the pause.
            c.clear();
            t.skip_pause = true;
            return std::nullopt;
        }
        show_query_condition(t, q, k, false);
        if (ended_by == kEndedByBackslash) break;
    }
    c.query_mode = query_mode;
    c.clear();
    return q;
}

bool list_query_transactions(Tally& t, const QueryConditions& q) {
    const int count = t.transactions.count();
    for (int n = 1; n <= count; ++n) {
        if (!query_passes(q, t.transactions.at(n))) continue;
        if (!list_transaction(t, n)) return false;
    }
    return true;
}

void multiple_condition_query(Tally& t) {
    Console& c = t.console;
    clear_abandon_signal(t);
    c.query_mode = true;
    const auto conditions = ask_query_conditions(t);
    if (conditions) {
        open_transaction_listing(t);
        list_query_transactions(t, *conditions);
        close_transaction_listing(t);
        t.lines_used = std::max(t.lines_used, kWholeScreen);
    }
    c.query_mode = false;
    c.query_result = 0;
}

}  // namespace tw
