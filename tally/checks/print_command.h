#pragma once

namespace tw {

struct Tally;

// P, print a check that belongs to no transaction: the payee (choose_payee;
// "Q" or a refused confirmation asks "DO YOU WANT TO PRINT A CHECK" again,
// and "N" there ends the command), "ENTER AMOUNT OF CHECK" (0 ends the
// command; a negative amount is asked again), the checking account ("ENTER
// CHECKING ACCOUNT NUMBER", asked until it is 61 to 75), the check number
// when the account's layout prints it, and the check, dated with the
// working date. The account's last check number is updated; no
// transaction is made.
void print_check_command(Tally& t);

}  // namespace tw
