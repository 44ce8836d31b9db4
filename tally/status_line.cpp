/*
 * Gives the status-line refresh an empty body, leaving the state untouched.
 */
#include "tally/status_line.h"

namespace tw {

void refresh_status_line(Tally& t) { (void)t; }

}  // namespace tw
