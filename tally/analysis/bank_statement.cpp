#include "tally/analysis/bank_statement.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "common/dates/day_number.h"
#include "common/files/number_text.h"

namespace tw {

namespace {

std::string error_text(std::string_view file, int line, std::string_view what) {
    std::string s(file);
    if (line > 0) s += " LINE " + std::to_string(line);
    s += ": ";
    s += what;
    return s;
}

// Kept ids are item texts: no double quote, no line end.
std::string as_item_text(std::string id) {
    for (char& ch : id) {
        if (ch == '"') ch = '\'';
        if (ch == '\r' || ch == '\n' || ch == '\x1a') ch = ' ';
    }
    return id;
}

}  // namespace

StatementError::StatementError(std::string_view file, int line, std::string_view what)
    : std::runtime_error(error_text(file, line, what)) {}

const char* format_name(StatementFormat f) {
    switch (f) {
        case StatementFormat::Ofx1:
            return "OFX 1 (SGML)";
        case StatementFormat::Ofx2:
            return "OFX 2 (XML)";
        case StatementFormat::Qfx:
            return "QFX";
        case StatementFormat::Csv:
            return "CSV";
    }
    return "";
}

int checked_statement_date(int year, int month, int day, std::string_view file, int line) {
    if (year < kFirstYear || year > kLastYear)
        throw StatementError(file, line, "DATE OUTSIDE 1977-2065");
    const std::optional<int> n = day_number(month, day, year);
    if (!n) throw StatementError(file, line, "NOT A DATE");
    return *n;
}

double checked_statement_amount(double amount, std::string_view file, int line) {
    if (!std::isfinite(amount)) throw StatementError(file, line, "NOT AN AMOUNT");
    const double cents = RoundCents(amount);
    if (!(std::fabs(cents) < kStatementAmountLimit))
        throw StatementError(file, line, "AMOUNT OF 10,000,000.00 OR MORE");
    return cents;
}

void complete_statement(BankStatement& s) {
    std::map<std::string, int> seen;
    for (StatementLine& l : s.lines) {
        if (l.id.empty()) {
            const long long cents = std::llround(l.amount * 100);
            std::string base = "D" + std::to_string(l.date) + " A" + std::to_string(cents) + " " +
                               l.name + "|" + l.memo;
            const int before = seen[base]++;
            l.id = base + " #" + std::to_string(before + 1);
        }
        l.id = as_item_text(l.id);
    }
    if (s.first_date == 0 || s.last_date == 0) {
        for (const StatementLine& l : s.lines) {
            if (s.first_date == 0 || l.date < s.first_date) s.first_date = l.date;
            if (l.date > s.last_date) s.last_date = l.date;
        }
    }
}

bool looks_like_ofx(std::string_view bytes) {
    std::string head(bytes.substr(0, 4096));
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    return head.find("OFXHEADER") != std::string::npos || head.find("<OFX>") != std::string::npos;
}

}  // namespace tw
