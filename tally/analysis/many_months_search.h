#pragma once

namespace tw {

struct Tally;

// Main-menu selection 4, SEARCH THROUGH MANY MONTHS: the searches of the
// accounting screen and a balance history over a range of months. F1 and
// F2 are on; the working month is left as it was and nothing is written
// but the output directed to a report file. The command screen has the
// accounting screen's frame, its help window showing the range's title
// row and the selection's 16 commands; "ENTER COMMAND" at row 12 takes A
// (balance history), C (new dates), F, G, J, O, R, S (the searches over
// the range), H (help), W (rewrite the screen), Y (skip line or page) and
// Q or X (back to the main menu); any other key beeps when the command
// beep is on. On leaving, the month in memory is marked as not loaded, so
// that accounting work reads its own month again.
void search_through_many_months(Tally& t);

}  // namespace tw
