/*
 * Turns the bytes of a CSV file into a BankStatement in two stages. split_csv cuts them into
 * records that remember the line they start on, and read_csv_statement reads the chosen columns of
 * each record into a statement line. The amount and date parsers return nothing for text they
 * cannot read, and the reader turns that into a StatementError with the record's line. One bad
 * record therefore refuses the whole file rather than leaving a gap in the statement.
 */
#include "tally/analysis/csv_statement.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace tw {

namespace {

std::string trimmed(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return std::string(s.substr(a, b - a));
}

// Counts the candidates outside quotes in the first line. "01.05.2024;1,50;X" has two semicolons
// against one comma, so the comma in the amount does not mislead it. With no candidate at all the
// comma is taken.
char separator_of(std::string_view bytes) {
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (char ch : bytes) {
        if (ch == '"') quoted = !quoted;
        if (quoted) continue;
        if (ch == '\n') break;
        if (ch == ',') ++commas;
        if (ch == ';') ++semicolons;
        if (ch == '\t') ++tabs;
    }
    if (semicolons > commas && semicolons >= tabs) return ';';
    if (tabs > commas) return '\t';
    return ',';
}

bool all_digits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char ch) { return std::isdigit(ch) != 0; });
}

}  // namespace

std::vector<CsvRecord> split_csv(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);  // a UTF-8 mark
    const char sep = separator_of(bytes);
    std::vector<CsvRecord> records;
    CsvRecord record{1, {}};
    std::string field;
    bool quoted = false, field_started = false;
    int line = 1;
    // Closes the field and the record at once. A blank line is dropped but still counted, so later
    // records keep their true line numbers. The caller raises `line` first, because the next
    // record takes its number here.
    auto end_record = [&] {
        record.fields.push_back(field);
        field.clear();
        field_started = false;
        const bool blank = record.fields.size() == 1 && trimmed(record.fields[0]).empty();
        if (!blank) records.push_back(std::move(record));
        record = CsvRecord{line, {}};
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char ch = bytes[i];
        if (quoted) {
            if (ch == '"') {
                // Inside quotes a doubled quote stands for one quote character; a single one ends
                // the quoted part.
                if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (ch == '\n') ++line;
                field += ch;
            }
            continue;
        }
        // A quote opens quoting just at the start of a field. Leading spaces do not count as a
        // start, so a space before the quote is allowed, while a quote in the middle of a text is
        // kept as a character.
        if (ch == '"' && !field_started) {
            quoted = field_started = true;
        } else if (ch == sep) {
            record.fields.push_back(field);
            field.clear();
            field_started = false;
        } else if (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            // the CR of a CR LF
        } else if (ch == '\n') {
            ++line;
            end_record();
        } else {
            field += ch;
            if (!std::isspace(static_cast<unsigned char>(ch))) field_started = true;
        }
    }
    // Takes in a last line without a line end, and also whatever an unclosed quote has swallowed
    // up to the end of the bytes.
    if (!field.empty() || !record.fields.empty()) end_record();
    return records;
}

std::optional<double> parse_csv_amount(std::string_view text, char decimal_mark) {
    std::string s = trimmed(text);
    bool negative = false;
    // Brackets, a trailing minus and a leading minus each flip the sign, so "(1,234.50)" and
    // "1,234.50-" both give -1234.50, while "(-5)" gives 5.
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        negative = true;
        s = trimmed(s.substr(1, s.size() - 2));
    }
    if (!s.empty() && s.back() == '-') {
        negative = !negative;
        s = trimmed(s.substr(0, s.size() - 1));
    }
    std::string digits;
    bool point = false, sign_seen = false;
    // The digits since the last thousands mark; -1 before the first. A
    // mark stands before three digits (two in Indian grouping, never at the
    // end), so that "45,50" read with a decimal point is no 4,550.00.
    int group = -1;
    // Tells whether the digits since the last thousands mark form a full group. "12,34,567.00"
    // passes: the group of two is followed by another mark, and the last one has three digits.
    const auto group_ends = [&](bool last) {
        return group < 0 || group == 3 || (!last && group == 2);
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(s[i]);
        if (std::isdigit(ch)) {
            digits += static_cast<char>(ch);
            if (group >= 0 && !point) ++group;
        } else if (static_cast<char>(ch) == decimal_mark) {
            if (point || !group_ends(true)) return std::nullopt;
            point = true;
            digits += '.';
        } else if ((ch == '-' || ch == '+') && digits.empty() && !sign_seen) {
            sign_seen = true;
            if (ch == '-') negative = !negative;
        } else if (ch == ' ' && digits.empty()) {
            // between a sign or currency mark and the digits
        } else if (ch == ',' || ch == '.' || ch == ' ' || ch == '\'') {
            // thousands marks only
            if (digits.empty() || point || !group_ends(false)) return std::nullopt;
            group = 0;
        } else if (ch == '$' || ch >= 0x80) {
            if (!digits.empty()) return std::nullopt;  // a currency mark in front
        } else {
            return std::nullopt;
        }
    }
    // Without a decimal mark the last group is still unchecked, so it is tested here. This is what
    // refuses "45,50" read with a decimal point.
    if (digits.empty() || digits == "." || (!point && !group_ends(true))) return std::nullopt;
    const double v = std::strtod(digits.c_str(), nullptr);
    return negative ? -v : v;
}

