#pragma once
#include <optional>

#include "tally/listings/search_windows.h"

namespace tw {

struct Tally;

// G's question, also asked by the query and the search through many
// months: "ENTER THE AMOUNT" with the double input; the amounts the answer
// stands for (amount_window). Nothing, with the abandon signal left, for a
// negative amount.
std::optional<SearchWindow> ask_amount(Tally& t);

// G's month part: every transaction whose amount lies in the window, in
// table order, to the output open. False when the user quit at a pause.
bool list_amount_transactions(Tally& t, const SearchWindow& amounts);

// G, get all transactions for an amount.
void get_amount_transactions(Tally& t);

}  // namespace tw
