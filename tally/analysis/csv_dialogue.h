#pragma once
#include <optional>
#include <vector>

#include "tally/analysis/csv_statement.h"

namespace tw {

struct Tally;

// The questions of a bank's first CSV download (or when its columns are to
// change): the first lines' fields by column number, then which column
// holds the date, the amount (0: a debit and a credit column, asked next),
// the description and the check number (0 none), the date order, the
// decimal mark and whether the first line is a heading, each with the
// answer so far in brackets; then the first data line read with those
// answers and "IS THIS RIGHT (Q=QUIT)  [Y]" ("ANSWER AGAIN" when it does not
// read). "N" asks again. Nothing when the user
// quits (Q at that question).
std::optional<CsvColumns> ask_csv_columns(Tally& t, const std::vector<CsvRecord>& records,
                                          const std::string& file_name, CsvColumns answers);

// The first data line as the columns read it (" 1/ 5/24       -25.50  CITY
// WATER  CHECK 1041"), or what keeps it from reading.
struct FirstLine {
    bool reads = false;
    std::string text;
};
FirstLine first_line_read(const std::vector<CsvRecord>& records, const std::string& file_name,
                          const CsvColumns& columns);

}  // namespace tw
