/*
 * Asks which columns of a CSV file hold what, and proves the answers on the first data line before
 * accepting them. ask_csv_columns shows the first records, puts the questions with the answers so
 * far as defaults, and has first_line_read run the real reader on one record. A line that does not
 * read cannot be accepted, so the user goes round again with the latest answers as defaults, or
 * quits.
 */
#include "tally/analysis/csv_dialogue.h"

#include <algorithm>

#include "common/checks/picture_format.h"
#include "common/dates/day_number.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr int kMargin = 12;
constexpr std::size_t kShownColumns = 9;

void question(Console& c, const std::string& text) {
    c.begin_line();
    c.tab(kMargin);
    c.print(text);
}

// A column number, the default in brackets; 0 only where `none_allowed`.
int ask_column(Tally& t, const std::string& what, int now, std::size_t columns, bool none_allowed) {
    Console& c = t.console;
    for (;;) {
        question(c, "WHICH COLUMN HOLDS THE " + what + "  [" + std::to_string(now) + "]");
        c.max_length = 2;
        c.integer_input();
        // Enter keeps the default, but the default is checked like a typed number. A stored 7 is
        // refused when the file has 5 columns, and a 0 is refused where a column is required.
        const int v = c.answer.empty() ? now : c.int_value;
        if ((v == 0 && none_allowed) || (v >= 1 && static_cast<std::size_t>(v) <= columns))
            return v;
        c.beep();
        question(c, "THE COLUMN MUST BE 1 TO " + std::to_string(columns) +
                        (none_allowed ? " (0 = NONE)" : ""));
        c.new_line();
    }
}

// One of two answers by number, the default in brackets.
bool ask_second_of_two(Tally& t, const std::string& text, bool now) {
    Console& c = t.console;
    for (;;) {
        question(c, text + "  [" + (now ? "2" : "1") + "]");
        c.single_key();
        c.begin_line();
        if (c.answer.empty()) return now;
        if (c.answer == "1") return false;
        if (c.answer == "2") return true;
    }
}

// Enter gives the default; any other key than Y counts as no, without asking again.
bool ask_yes(Tally& t, const std::string& text, bool now) {
    Console& c = t.console;
    question(c, text + (now ? "  [Y]" : "  [N]"));
    c.single_key();
    c.begin_line();
    if (c.answer.empty()) return now;
    return c.answer == "Y" || c.answer == "y";
}

void show_columns(Tally& t, const std::vector<CsvRecord>& records) {
    Console& c = t.console;
    c.clear();
    c.new_line();
    c.tab(kMargin);
    c.print_line("THE COLUMNS OF THE FIRST LINES:");
    std::size_t columns = 0;
    for (std::size_t k = 0; k < std::min<std::size_t>(records.size(), 2); ++k)
        columns = std::max(columns, records[k].fields.size());
    // At most nine columns are listed, though ask_column accepts numbers up to the widest record.
    for (std::size_t col = 0; col < std::min(columns, kShownColumns); ++col) {
        std::string row = FormatPicture("## ", static_cast<double>(col + 1));
        for (std::size_t k = 0; k < std::min<std::size_t>(records.size(), 2); ++k) {
            std::string f = col < records[k].fields.size() ? records[k].fields[col] : "";
            // A quoted field may hold line ends, which would break the row. Each field is then cut
            // or filled to 28 characters, so a row is 3 + 2 x 30 = 63 characters long and fits
            // from column 12.
            std::replace(f.begin(), f.end(), '\n', ' ');
            f.resize(28, ' ');
            row += "  " + f;
        }
        c.tab(kMargin);
        c.print_line(row);
    }
}

}  // namespace

FirstLine first_line_read(const std::vector<CsvRecord>& records, const std::string& file_name,
                          const CsvColumns& columns) {
    const std::size_t first = columns.heading ? 1 : 0;
    if (records.size() <= first) return {false, "NO LINE TO READ"};
    try {
        // Copies the single record to be tried. The size test above keeps both iterators inside
        // the vector, and the record keeps its own line number for an error message.
        const std::vector<CsvRecord> one(records.begin() + static_cast<long>(first),
                                         records.begin() + static_cast<long>(first) + 1);
        CsvColumns c = columns;
        // The copy has no heading left in it; with the flag still set the reader would skip its
        // one record and lines.front() would have nothing to return.
        c.heading = false;
        const BankStatement s = read_csv_statement(one, file_name, c);
        const StatementLine& l = s.lines.front();
        std::string text = short_date(l.date) + FormatPicture("#########,.##", l.amount) + "  " +
                           l.name.substr(0, 30);
        if (l.check_number > 0) text += "  CHECK " + std::to_string(l.check_number);
        return {true, text};
    } catch (const StatementError& e) {
        // An unreadable line is an expected outcome here, so the error becomes the text shown to
        // the user.
        return {false, e.what()};
    }
}

std::optional<CsvColumns> ask_csv_columns(Tally& t, const std::vector<CsvRecord>& records,
                                          const std::string& file_name, CsvColumns a) {
    Console& c = t.console;
    std::size_t columns = 0;
    // The widest record of the whole file sets the highest column number allowed, not just the two
    // that are shown.
    for (const CsvRecord& r : records) columns = std::max(columns, r.fields.size());
    for (;;) {
        show_columns(t, records);
        c.new_line();
        a.date = ask_column(t, "DATE", a.date, columns, false);
        a.amount = ask_column(t, "AMOUNT (0 = DEBIT AND CREDIT)", a.amount, columns, true);
        if (a.amount == 0) {
            // Column 0 means unused but is not allowed here, so at least 1 is offered as the
            // default.
            a.debit = ask_column(t, "DEBIT", std::max(a.debit, 1), columns, false);
            a.credit = ask_column(t, "CREDIT", std::max(a.credit, 1), columns, false);
        } else {
            // Clears columns left from an earlier round that used debit and credit.
            a.debit = a.credit = 0;
        }
        a.description = ask_column(t, "DESCRIPTION", a.description, columns, true);
        a.check = ask_column(t, "CHECK NUMBER (0 = NONE)", a.check, columns, true);
        a.day_first =
            ask_second_of_two(t, "DATES: 1 - MONTH/DAY/YEAR  2 - DAY/MONTH/YEAR", a.day_first);
        a.decimal_mark =
            ask_second_of_two(t, "DECIMAL MARK: 1 - POINT  2 - COMMA", a.decimal_mark == ',') ? ','
                                                                                              : '.';
        a.heading = ask_yes(t, "IS THE FIRST LINE A HEADING", a.heading);
        c.new_line();
        c.tab(kMargin);
        c.print_line("THE FIRST LINE READS:");
        c.tab(kMargin);
        const FirstLine read = first_line_read(records, file_name, a);
        // An error text includes the file name and can be long. Pieces of 68 characters from
        // column 12 end at column 79, inside the 80 column screen.
        for (std::size_t at = 0; at < read.text.size(); at += 68) {
            c.tab(kMargin);
            c.print_line(read.text.substr(at, 68));
        }
        c.tab(kMargin);
        c.print(read.reads ? "IS THIS RIGHT (Q=QUIT)  [Y]" : "ANSWER AGAIN (Q=QUIT)  [Y]");
        c.single_key();
        if (c.answer == "Q" || c.answer == "q") return std::nullopt;
        // Enter or Y accepts a line that reads. Every other case except Q starts over with the
        // answers kept in `a`.
        if (read.reads && (c.answer.empty() || c.answer == "Y" || c.answer == "y")) return a;
    }
}

}  // namespace tw
