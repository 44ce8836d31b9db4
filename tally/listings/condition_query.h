#pragma once
#include <optional>

#include "tally/listings/query_conditions.h"

namespace tw {

struct Tally;

// The question part of the multiple-condition query, also run by the
// search through many months: the query screen, then the conditions asked
// round in the order amount, first account, second account, search code,
// search text, amount, ... each on its row after its value:
// - amount: double input; the text typed sets it by the amount rule of G
//   (a negative amount changes nothing);
// - first and second account: integer input ending after 2 characters;
//   1 to 75 sets it, another number changes nothing;
// - search code: the search-code window at row 17 without its title line,
//   integer input; the text typed sets it by the code rule of R;
// - search text: line input; the text sets it as S prepares its text.
// Enter alone keeps a condition, "|" unsets it. "\" ends the round at once
// (the conditions are returned); Esc abandons the query (nothing is
// returned, and the skip-pause flag is set so that the frame comes back
// without a pause). The screen is cleared either way, and the lines used
// are left above the output area so that the frame is redrawn. The line
// input's query mode is on while the questions are asked and is put back
// as it was afterwards; the query result code is cleared after each
// answer.
std::optional<QueryConditions> ask_query_conditions(Tally& t);

// The month part of the query: every transaction that meets all set
// conditions (all transactions when none is set), in table order, to the
// output open. False when the user quit at a pause.
bool list_query_transactions(Tally& t, const QueryConditions& q);

// O, multiple condition query. The query mode stays on from the first
// question to the end of the listing.
void multiple_condition_query(Tally& t);

}  // namespace tw
