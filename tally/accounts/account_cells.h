#pragma once
#include <string>

#include "common/files/account.h"

namespace tw {

// The pseudo-accounts 76 "ASSETS" and 77 "BANKS": their names, and the
// sums of the opening and of the current balances of accounts 1 to 60 and
// 61 to 75.
void compute_pseudo_accounts(AccountTable& accounts);

// An account as A and V show it on the screen, the printer and ACTLIST,
// from the column where the cell starts: the number with the picture
// "##  ", the name, from the cell's 16th column the opening balance with
// "#######,.##" (11 blanks when it is exactly 0), then the current balance
// with the same picture (nothing at all when it is exactly 0).
std::string account_cell(const AccountTable& accounts, int number);
// The same cell made through the pictures throughout: what account_cell
// gives, the slow way (the quick way is checked against it).
std::string account_cell_by_pictures(const AccountTable& accounts, int number);

// A line of two cells: the left one padded to 40 columns and the right
// one after it.
std::string account_cell_line(const AccountTable& accounts, int left, int right);

// The amount text of the account pages, always 11 characters: 11
// blanks within 0.0001 of 0; otherwise the value's shortest decimal form
// without a leading zero, cut (not rounded) to two decimals, with one
// comma before the last three digits of a whole part of 1000 or more, and
// eight characters before the decimal point (".50" as "        .50",
// 1234567.891 as "1234,567.89"). A figure too wide for that goes without
// its comma, then in whole units, then as 11 asterisks.
std::string page_amount_text(double value);

// The 40-column cell of an account page: the number in two columns, two
// blanks, the name cut or padded to 11, the two balances as page amount
// texts, three blanks.
std::string page_cell(const AccountTable& accounts, int number);

}  // namespace tw
