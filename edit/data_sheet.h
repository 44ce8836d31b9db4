#pragma once
#include <string>

#include "edit/check_editor.h"

namespace tw {

// "1 - PRINT LAYOUT DATA SHEET": copies of a blank form on which the user
// notes the printer settings and where each feature goes on the check.
void print_data_sheet(CheckEditor& e);

// One copy of the sheet, ending with a form feed and a line end.
std::string data_sheet_bytes();

}  // namespace tw
