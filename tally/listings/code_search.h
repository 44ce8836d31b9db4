#pragma once

#include "tally/listings/search_windows.h"

namespace tw {

struct Tally;

// R's question, also asked by the search through many months: the screen
// cleared, "ENTER SEARCH CODE" with the search-code window on rows 15 to 23
// (F9 and F10 scroll it while the answer is typed; released afterwards);
// the codes the answer stands for (code_window; an empty answer is code 0).
SearchWindow ask_search_code(Tally& t);

// R's month part: every transaction whose search code lies in the window,
// in table order, to the output open. False when the user quit at a pause.
bool list_code_transactions(Tally& t, const SearchWindow& codes);

// R, retrieve transactions for a search code.
void retrieve_code_transactions(Tally& t);

}  // namespace tw
