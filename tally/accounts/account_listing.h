#pragma once
#include "tally/output/spreadsheet_record.h"
#include "tally/tally.h"

namespace tw {

// The spreadsheet day number of a day number (day 1, 1 January 1977, is
// 28126 in a spreadsheet's count).
inline constexpr int kSpreadsheetDayOffset = 28125;

// The 123.PRN record of an account (1 to 77): number, name, opening and
// current balance, the loaded period's month name, month number and
// four-digit year, and the first day of the period as a spreadsheet day
// number.
SpreadsheetRecord account_record(const Tally& t, int number);

// A, DISPLAY ACCOUNTS: asks a range of accounts ("ENTER ACCOUNT NUMBER",
// two characters), lowers both ends to 75 and lists the accounts two to a
// line to the output destination; an empty answer ends the command.
void display_accounts(Tally& t);

// V, VERIFY TOTALS: recomputes the totals 76 "ASSETS" and 77 "BANKS" and
// lists them as one line of two cells; the printer gets two empty lines
// first and no page check.
void verify_totals(Tally& t);

}  // namespace tw
