/*
 * Turns numbers into fixed-width text from pictures such as "**$###,.##". The picture is first
 * split into literal runs and numeric fields; FormatPicture then walks these pieces, copying
 * literals and rendering one value per field. A value that does not fit its field makes the text
 * longer and puts "%" in front, and FitPicture relies on that sign to retry with simpler pictures
 * of the same length. Nothing is kept between calls, so the picture is parsed anew each time.
 */
#include "common/checks/picture_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "common/errors/failure.h"

namespace tw {

namespace {

// The width counts each picture character of the field, prefix, commas and point included:
// "**$###,.##" has width 10 and 2 decimals.
struct Field {
    int width = 0;     // characters of the field
    int decimals = 0;  // "#" after the point
    bool point = false;
    bool comma = false;
    bool dollar = false;
    bool star = false;
};

struct Piece {
    bool is_field = false;
    std::string literal;
    Field field;
};

// The field starting at `i`, if one starts there; `i` moves past it.
bool parse_field(std::string_view p, std::size_t& i, Field& f) {
    std::size_t start = i;
    std::size_t j = i;
    f = Field{};
    // The longest prefix is tested first; with "**" ahead of it, the field in "**$##" would end
    // before the "$". A single "*" or "$" starts no field and stays literal.
    if (p.substr(j, 3) == "**$") {
        f.star = f.dollar = true;
        j += 3;
    } else if (p.substr(j, 2) == "**") {
        f.star = true;
        j += 2;
    } else if (p.substr(j, 2) == "$$") {
        f.dollar = true;
        j += 2;
    } else if (j < p.size() && p[j] == '#') {
        // a plain field
    } else if (j + 1 < p.size() && p[j] == '.' && p[j + 1] == '#') {
        // a field of decimals only
    } else {
        return false;
    }
    while (j < p.size() && (p[j] == '#' || p[j] == ',')) {
        if (p[j] == ',') f.comma = true;
        ++j;
    }
    if (j < p.size() && p[j] == '.') {
        f.point = true;
        ++j;
        while (j < p.size() && p[j] == '#') {
            ++f.decimals;
            ++j;
        }
    }
    f.width = static_cast<int>(j - start);
    i = j;
    return true;
}

std::vector<Piece> parse_picture(std::string_view p) {
    std::vector<Piece> pieces;
    std::size_t i = 0;
    while (i < p.size()) {
        Field f;
        if (parse_field(p, i, f)) {
            Piece piece;
            piece.is_field = true;
            piece.field = f;
            pieces.push_back(piece);
            continue;
        }
        // Neighbouring literal characters share one piece, while adjacent fields stay separate.
        // The empty test must come first, as back() needs an element.
        if (pieces.empty() || pieces.back().is_field) pieces.push_back(Piece{});
        pieces.back().literal += p[i];
        ++i;
    }
    return pieces;
}

std::string group_by_threes(const std::string& digits) {
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int k = 0; k < n; ++k) {
        if (k > 0 && (n - k) % 3 == 0) out += ',';
        out += digits[k];
    }
    return out;
}

std::string format_field(const Field& f, double value) {
    const auto width = static_cast<std::size_t>(f.width);
    if (!std::isfinite(value)) return "%" + std::string(width, '*');
    double scaled = std::round(std::fabs(value) * std::pow(10.0, f.decimals));
    // A finite value can still overflow when scaled, for example 1e308 with 2 decimals.
    if (!std::isfinite(scaled)) return "%" + std::string(width, '*');
    // The exact decimal digits of the rounded value.
    // A finite double has at most 309 digits before the point.
    char buffer[320];
    if (scaled < 1e18) {
        // A whole number below 10^18 converts to an integer exactly: the
        // same digits as "%.0f", without the formatter (listings format
        // several numbers a line).
        char* end =
            std::to_chars(buffer, buffer + sizeof buffer - 1, static_cast<std::uint64_t>(scaled))
                .ptr;
        *end = '\0';
    } else {
        std::snprintf(buffer, sizeof buffer, "%.0f", scaled);
    }
    std::string digits(buffer);
    while (digits.size() < static_cast<std::size_t>(f.decimals) + 1) digits.insert(0, "0");
    // The padding above guarantees at least one whole digit: 0.05 with 2 decimals scales to "5",
    // becomes "005" and splits into "0" and "05".
    std::string whole = digits.substr(0, digits.size() - static_cast<std::size_t>(f.decimals));
    std::string fraction = digits.substr(whole.size());
    // The sign is decided after rounding, so -0.004 with 2 decimals shows "0.00" without a minus.
    bool negative = value < 0 && scaled != 0;

    auto body = [&](bool with_zero) {
        std::string b;
        if (negative) b += '-';
        if (f.dollar) b += '$';
        if (whole != "0" || with_zero) b += f.comma ? group_by_threes(whole) : whole;
        if (f.point) b += "." + fraction;
        return b;
    };
    std::string text = body(true);
    // The zero before the point is given up only when space is short: 0.05 in ".##" shows ".05".
    if (text.size() > width && whole == "0" && f.point && f.decimals > 0) {
        std::string without_zero = body(false);
        if (without_zero.size() <= width) text = without_zero;
    }
    if (text.size() > width) return "%" + text;
    // Padding goes on the left, before the sign and the dollar: 1234.5 in "**$###,.##" gives
    // "*$1,234.50".
    return std::string(width - text.size(), f.star ? '*' : ' ') + text;
}

}  // namespace

