#pragma once
#include "tally/tally.h"

namespace tw {

// Shows the help text of EDATA220 records first to last where TALLY shows
// its help texts: at row 3, column 18 while the multiple-condition query
// runs, at the cursor during start-up (no main-menu selection running),
// otherwise at row 5, column 9. A missing EDATA220 ends the program through
// the fatal path, which still offers to save the accounting data.
void show_help_text(Tally& t, int first, int last);

}  // namespace tw
