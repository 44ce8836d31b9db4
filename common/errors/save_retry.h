#pragma once
#include <functional>
#include <string>

#include "common/console/console.h"

namespace tw {

// A save the user may repeat after it failed, while the edits it writes are
// still in memory. The save runs; when it fails, the failure is shown as the
// error trap shows it (a write-protected disk with its message and a key
// first, then "ERROR n IN LINE m" and what went wrong) and the question is
// asked: Enter, "Y" or "y" saves again (after the user has freed the disk or
// removed the protection), "N" or "n" gives the save up, any other key asks
// again. No function key is taken meanwhile. The program goes on either way.
// `clear_area`, when given, makes room before each report (a screen whose
// messages belong on rows of their own clears them and places the cursor).
//
//     if (!save_with_retry(c, "DO YOU WANT TO SAVE YOUR PAYEE DATA?  [Y]",
//                          [&] { write_payee_file(t); }))
//         put_back_the_list_as_it_was();
//
// True once a save succeeded, false when the user gave it up. Only
// ProgramFailure is caught; anything else passes through.
bool save_with_retry(Console& console, const std::string& question,
                     const std::function<void()>& save,
                     const std::function<void()>& clear_area = {});

}  // namespace tw
