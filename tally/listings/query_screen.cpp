/*
 * Draws the query's screen and refreshes one condition row at a time. Both drawing functions take
 * a condition's row from query_condition_row, so names and values stay on the same line. After a
 * refresh the cursor is left where the answer is to be typed.
 */
#include "tally/listings/query_screen.h"

#include "tally/screen/show_help.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr int kTitleColumn = 28;
constexpr int kNameColumn = 25;
constexpr int kClearColumn = 40;
constexpr int kClearWidth = 39;
constexpr int kValueColumn = 44;
constexpr int kFirstInstruction = 34;
constexpr int kLastInstruction = 39;

constexpr QueryCondition kConditions[] = {QueryCondition::Amount, QueryCondition::FirstAccount,
                                          QueryCondition::SecondAccount, QueryCondition::SearchCode,
                                          QueryCondition::SearchText};

}  // namespace

int query_condition_row(QueryCondition c) {
    // Rests on the enumerators running from 1 to 5: Amount gives row 10, SearchText row 14.
    return 9 + static_cast<int>(c);
}

void draw_query_screen(Tally& t) {
    Console& c = t.console;
    c.clear();
    c.locate(1, kTitleColumn);
    c.print("MULTIPLE CONDITION QUERY");
    show_help_text(t, kFirstInstruction, kLastInstruction);
    for (QueryCondition k : kConditions) {
        c.locate(query_condition_row(k), kNameColumn);
        c.print(query_condition_name(k));
    }
}

void show_query_condition(Tally& t, const QueryConditions& q, QueryCondition k, bool blanks_after) {
    Console& c = t.console;
    const int row = query_condition_row(k);
    // Clears columns 40 to 78, so a shorter value leaves no remains of a longer one. The longest
    // name ends at column 38 and is not touched.
    c.screen.blank(row, kClearColumn, kClearWidth);
    c.locate(row, kNameColumn);
    c.print(query_condition_name(k));
    c.locate(row, kValueColumn);
    const std::string value = query_condition_value(q, k);
    // Leaves the cursor at the value column, where the answer to an unset condition begins.
    if (value.empty()) return;
    c.print(value);
    if (blanks_after) c.print("     ");
}

}  // namespace tw
