#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// The names of a month's files: bare ("A09.88", kept in CONTROL) and full
// (data directory in front, the name the files are opened by).
struct MonthFileNames {
    std::string bare_account;
    std::string bare_transaction;
    std::string account;
    std::string transaction;
    bool operator==(const MonthFileNames&) const = default;
};

// "A" or "T", the month as two digits, "." and the last two digits of the
// year: A09.88 for September 1988, A01.00 for January 1900 or 2000.
std::string bare_account_file_name(int month, int year);
std::string bare_transaction_file_name(int month, int year);

// A bare name in the data directory. The directory is a DOS prefix such as
// "", "B:" or "C:\ACCT\"; one that names a directory without its closing
// separator ("C:\ACCT") gets a backslash. The file system maps the result to
// a host path.
std::string data_file_name(std::string_view data_directory, std::string_view bare_name);

MonthFileNames month_file_names(std::string_view data_directory, int month, int year);

struct MonthYear {
    int month = 0;
    int year = 0;
    bool operator==(const MonthYear&) const = default;
};

// The four-digit year of the two digits a month file name carries: above
// 76 in the 1900s, otherwise in the 2000s (the rule of the date prompt).
int year_of_two_digits(int yy);

// The month and year of a bare account file name as CONTROL holds it: the
// month from characters 2 and 3, the year from the last two characters
// (A09.88 -> 9, 1988; A01.00 -> 1, 2000; A12.99 -> 12, 1999). Nothing when
// those characters are not digits or the month is not 1 to 12.
std::optional<MonthYear> month_of_account_file(std::string_view bare_name);

}  // namespace tw
