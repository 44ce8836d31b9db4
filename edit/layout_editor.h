#pragma once
#include "edit/check_editor.h"

namespace tw {

// "4 - DEFINE CHECK LAYOUT": the table of the thirteen features; each is
// given its print line, tab and, where it has one, its text or date style,
// or deleted. Leaving rebuilds the line table; a print line that would
// hold a fourth feature is refused and the table shown again.
void layout_editor(CheckEditor& e);

}  // namespace tw