std::optional<CsvDate> parse_csv_date(std::string_view text, bool day_first) {
    const std::string s = trimmed(text);
    std::vector<std::string> parts(1);
    for (char ch : s) {
        if (ch == '/' || ch == '.' || ch == '-') {
            parts.emplace_back();
        } else {
            parts.back() += ch;
        }
    }
    if (parts.size() != 3 || !std::all_of(parts.begin(), parts.end(), all_digits))
        return std::nullopt;
    const int a = std::atoi(parts[0].c_str()), b = std::atoi(parts[1].c_str());
    int c = std::atoi(parts[2].c_str());
    // Four digits in front mean year, month, day, whatever day_first says.
    if (parts[0].size() == 4) return CsvDate{a, b, c};
    // 77 becomes 1977 and 24 becomes 2024. The parser does no range check: 70 becomes 2070, which
    // checked_statement_date refuses later.
    if (parts[2].size() <= 2) c += c > 76 ? 1900 : 2000;
    // "1/5/24" is January 5 with the month first and May 1 with the day first.
    return day_first ? CsvDate{c, b, a} : CsvDate{c, a, b};
}

bool is_csv(const std::vector<CsvRecord>& records, std::string_view bytes) {
    // A zero byte marks the bytes as something other than text.
    if (bytes.find('\0') != std::string_view::npos) return false;
    return !records.empty() && records.front().fields.size() >= 2;
}

// Joins the trimmed fields of the first record, heading or data alike, and keeps at most 120
// characters.
std::string csv_identity(const std::vector<CsvRecord>& records) {
    if (records.empty()) return "";
    std::string id = "CSV";
    for (const std::string& f : records.front().fields) id += " " + trimmed(f);
    return id.substr(0, 120);
}

BankStatement read_csv_statement(const std::vector<CsvRecord>& records,
                                 const std::string& file_name, const CsvColumns& columns) {
    BankStatement s;
    s.format = StatementFormat::Csv;
    for (std::size_t k = columns.heading ? 1 : 0; k < records.size(); ++k) {
        const CsvRecord& r = records[k];
        auto field = [&](int column, const char* what) -> std::string {
            // A column of 0 gives empty text, which suits the optional columns; for the date it
            // ends in the error below. A column past the end of a short record is an error of its
            // own.
            if (column < 1) return "";
            if (static_cast<std::size_t>(column) > r.fields.size())
                throw StatementError(
                    file_name, r.line,
                    std::string("NO COLUMN ") + std::to_string(column) + " FOR THE " + what);
            return trimmed(r.fields[static_cast<std::size_t>(column - 1)]);
        };
        StatementLine l;
        l.source_line = r.line;
        const std::optional<CsvDate> d =
            parse_csv_date(field(columns.date, "DATE"), columns.day_first);
        if (!d)
            throw StatementError(file_name, r.line,
                                 "COLUMN " + std::to_string(columns.date) + " IS NOT A DATE");
        l.date = checked_statement_date(d->year, d->month, d->day, file_name, r.line);
        double amount = 0;
        if (columns.amount > 0) {
            const auto a = parse_csv_amount(field(columns.amount, "AMOUNT"), columns.decimal_mark);
            if (!a)
                throw StatementError(
                    file_name, r.line,
                    "COLUMN " + std::to_string(columns.amount) + " IS NOT AN AMOUNT");
            amount = *a;
        } else {
            const std::string debit = field(columns.debit, "DEBIT");
            const std::string credit = field(columns.credit, "CREDIT");
            const auto a = parse_csv_amount(debit, columns.decimal_mark);
            const auto b = parse_csv_amount(credit, columns.decimal_mark);
            // An empty side is fine as long as the other one reads, but a filled side that does
            // not read is refused.
            if ((!debit.empty() && !a) || (!credit.empty() && !b) || (!a && !b))
                throw StatementError(file_name, r.line, "NO AMOUNT IN THE DEBIT OR CREDIT COLUMN");
            // The signs in the file are ignored, as some banks write debits with a minus: a debit
            // of 25.50 or -25.50 gives -25.50. With both sides filled the result is credit less
            // debit.
            amount = (b ? std::fabs(*b) : 0) - (a ? std::fabs(*a) : 0);
        }
        l.amount = checked_statement_amount(amount, file_name, r.line);
        l.name = field(columns.description, "DESCRIPTION");
        const std::string check = field(columns.check, "CHECK NUMBER");
        // A check number is optional, so text, more than five digits or a number above 32767
        // leaves it at 0 instead of failing. The length test also keeps atoi in range.
        if (all_digits(check) && check.size() <= 5) {
            const int n = std::atoi(check.c_str());
            if (n <= 32767) l.check_number = n;
        }
        s.lines.push_back(l);
    }
    // Has to follow the loop: the lines carry no ids yet, and numbering equal lines and finding
    // the period need all of them.
    complete_statement(s);
    return s;
}

}  // namespace tw
