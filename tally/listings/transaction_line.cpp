/*
 * Builds the text columns and the spreadsheet fields of a transaction. The columns are first
 * written straight into a character buffer; when the amount or the date does not suit that way,
 * the whole attempt is dropped and the line is built again from the numeric pictures. Both ways
 * must give the same characters, so a change to a width or gap in one has to be made in the other.
 * The functions work only on their arguments and keep no state between calls.
 */
#include "tally/listings/transaction_line.h"

#include <charconv>

#include "common/checks/amount_column.h"
#include "common/checks/picture_format.h"
#include "common/dates/day_number.h"

namespace tw {

// The comment simply follows the columns here: if they overflow to 54 characters it starts at
// column 55, whereas append_listed_line keeps it at column 54.
std::string transaction_line(int position, const Transaction& r) {
    return transaction_line_columns(position, r) + r.comment;
}

namespace {

// A whole number right-aligned in a field of `width` digit positions, as a
// picture of that many "#" shows it: one that does not fit whole after a
// "%".
void put_whole(char*& p, long long value, int width) {
    char digits[24];
    // The sign is removed in unsigned arithmetic because negating the lowest long long would
    // overflow. The result has at most 20 digits, which the buffer holds.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                  : static_cast<unsigned long long>(value);
    const int count = static_cast<int>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    const int length = count + (value < 0 ? 1 : 0);
    // The minus sign takes a position of its own: in width 4, -123 fits exactly, while -1234
    // becomes "%-1234". An overflowing number is written in full and pushes the later columns
    // right.
    if (length > width) *p++ = '%';
    for (int i = length; i < width; ++i) *p++ = ' ';
    if (value < 0) *p++ = '-';
    for (int i = 0; i < count; ++i) *p++ = digits[i];
}

// " 9/16/88", or eight blanks for no date; false for a date the two-digit
// fields do not hold.
bool put_date(char*& p, int day) {
    if (day <= 0) {
        for (int i = 0; i < 8; ++i) *p++ = ' ';
        return true;
    }
    const CalendarDate d = date_of_day(day);
    // The test comes before the first character is written, so a refused date leaves p where it
    // was. The year keeps its last two digits: 1988 gives "88", 2005 gives "05".
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 99 || d.year < 0) return false;
    *p++ = d.month >= 10 ? '1' : ' ';
    *p++ = static_cast<char>('0' + d.month % 10);
    *p++ = '/';
    *p++ = d.day >= 10 ? static_cast<char>('0' + d.day / 10) : ' ';
    *p++ = static_cast<char>('0' + d.day % 10);
    *p++ = '/';
    *p++ = static_cast<char>('0' + d.year % 100 / 10);
    *p++ = static_cast<char>('0' + d.year % 10);
    return true;
}

void put(char*& p, std::string_view text) {
    for (const char c : text) *p++ = c;
}

// Room for the columns with every field overflowing.
constexpr std::size_t kColumnsRoom = 160;

// The columns the quick way, their length; 0 for a value it leaves to the
// pictures.
std::size_t put_columns(char* out, int position, const Transaction& r) {
    char* p = out;
    put_whole(p, position, 4);
    put(p, "  ");
    // Returning 0 abandons what is already in the buffer. It cannot be mistaken for a length,
    // since a finished line holds at least its fixed blanks.
    if (!put_amount_column(p, r.amount)) return 0;
    put_whole(p, r.first_account, 4);
    put(p, "  ");
    put_whole(p, r.second_account, 2);
    put(p, "  ");
    if (!put_date(p, r.date)) return 0;
    put(p, "  ");
    put_whole(p, r.search_code, 6);
    put_whole(p, r.number, 6);
    *p++ = ' ';
    *p++ = r.cleared;
    put(p, "  ");
    return static_cast<std::size_t>(p - out);
}

}  // namespace

std::string transaction_line_columns(int position, const Transaction& r) {
    char columns[kColumnsRoom];
    if (const std::size_t n = put_columns(columns, position, r)) return std::string(columns, n);
    return transaction_line_columns_by_pictures(position, r);
}

std::string transaction_line_columns_by_pictures(int position, const Transaction& r) {
    std::string line;
    line.reserve(kCommentColumn - 1);
    line += FormatPicture("####  ", position);
    line += FitPicture("#######,.##", r.amount);
    line += FormatPicture("####  ", r.first_account);
    line += FormatPicture("##  ", r.second_account);
    line += short_date(r.date);
    line += "  ";
    line += FormatPicture("######", r.search_code);
    line += FormatPicture("######", r.number);
    line += ' ';
    line += r.cleared;
    line += "  ";
    return line;
}

void append_listed_line(std::string& out, int position, const Transaction& r) {
    char room[kColumnsRoom];
    std::string slow;
    std::string_view columns;
    if (const std::size_t n = put_columns(room, position, r)) {
        columns = std::string_view(room, n);
    } else {
        slow = transaction_line_columns_by_pictures(position, r);
        columns = slow;
    }
    // Columns that overflowed run past column 53: the comment is placed
    // over them from column 54, as output_text places it.
    constexpr std::size_t kAt = kCommentColumn - 1;
    if (columns.size() <= kAt) {
        out += columns;
        out += r.comment;
        return;
    }
    // The comment overwrites the overflow and does not push it along. With 56 columns and the
    // comment "A", the output is columns 1 to 53, "A", then columns 55 and 56. The size test also
    // keeps the substr start inside the text, as a start past the end would throw.
    out += columns.substr(0, kAt);
    out += r.comment;
    if (columns.size() > kAt + r.comment.size()) out += columns.substr(kAt + r.comment.size());
}

std::vector<RecordField> transaction_record(int position, const Transaction& r,
                                            const AccountTable& accounts) {
    // A number that is no account gives an empty name, so the table is not asked for it and the
    // record keeps its eleven fields.
    auto name_of = [&accounts](int account) {
        return is_account_number(account) ? accounts.at(account).name : std::string();
    };
    // Whole numbers are cast because the field type holds only double or text, and the flag
    // character becomes a text of length one.
    return {
        static_cast<double>(position),
        r.amount,
        static_cast<double>(r.first_account),
        name_of(r.first_account),
        static_cast<double>(r.second_account),
        name_of(r.second_account),
        static_cast<double>(spreadsheet_day(r.date)),
        static_cast<double>(r.search_code),
        static_cast<double>(r.number),
        std::string(1, r.cleared),
        r.comment,
    };
}

}  // namespace tw
