#pragma once
#include <cstdint>
#include <vector>

#include "edit/check_editor.h"

namespace tw {

// "3 - PRINTER SETUP DATA": setup and reset codes, line spacing ratio,
// check height, alignment message and the numeric-amount format of the
// current layout.
void printer_parameters(CheckEditor& e);

// The entry of up to 25 printer codes, replacing `codes`: the explanation
// at column 12, then "ENTER PRINTER SETUP CODE NUMBER" (or RESET) with the
// code's number and " [QUIT]" at `prompt_column`, one code input each,
// until an empty reply or the 25th code.
void enter_printer_codes(CheckEditor& e, std::vector<std::int16_t>& codes, bool setup,
                         int prompt_column);

// The codes as the screens show them: each as a number with a blank
// before and after it.
std::string code_numbers(const std::vector<std::int16_t>& codes);

}  // namespace tw
