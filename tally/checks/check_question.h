#pragma once

namespace tw {

struct Tally;

// The check question: rows 13 to 15 cleared, then at row 13, column 10
// "DO YOU WANT TO PRINT A CHECK  [Y]" ("ASSIGN A PAYEE" when `assign`, the
// default "N" when parameter slot 25 is 1) and a single-key answer, asked
// until it is Enter, "Y", "y", "N" or "n". "c" shows the program's own
// line after a blank line from column 13 and asks again. True for yes.
bool ask_check_question(Tally& t, bool assign);

}  // namespace tw
