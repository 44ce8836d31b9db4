/*
 * Entering the accounting screen returns at once and leaves `t` untouched.
 */
#include "tally/accounting_screen.h"

namespace tw {

void enter_accounting_screen(Tally& t) { (void)t; }

}  // namespace tw
