#pragma once
#include <string>
#include <vector>

#include "tally/tally.h"

namespace tw {

// The lines of command Z, as printed from the left margin: the file names,
// the accounting period, the table maxima (at column 40) and the free
// working memory.
std::vector<std::string> status_data_lines(Tally& t);

// Z, DISPLAY STATUS DATA: the lines above from the cursor's row on; the
// month close shows them for the new month.
void display_status_data(Tally& t);

}  // namespace tw
