#pragma once
#include "edit/check_editor.h"

namespace tw {

// "5 - PRINT TEST CHECK": an amount, today's date, check number 1234 and a
// payee from the list (or a name and reference typed in, not added to the
// list), printed with the current layout exactly as TALLY prints a check.
void test_check(CheckEditor& e);

}  // namespace tw