double RoundToPlaces(double value, int places) {
    double scale = std::pow(10.0, places);
    double scaled = std::round(value * scale);
    // Infinity, NaN and values whose scaling overflows come back unchanged.
    if (!std::isfinite(scaled)) return value;
    return scaled / scale;
}

bool HasNumericField(std::string_view picture) {
    for (const Piece& p : parse_picture(picture)) {
        if (p.is_field) return true;
    }
    return false;
}

std::string FormatPicture(std::string_view picture, std::span<const double> values) {
    std::vector<Piece> pieces = parse_picture(picture);
    bool has_field = false;
    for (const Piece& p : pieces) has_field = has_field || p.is_field;
    // The loop below ends its search only at a field, so a picture without one must be refused
    // here.
    if (!has_field) {
        throw ProgramFailure(
            FailureKind::InvalidArgument, Where::Unknown,
            "the picture '" + std::string(picture) + "' has no digit field to show a number in");
    }
    std::string out;
    std::size_t pos = 0;
    for (double v : values) {
        // Copy literals up to the next field, starting the picture again
        // when its end is reached.
        while (true) {
            // More values than fields reuse the picture: "## " with 1 and 2 gives " 1  2 ".
            if (pos == pieces.size()) pos = 0;
            if (pieces[pos].is_field) break;
            out += pieces[pos].literal;
            ++pos;
        }
        out += format_field(pieces[pos].field, v);
        ++pos;
    }
    // The literals after the last value, up to the next field.
    while (pos < pieces.size() && !pieces[pos].is_field) out += pieces[pos++].literal;
    return out;
}

std::string FormatPicture(std::string_view picture, std::initializer_list<double> values) {
    return FormatPicture(picture, std::span<const double>(values.begin(), values.size()));
}

std::string FormatPicture(std::string_view picture, double value) {
    return FormatPicture(picture, std::span<const double>(&value, 1));
}

std::string FitPicture(std::string_view picture, double value) {
    const std::size_t width = picture.size();
    auto fits = [width](const std::string& text) {
        // Length alone is not enough: 12 in "# ##" gives "%12 ", which is as long as the picture.
        return text.size() == width && text.find('%') == std::string::npos;
    };
    std::string shown = FormatPicture(picture, value);
    if (fits(shown)) return shown;
    std::string plain(picture);
    // Replacing rather than removing commas keeps the width: 1234567.89 in "#######,.##" needs 12
    // characters grouped but fits the 11 without commas.
    for (char& c : plain) {
        if (c == ',') c = '#';
    }
    shown = FormatPicture(plain, value);
    if (fits(shown)) return shown;
    // With the point gone too, the value is rounded to whole units.
    for (char& c : plain) {
        if (c == '.') c = '#';
    }
    shown = FormatPicture(plain, value);
    if (fits(shown)) return shown;
    return std::string(width, '*');
}

}  // namespace tw
