#include "common/files/number_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tw {

double RoundCents(double x) {
    return std::floor(x * 100.0 + 0.1) * 0.01;
}

namespace {

// The text of a whole number of cents: sign, whole part (none below 1),
// point and cents without trailing zeros; what the general form below
// gives for such values, without the cost of formatting and reading back.
std::string cents_text(long long cents) {
    std::string s = cents < 0 ? "-" : "";
    const long long a = cents < 0 ? -cents : cents;
    if (a >= 100) s += std::to_string(a / 100);
    const long long c = a % 100;
    if (c != 0) {
        s += '.';
        s += static_cast<char>('0' + c / 10);
        if (c % 10 != 0) s += static_cast<char>('0' + c % 10);
    }
    return s;
}

}  // namespace

std::string number_text(double value) {
    if (value == 0 || std::isnan(value)) return "0";
    // Amounts (whole cents, below 10^13 in magnitude) take the short way.
    if (std::fabs(value) < 1e13 && value == RoundCents(value))
        return cents_text(std::llround(value * 100.0));
    char buf[40];
    // Fifteen significant digits show every amount exactly as typed; more
    // are used only when a value would not read back unchanged.
    for (int digits = 15; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*G", digits, value);
        double back = std::strtod(buf, nullptr);
        if (back == value) break;
        // An amount in cents reads back unchanged through RoundCents.
        if (value == RoundCents(value) && RoundCents(back) == value) break;
    }
    std::string s(buf);
    // "0.5" -> ".5", "-0.5" -> "-.5"
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    // Exponent forms: "1E+20" stays, but drop a leading zero of the exponent.
    auto e = s.find('E');
    if (e != std::string::npos && e + 2 < s.size() && s[e + 2] == '0' && e + 3 < s.size())
        s.erase(e + 2, 1);
    return s;
}

std::string signed_number_text(double value) {
    std::string t = number_text(value);
    if (t[0] == '-') return t;
    return " " + t;
}

std::string number_item(double value) {
    return signed_number_text(value) + " ";
}

namespace {

// The text without the blanks, tabs and line feeds that reading skips.
std::string squeezed(std::string_view text) {
    std::string s;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') s += c;
    }
    return s;
}

// Length of the number at the start of s; 0 when there is none.
std::size_t number_prefix(const std::string& s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        std::size_t exp_digits = 0;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j, ++exp_digits;
        if (exp_digits > 0) i = j;
    }
    return i;
}

}  // namespace

double numeric_value(std::string_view text) {
    std::string s = squeezed(text);
    std::size_t n = number_prefix(s);
    if (n == 0) return 0;
    std::string num = s.substr(0, n);
    for (char& c : num) {
        if (c == 'D' || c == 'd') c = 'E';
    }
    return std::strtod(num.c_str(), nullptr);
}

bool is_number_text(std::string_view text) {
    std::size_t a = text.find_first_not_of(' ');
    if (a == std::string_view::npos) return false;
    std::size_t b = text.find_last_not_of(' ');
    std::string s(text.substr(a, b - a + 1));
    std::size_t n = number_prefix(s);
    return n > 0 && n == s.size();
}

std::optional<std::string> without_thousands_commas(std::string_view text) {
    std::string s = squeezed(text);
    // The whole part: digits in groups of three after its first one to
    // three, the groups parted by commas.
    const std::size_t at = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
    std::size_t end = at;
    while (end < s.size() && (std::isdigit(static_cast<unsigned char>(s[end])) || s[end] == ','))
        ++end;
    const std::string whole = s.substr(at, end - at);
    if (whole.find(',') == std::string::npos) return s;
    std::size_t group_start = 0;
    for (std::size_t k = 0; k <= whole.size(); ++k) {
        if (k < whole.size() && whole[k] != ',') continue;
        const std::size_t length = k - group_start;
        if (length == 0 || length > 3 || (group_start > 0 && length != 3)) return std::nullopt;
        group_start = k + 1;
    }
    std::string digits;
    for (char c : whole) {
        if (c != ',') digits += c;
    }
    return s.substr(0, at) + digits + s.substr(end);
}

std::optional<double> typed_amount(std::string_view answer) {
    const std::optional<std::string> s = without_thousands_commas(answer);
    if (!s) return std::nullopt;
    // An answer without a number at its start (empty, "Q", "ABC") is 0, as
    // its numeric value is: the questions' way out.
    const std::size_t length = number_prefix(*s);
    if (length == 0) return 0.0;
    if (length != s->size()) return std::nullopt;
    return numeric_value(*s);
}

}  // namespace tw
