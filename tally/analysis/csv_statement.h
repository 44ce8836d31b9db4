#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tally/analysis/bank_statement.h"

namespace tw {

// A bank's CSV download: records of fields (RFC 4180: a field between
// double quotes may hold the separator, line ends and doubled quotes). The
// separator is the comma, or the semicolon or tab where the first line
// has more of those (the banks that write a comma as the decimal mark).
struct CsvRecord {
    int line = 0;  // the line the record starts on
    std::vector<std::string> fields;
};

std::vector<CsvRecord> split_csv(std::string_view bytes);

// Which column (1 = the first; 0 none) holds what, and how the texts read.
struct CsvColumns {
    int date = 1;
    int amount = 2;  // 0: a debit and a credit column instead
    int debit = 0;
    int credit = 0;
    int description = 3;
    int check = 0;
    bool day_first = false;  // day/month/year instead of month/day/year
    char decimal_mark = '.';
    bool heading = true;  // the first line names the columns
    bool operator==(const CsvColumns&) const = default;
};

// An amount as banks write it: an optional sign or currency mark, thousands
// marks, the decimal mark given; in parentheses or with a trailing minus it
// is negative. Nothing when the text is no amount.
std::optional<double> parse_csv_amount(std::string_view text, char decimal_mark);

struct CsvDate {
    int year = 0, month = 0, day = 0;
};
// A date of three numbers separated by "/", "." or "-": year-month-day when
// the first has four digits, otherwise month/day/year or day/month/year; a
// two-digit year above 76 is in the 1900s, otherwise in the 2000s. Nothing
// when it does not read.
std::optional<CsvDate> parse_csv_date(std::string_view text, bool day_first);

// True when the bytes cannot be a CSV file: a NUL byte, or a first line of
// one field only.
bool is_csv(const std::vector<CsvRecord>& records, std::string_view bytes);

// The statement lines of the records with the columns given (the heading
// line passed over, empty lines too). A field that does not read as the
// columns say, a missing column, a date outside 1977-2065 or an amount of
// 10,000,000.00 or more throws StatementError naming the file and the line.
BankStatement read_csv_statement(const std::vector<CsvRecord>& records,
                                 const std::string& file_name, const CsvColumns& columns);

// The first line of the file, which the CSV's account is remembered by.
std::string csv_identity(const std::vector<CsvRecord>& records);

}  // namespace tw
