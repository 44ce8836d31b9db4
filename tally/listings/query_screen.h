#pragma once

#include "tally/listings/query_conditions.h"

namespace tw {

struct Tally;

// The screen of the multiple-condition query: cleared, "MULTIPLE
// CONDITION QUERY" at row 1, column 28, the query instructions (EDATA220
// records 34 to 39, at row 3, column 18 while the query mode is on) and the
// five condition names at rows 10 to 14, column 25.
// Pre: the console's query mode is on.
void draw_query_screen(Tally& t);

// The row of condition c (10 to 14).
int query_condition_row(QueryCondition c);

// The row of condition c cleared from column 40 over 39 columns, its name
// at column 25 and, when it is set, its value at column 44; the cursor
// after the value (at column 44 when unset). `blanks_after`: five blanks
// follow a value (while the question waits for its answer).
void show_query_condition(Tally& t, const QueryConditions& q, QueryCondition c, bool blanks_after);

}  // namespace tw
