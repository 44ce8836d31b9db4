#pragma once
#include "tally/tally.h"

namespace tw {

// Main-menu selection 2, EDIT CHECK PAYEES: the payee list is shown in a
// window on rows 15 to 23 and kept with the menu "1 - DISPLAY  2 - ADD,
// 3 - CHANGE,  4 - SORT,  5 - DELETE" on rows 1 to 10. Leaving at the
// selection prompt writes PAYEES when the list changed; when it cannot be
// written, the failure is shown and the save offered again until it
// succeeds or the user gives the edits up (the list as it was before).
void payee_editor(Tally& t);

// Main-menu selection 8, EDIT SEARCH CODES: the same editor on the
// search-code list, writing SRHCODES when it changed.
void search_code_editor(Tally& t);

}  // namespace tw
