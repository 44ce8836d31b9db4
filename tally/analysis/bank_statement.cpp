/*
 * Holds the checks and finishing steps that statement readers share. A reader passes each line's
 * date and amount through the two checked functions, which throw a StatementError for the line at
 * fault, and calls complete_statement once the lines are gathered. That call turns names and memos
 * into PC characters first, since the ids made afterwards are built from the converted texts, and
 * then fills a period that is not fully given. The helpers at the top decode UTF-8 by hand so that
 * a text that is not valid UTF-8 can fall back to Latin-1.
 */
#include "tally/analysis/bank_statement.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "common/console/cp437.h"
#include "common/dates/day_number.h"
#include "common/display/upper_case.h"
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

// The length of the UTF-8 sequence at text[i] and its character; 0 when
// the bytes there are no UTF-8.
std::size_t utf8_at(std::string_view text, std::size_t i, char32_t& u) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const std::size_t n = lead >= 0xF0 && lead < 0xF5   ? 4
                          : lead >= 0xE0                ? 3
                          : lead >= 0xC2 && lead < 0xE0 ? 2
                                                        : 0;
    if (n == 0 || lead >= 0xF5 || i + n > text.size()) return 0;
    // Masks off the length bits of the lead byte: 0x1F is kept for two bytes, 0x0F for three, 0x07
    // for four. Each following byte then adds six bits.
    u = lead & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        u = (u << 6) | (byte(i + k) & 0x3F);
    }
    const char32_t least = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
    // Refuses a character written in more bytes than it needs, so E0 80 AF, which gives 0x2F, is
    // below the 0x800 for three bytes and returns 0. Surrogates and values past 0x10FFFF are
    // refused too.
    return u < least || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF) ? 0 : n;
}

bool is_utf8(std::string_view text) {
    char32_t u = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
        } else {
            const std::size_t n = utf8_at(text, i, u);
            if (n == 0) return false;
            i += n;
        }
    }
    return true;
}

// A bank's text in the PC characters the books hold. Banks write UTF-8
// (libofx hands over OFX texts in it whatever the file's charset), older
// CSV files Windows-1252, read here as Latin-1; a character the PC set
// lacks becomes '?'.
std::string as_pc_characters(std::string_view text) {
    // The text is judged as a whole: one bad sequence makes every byte from 0x80 up count as a
    // single Latin-1 character. It also means utf8_at cannot return 0 in the loop below, which
    // would stop it advancing.
    const bool utf8 = is_utf8(text);
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out += text[i++];
            continue;
        }
        char32_t u = b;
        i += utf8 ? utf8_at(text, i, u) : 1;
        const std::optional<std::uint8_t> code = unicode_to_cp437(u);
        out += code ? static_cast<char>(*code) : '?';
    }
    return out;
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
    // The limit is tested on the rounded amount, so 9,999,999.996 is refused as 10,000,000.00.
    if (!(std::fabs(cents) < kStatementAmountLimit))
        throw StatementError(file, line, "AMOUNT OF 10,000,000.00 OR MORE");
    return cents;
}

void complete_statement(BankStatement& s) {
    std::map<std::string, int> seen;
    for (StatementLine& l : s.lines) {
        l.name = as_pc_characters(l.name);
        l.memo = as_pc_characters(l.memo);
        if (l.id.empty()) {
            const long long cents = std::llround(l.amount * 100);
            std::string base = "D" + std::to_string(l.date) + " A" + std::to_string(cents) + " " +
                               l.name + "|" + l.memo;
            // Counts equal lines in file order. Two lines of -25.50 with the same date and texts
            // both have "A-2550" in their base and end in "#1" and "#2", so reordering the lines
            // before this call can change which one gets which id.
            const int before = seen[base]++;
            l.id = base + " #" + std::to_string(before + 1);
        }
        l.id = as_item_text(l.id);
    }
    // One missing end is enough to enter here, and then a given end can still move outwards when a
    // line's date lies beyond it. With no lines, both stay as they were.
    if (s.first_date == 0 || s.last_date == 0) {
        for (const StatementLine& l : s.lines) {
            if (s.first_date == 0 || l.date < s.first_date) s.first_date = l.date;
            if (l.date > s.last_date) s.last_date = l.date;
        }
    }
}

bool looks_like_ofx(std::string_view bytes) {
    const std::string head = upper_case(bytes.substr(0, 4096));
    return head.find("OFXHEADER") != std::string::npos || head.find("<OFX>") != std::string::npos;
}

}  // namespace tw
