#include "common/checks/amount_in_words.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "common/checks/picture_format.h"
#include "common/errors/failure.h"
#include "common/files/number_text.h"

namespace tw {

namespace {

constexpr std::array<const char*, 9> kOnes = {"one", "two",   "three", "four", "five",
                                              "six", "seven", "eight", "nine"};
constexpr std::array<const char*, 8> kTens = {"twenty", "thirty",  "forty",  "fifty",
                                              "sixty",  "seventy", "eighty", "ninety"};
constexpr std::array<const char*, 10> kTeens = {"ten",      "eleven",  "twelve",  "thirteen",
                                                "fourteen", "fifteen", "sixteen", "seventeen",
                                                "eighteen", "nineteen"};

// One cent as single precision holds it, widened to double.
constexpr double kOneCent = 0.00999999977648258;
// From here on a double no longer tells the cents of an amount apart.
constexpr double kLargestAmount = 1e13;

template <std::size_t N>
std::string word(const std::array<const char*, N>& table, double number) {
    // number is 1..N by construction of the groups; a value outside would
    // be a fault of the algorithm, never an out-of-range read.
    if (number < 1 || number > static_cast<double>(N)) {
        throw ProgramFailure(FailureKind::Other, Where::Unknown,
                             "written amount: no word for " + number_text(number));
    }
    return table[static_cast<std::size_t>(number) - 1];
}

class Writer {
  public:
    void append(std::string_view w) {
        if (!no_blank_) text_ += ' ';
        text_ += w;
        no_blank_ = false;
    }
    void append_capitalised(std::string w) {
        if (!capital_) {
            if (!w.empty() && w[0] >= 'a' && w[0] <= 'z') w[0] = static_cast<char>(w[0] - 32);
            capital_ = true;
        }
        append(w);
    }
    void hyphen() {
        text_ += '-';
        no_blank_ = true;
    }
    bool capitalised() const { return capital_; }
    std::string& text() { return text_; }

    // Writes the group of `remaining`; returns the group as written.
    double group(double remaining, double t) {
        // Guard: a group rounded up shows a first digit other than that of
        // the dollars left.
        if (signed_number_text(remaining).substr(0, 2) != signed_number_text(t).substr(0, 2))
            t = std::floor(t - 1);
        double r = t;
        double h = std::floor(r / 100);
        if (h > 0) append_capitalised(word(kOnes, h) + " hundred");
        r = r - h * 100;
        h = std::floor(r / 10);
        if (h > 1) {
            append_capitalised(word(kTens, h - 1));
            if (r - h * 10 > 0) hyphen();
            r = r - h * 10;
            if (r > 0) append_capitalised(word(kOnes, r));
        } else if (h == 1) {
            r = r - 10;
            append_capitalised(word(kTeens, std::floor(r) + 1));
        } else if (r > 0) {
            append_capitalised(word(kOnes, r));
        }
        return t;
    }

    // Writes the whole dollars of w (millions, thousands, the rest); leaves
    // in w what is left below one dollar.
    void dollars(double& w) {
        // A billion or more: the billions are a whole number of their own,
        // so that the millions stay a group of 1 to 999.
        double b = std::floor(w / 1e9);
        if (b > 0) {
            double billions = b;
            dollars(billions);
            append("billion");
            w = w - b * 1e9;
        }
        double t = std::floor(w * 0.000001);
        if (t != 0) {
            t = group(w, t);
            if (t != 0) {
                append("million");
                w = w - t * 1000000;
            }
        }
        t = std::floor(w / 1000);
        if (t != 0) {
            t = group(w, t);
            if (t != 0) {
                append("thousand");
                w = w - t * 1000;
            }
        }
        t = std::floor(w);
        if (t != 0) {
            t = group(w, t);
            w = w - t;
        }
    }

  private:
    std::string text_;
    bool capital_ = false;
    bool no_blank_ = false;
};

void fill_with_hyphens(std::string& s, int width) {
    auto n = static_cast<long long>(s.size());
    if (static_cast<long long>(width) - 3 > n) s.append(static_cast<std::size_t>(width - n), '-');
}

}  // namespace

AmountGroup AmountGroupWords(double remaining, double group) {
    Writer out;
    double t = out.group(remaining, group);
    return {out.text(), t};
}

std::string AmountInWords(double amount, int width) {
    Writer out;
    double a = RoundToPlaces(amount, 2);
    if (!std::isfinite(a) || std::fabs(a) >= kLargestAmount) {
        std::string s = " AMOUNT TOO LARGE";
        fill_with_hyphens(s, width);
        return s;
    }
    if (a < 0) {
        out.append_capitalised("minus");
        a = -a;
    }
    double w = a;
    out.dollars(w);
    // The cents left, allowing for the binary error of the amount itself.
    double f = w;
    double error = std::nextafter(a, std::numeric_limits<double>::infinity()) - a;
    double one_cent = std::min(kOneCent, 0.01 - error);
    if (f >= one_cent) {
        std::string c = signed_number_text(RoundCents(f));
        if (std::floor(a) == 0) out.append_capitalised(out.capitalised() ? "none" : "nONE");
        out.append("and");
        auto dot = c.find('.');
        std::string p = dot == std::string::npos ? c : c.substr(dot + 1);
        if (p.size() < 2) p += '0';
        if (p.size() > 2) p.resize(2);
        out.append(p + "/100");
    }
    std::string s = std::move(out.text());
    fill_with_hyphens(s, width);
    return s;
}

}  // namespace tw
