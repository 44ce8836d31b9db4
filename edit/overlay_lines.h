#pragma once
#include <string>

#include "edit/check_editor.h"

namespace tw {

// "2 - PRINT CHECK OVERLAY LINES": the overlay's own setup and reset codes
// and height, and the printing of the numbered lines.
void overlay_lines(CheckEditor& e);

// The bytes of the overlay: the setup codes, a line end, the height as a
// number, then for each line i a sawtooth of (2 x i mod 41) + 30
// underscores and i as a number, then the reset codes.
std::string overlay_bytes(const OverlaySettings& overlay);

}  // namespace tw
