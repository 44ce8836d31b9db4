#pragma once

namespace tw {

struct Tally;

// Prints the check of t.checks (amount, working payee and memo, check
// number) on the layout in memory, dated `day_number`: "INSERT CHECK....",
// the layout's alignment message, and "TURN PRINTER ON AND HIT RETURN WHEN
// READY  (Q=QUIT)"; "Q" ends without printing. Otherwise "TO PRINTER"
// blinks at row 25, column 10 and the check's bytes go to the printer as
// one print job. A printer that fails throws ProgramFailure (Where::Printer)
// for the error trap. True when the check was sent.
bool print_check(Tally& t, int day_number);

}  // namespace tw
