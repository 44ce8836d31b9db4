#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tw {

// The quick way through the item stream of a data file (item_stream.h):
// the bytes are scanned in place, numbers are read in the pass that finds
// their end, and nothing is allocated. Each step is false where the item
// reader would fail or where the scanner does not vouch for the value
// (exponents, more digits than a double holds exactly, texts that span
// lines): the caller then reads the file with the item reader, which
// gives the same values or names the damage.

namespace item_scan {

// Exact powers of ten: a whole number below 2^53 divided by one of them is
// the correctly rounded value of the decimal text, as strtod gives it.
inline constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr std::uint64_t kExactLimit = std::uint64_t{1} << 53;
inline constexpr int kMostDigits = 18;

inline bool is_line_end(char c) {
    return c == '\r' || c == '\n';
}

inline bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

inline bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The item stream over the bytes as they are: the same separators, quotes
// and blanks as the item reader.
class ItemScanner {
  public:
    explicit ItemScanner(std::string_view bytes)
        : p_(bytes.data()), last_(bytes.data() + bytes.size()) {
        const void* eof = std::memchr(bytes.data(), '\x1a', bytes.size());
        end_ = eof ? static_cast<const char*>(eof) : bytes.data() + bytes.size();
    }

    // A text item, quoted or not.
    bool text(std::string_view& out) {
        if (!to_item()) return false;
        if (*p_ == '"') {
            const char* start = ++p_;
            const std::size_t left = static_cast<std::size_t>(end_ - start);
            const void* quote = std::memchr(start, '"', left);
            if (!quote) return false;
            out = std::string_view(
                start, static_cast<std::size_t>(static_cast<const char*>(quote) - start));
            // A text never spans lines: one that does is for the item
            // reader to report.
            if (std::memchr(out.data(), '\n', out.size()) ||
                std::memchr(out.data(), '\r', out.size()))
                return false;
            p_ = static_cast<const char*>(quote) + 1;
            // Anything up to the separator after the closing quote is dropped.
            while (p_ < end_ && *p_ != ',' && !is_line_end(*p_)) ++p_;
        } else {
            const char* start = p_;
            while (p_ < end_ && *p_ != ',' && !is_line_end(*p_)) ++p_;
            const char* last = p_;
            while (last > start && is_blank(last[-1])) --last;
            out = std::string_view(start, static_cast<std::size_t>(last - start));
        }
        separator();
        return true;
    }

    // A number in the plain form the writer uses: a sign, digits, one
    // decimal point, digits; blanks may follow it. An empty item is 0.
    bool number(double& value) {
        bool negative = false;
        std::uint64_t whole = 0;
        int decimals = 0;
        if (!digits(negative, whole, decimals)) return false;
        if (whole >= kExactLimit) return false;
        value = static_cast<double>(whole);
        if (decimals > 0) value /= kPowersOfTen[decimals];
        if (negative) value = -value;
        return true;
    }

    // A whole number in the 16-bit range, written without a decimal point.
    bool integer16(std::int16_t& out) {
        bool negative = false;
        std::uint64_t whole = 0;
        int decimals = -1;
        if (!digits(negative, whole, decimals) || decimals >= 0) return false;
        if (negative ? whole > 32768 : whole > 32767) return false;
        const long v = negative ? -static_cast<long>(whole) : static_cast<long>(whole);
        out = static_cast<std::int16_t>(v);
        return true;
    }

    // Only blanks, line ends and end-of-file bytes up to the end, past the
    // first end-of-file byte too.
    bool at_end() const {
        for (const char* q = p_; q < last_; ++q) {
            if (!is_blank(*q) && !is_line_end(*q) && *q != '\x1a') return false;
        }
        return true;
    }

  private:
    // Skips the blanks and line ends before an item; false at the end.
    bool to_item() {
        while (p_ < end_ && (is_blank(*p_) || is_line_end(*p_))) ++p_;
        return p_ < end_;
    }

    // Takes the separator after an item: a comma, or one line end.
    void separator() {
        if (p_ < end_ && *p_ == ',') {
            ++p_;
            return;
        }
        if (p_ < end_ && *p_ == '\r') ++p_;
        if (p_ < end_ && *p_ == '\n') ++p_;
    }

    // The sign, the digits as one whole number and the count of digits
    // after the point (left as it is when there is no point), up to the
    // separator, which is taken.
    bool digits(bool& negative, std::uint64_t& whole, int& decimals) {
        if (!to_item()) return false;
        const char* q = p_;
        if (*q == ',') {  // an empty item
            p_ = q + 1;
            return true;
        }
        negative = *q == '-';
        if (*q == '-' || *q == '+') ++q;
        const char* first_digit = q;
        while (q < end_ && is_digit(*q)) whole = whole * 10 + static_cast<unsigned>(*q++ - '0');
        int count = static_cast<int>(q - first_digit);
        if (q < end_ && *q == '.') {
            const char* first_decimal = ++q;
            while (q < end_ && is_digit(*q)) whole = whole * 10 + static_cast<unsigned>(*q++ - '0');
            decimals = static_cast<int>(q - first_decimal);
            count += decimals;
        }
        if (count == 0 || count > kMostDigits) return false;
        while (q < end_ && is_blank(*q)) ++q;
        if (q < end_ && *q != ',' && !is_line_end(*q)) return false;
        p_ = q;
        separator();
        return true;
    }

    const char* p_;
    const char* end_;   // the first end-of-file byte, or the end
    const char* last_;  // the end of the bytes
};

}  // namespace item_scan

using item_scan::ItemScanner;

}  // namespace tw
