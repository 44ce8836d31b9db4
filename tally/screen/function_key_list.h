#pragma once
#include <string>
#include <vector>

#include "tally/tally.h"

namespace tw {

// The 13 lines of the function-key list.
const std::vector<std::string>& function_key_lines();

// F4: the screen saved and cleared, the list as one text block 52 columns
// wide from row 5, column 26, "ANY KEY TO RETURN" at row 23, column 52; a
// key, then the screen as it was.
void show_function_key_list(Tally& t);

}  // namespace tw
