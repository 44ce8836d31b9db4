#pragma once
#include <string>
#include <utility>
#include <vector>

#include "common/platform/memory_file_system.h"

namespace tw::test {

// A small September 1988 month as TALLY writes it: A09.88 with 75 account
// lines and the closed flag 0, T09.88 with five transactions.
//
// Named accounts (opening -> current balance): 1 CASH 50 -> 30, 2 SAVINGS
// 1000 -> 2200, 10 MEDICAL 150, 11 CAR 300 -> 287.66, 12 GROCERIES 400 ->
// 354.5, 13 UTILITIES 250 -> 167.87, 14 GIFTS .5, 61 CHECKING 2150 ->
// 3190.03, 62 VISA -125.4. The others are unnamed with balances 0.
//
// Transactions, in file order:
//   1  45.5   61 -> 12  16 Sep 1988 (4277)  "GROCERIES"      code 3  check 1041  " "
//   2  1200    2 -> 61   5 Sep 1988 (4266)  "PAYCHECK"       code 1  number 0    "x"
//   3  82.13  61 -> 13  14 Sep 1988 (4275)  "ELECTRIC BILL"  code 5  check 1040  "x"
//   4  20     61 -> 1    9 Sep 1988 (4270)  "CASH"           code 0  check 1039  "i"
//   5  12.34  61 -> 11  no date (0)         ""               code 0  number 0    " "
// The current balances are the openings with these five posted.
inline constexpr int kFixtureTransactionCount = 5;

std::string september_1988_account_bytes();
std::string september_1988_transaction_bytes();

// Puts A09.88 and T09.88 into the directory ("" for the current one; a
// data directory of CONTROL such as "C:\ACCT\" otherwise).
void install_september_1988(MemoryFileSystem& files, const std::string& directory = "");

// The files of September 1988 books for a run of the real programs, by name:
// CONTROL with free-form entry, empty PAYEES and SRHCODES, A09.88, T09.88.
std::vector<std::pair<std::string, std::string>> september_1988_books();

}  // namespace tw::test
