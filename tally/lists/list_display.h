#pragma once
#include <string>
#include <vector>

#include "tally/lists/edited_list.h"

namespace tw {

struct Tally;

// The listing of an entry (screen, printer, ACTLIST): the entry number with
// its last digit at the list's number column (a blank before and after
// it), three blanks, the first text, and the second text at its column;
// on a line of its own at that column when the first text reaches it.
std::vector<std::string> listing_lines(EditedList& list, int entry);

// 1 - DISPLAY: every entry to the output destination chosen with F7: on
// the screen in pages of 22 entries with a pause after each ("Q" ends the
// listing), to the printer with its page headings, to ACTLIST as listing
// lines, to 123.PRN as records of the entry number and the two texts.
void display_list(Tally& t, EditedList& list);

}  // namespace tw
