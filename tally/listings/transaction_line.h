#pragma once
#include <string>
#include <variant>
#include <vector>

#include "common/files/account.h"
#include "common/files/transaction.h"

namespace tw {

// The line every listing command writes for one transaction, the same on
// the screen, on the printer and in ACTLIST:
//   columns  1-6   transaction number (its position in the table), "####  "
//            7-17  amount, "#######,.##"
//           18-23  first account, "####  "
//           24-27  second account, "##  "
//           28-35  date, " 9/16/88"; eight blanks for a transaction without one
//           36-37  two blanks
//           38-43  search code, "######"
//           44-49  number (check or reference number), "######"
//           50     blank
//           51     cleared flag
//           52-53  two blanks
//           54 on  comment, as stored
std::string transaction_line(int position, const Transaction& r);

// Columns 1 to 53 of the line: everything before the comment.
std::string transaction_line_columns(int position, const Transaction& r);
// The same laid out field by field with the numeric pictures (what the
// quick way above gives, and what it falls back on for a value that does
// not fit its field).
std::string transaction_line_columns_by_pictures(int position, const Transaction& r);
// The line as a listing lays it out, added to the end of `out`: the
// columns, and the comment placed from column 54 (over columns that ran
// past column 53 with a value too wide for its field).
void append_listed_line(std::string& out, int position, const Transaction& r);

// The column where the comment starts in the transaction line.
inline constexpr int kCommentColumn = 54;

// The spreadsheet day number of a transaction's date: the day number plus
// 28125, so that 1 January 1977 is 28126 and a transaction without a date
// gives 28125.
inline constexpr int kSpreadsheetDayOffset = 28125;
inline int spreadsheet_day(int day_number) {
    return day_number + kSpreadsheetDayOffset;
}

// One field of a 123.PRN record: a number or a text.
using RecordField = std::variant<double, std::string>;

// The eleven fields of a transaction's 123.PRN record, in order:
// transaction number, amount, first account, its name, second account, its
// name, spreadsheet day, search code, number, cleared flag, comment.
std::vector<RecordField> transaction_record(int position, const Transaction& r,
                                            const AccountTable& accounts);

}  // namespace tw
