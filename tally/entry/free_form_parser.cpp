#include "tally/entry/free_form_parser.h"

#include <cmath>

#include "common/files/account.h"
#include "common/files/number_text.h"
#include "tally/entry/amount_limits.h"

namespace tw {

namespace {

// The text from the first character that is not a blank.
std::string_view without_leading_blanks(std::string_view s) {
    const std::size_t i = s.find_first_not_of(' ');
    return i == std::string_view::npos ? std::string_view{} : s.substr(i);
}

// The text from a 1-based position (empty past the end).
std::string_view from_position(std::string_view s, std::size_t position) {
    return position - 1 >= s.size() ? std::string_view{} : s.substr(position - 1);
}

// The 1-based position of the first c in s; 0 when there is none.
std::size_t position_of(std::string_view s, char c) {
    const std::size_t i = s.find(c);
    return i == std::string_view::npos ? 0 : i + 1;
}

// An account number: the value of the text rounded to the nearest integer.
// The texts are at most two characters long, so the value always fits.
int account_value(std::string_view text) {
    return static_cast<int>(std::nearbyint(numeric_value(text)));
}

// The amount at the start of the line. Thousands commas are read as in
// the amount questions; a comma out of place makes the line's amount
// unreadable rather than cut at the comma.
double amount_value(std::string_view text, bool& unreadable) {
    if (text.find(',') == std::string_view::npos) return numeric_value(text);
    const std::optional<double> typed = typed_amount(text);
    unreadable = !typed;
    return typed.value_or(0);
}

}  // namespace

int entry_error(double amount, int first_account, int second_account) {
    if (!(amount > 0) || amount_too_large(amount)) return 1;
    if (!is_account_number(first_account)) return 2;
    if (!is_account_number(second_account)) return 3;
    return 0;
}

std::string entry_error_text(int error) {
    switch (error) {
        case 1:
            return "AMOUNT MUST BE A POSITIVE VALUE";
        case 2:
            return "FIRST ACCOUNT NUMBER IS IN ERROR";
        case 3:
            return "SECOND ACCOUNT NUMBER IS IN ERROR";
        case kAmountUnreadable:
            return kAmountNotUnderstood;
        default:
            return "";
    }
}

std::string entry_error_text(int error, double amount) {
    if (error == 1 && amount_too_large(amount)) return kAmountTooLarge;
    return entry_error_text(error);
}

FreeFormFields parse_free_form(std::string_view line, char delimiter) {
    FreeFormFields f;
    bool unreadable = false;
    std::string_view rest = without_leading_blanks(line);

    // The amount ends at the first blank, unless a point comes before it
    // with more than two characters between them: then it ends two
    // characters after the point.
    const std::size_t p = position_of(rest, '.');
    const std::size_t q = position_of(rest, ' ');
    if (q > 0 && (p == 0 || p + 3 > q)) {
        f.amount = amount_value(rest.substr(0, q - 1), unreadable);
        rest = from_position(rest, q);
    } else if (p > 0) {
        f.amount = amount_value(rest.substr(0, p + 2), unreadable);
        rest = from_position(rest, p + 3);
    } else {
        // Neither a blank nor a point: the whole line is the amount and
        // there are no accounts.
        f.amount = RoundCents(amount_value(rest, unreadable));
        f.error = unreadable ? kAmountUnreadable : entry_error(f.amount, 0, 0);
        return f;
    }
    rest = without_leading_blanks(rest);

    // First account: up to the first blank when it comes within three
    // characters, otherwise the first two characters.
    const std::size_t blank = position_of(rest, ' ');
    if (blank == 0 || blank > 3) {
        f.first_account = account_value(rest.substr(0, 2));
        rest = from_position(rest, 3);
    } else {
        f.first_account = account_value(rest.substr(0, blank));
        rest = from_position(rest, blank);
    }
    rest = without_leading_blanks(rest);

    // Second account: one digit when the second character is no digit,
    // otherwise two characters.
    if (rest.size() >= 2 && !(rest[1] >= '0' && rest[1] <= '9')) {
        f.second_account = account_value(rest.substr(0, 1));
        rest = from_position(rest, 2);
    } else {
        f.second_account = account_value(rest.substr(0, 2));
        rest = from_position(rest, 3);
    }
    rest = without_leading_blanks(rest);

    // The comment, and the search code after the first delimiter.
    const std::size_t d = position_of(rest, delimiter);
    if (d == 0) {
        f.comment = std::string(rest);
    } else {
        f.comment = std::string(rest.substr(0, d - 1));
        const double code = std::nearbyint(numeric_value(rest.substr(d)));
        if (code >= -32768 && code <= 32767) {
            f.search_code = static_cast<std::int16_t>(code);
        } else {
            f.search_code_overflow = true;
        }
    }

    f.amount = RoundCents(f.amount);
    f.error =
        unreadable ? kAmountUnreadable : entry_error(f.amount, f.first_account, f.second_account);
    return f;
}

}  // namespace tw
