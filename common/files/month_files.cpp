/*
 * Builds the names of month files and reads month and year back out of them. Both kinds of name
 * share one formatter, and the directory goes in front afterwards. Only two year digits are kept,
 * so years outside 1977 to 2076 do not survive the way back.
 */
#include "common/files/month_files.h"

#include <cctype>
#include <cstdio>

namespace tw {

namespace {

std::string bare_name(char kind, int month, int year) {
    char buf[32];
    // The second remainder keeps a negative year at two digits: -1 gives 99.
    std::snprintf(buf, sizeof buf, "%c%02d.%02d", kind, month, ((year % 100) + 100) % 100);
    return buf;
}

bool digit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string bare_account_file_name(int month, int year) {
    return bare_name('A', month, year);
}

std::string bare_transaction_file_name(int month, int year) {
    return bare_name('T', month, year);
}

std::string data_file_name(std::string_view data_directory, std::string_view bare_name) {
    std::string name(data_directory);
    // No backslash follows a colon: "B:\" would mean the drive's root, not its current directory.
    if (!name.empty() && name.back() != '\\' && name.back() != '/' && name.back() != ':')
        name += '\\';
    name += bare_name;
    return name;
}

MonthFileNames month_file_names(std::string_view data_directory, int month, int year) {
    MonthFileNames n;
    n.bare_account = bare_account_file_name(month, year);
    n.bare_transaction = bare_transaction_file_name(month, year);
    n.account = data_file_name(data_directory, n.bare_account);
    n.transaction = data_file_name(data_directory, n.bare_transaction);
    return n;
}

int year_of_two_digits(int yy) {
    return yy > 76 ? 1900 + yy : 2000 + yy;
}

std::optional<MonthYear> month_of_account_file(std::string_view name) {
    const std::size_t n = name.size();
    // Five characters keep the month and year digits from overlapping; the characters around them
    // are not checked.
    if (n < 5 || !digit(name[1]) || !digit(name[2]) || !digit(name[n - 2]) || !digit(name[n - 1]))
        return std::nullopt;
    MonthYear m;
    m.month = (name[1] - '0') * 10 + (name[2] - '0');
    const int yy = (name[n - 2] - '0') * 10 + (name[n - 1] - '0');
    m.year = year_of_two_digits(yy);
    if (m.month < 1 || m.month > 12) return std::nullopt;
    return m;
}

}  // namespace tw
