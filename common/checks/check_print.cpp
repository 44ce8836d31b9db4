/*
 * Builds the complete byte stream that prints one check. The line table decides which features
 * appear on which line and in what order, while each feature's tab and text decide where and how
 * its value appears. Every print line is assembled separately and then appended between the setup
 * and reset codes, so the table must match the features before printing starts.
 */
#include "common/checks/check_print.h"

#include <algorithm>

#include "common/checks/amount_in_words.h"
#include "common/checks/check_date.h"
#include "common/checks/picture_format.h"
#include "common/dates/day_number.h"
#include "common/files/number_text.h"

namespace tw {

namespace {

constexpr const char* kLineEnd = "\r\n";

// One print line being built: text placed at columns counted from 1.
class PrintLine {
  public:
    // Text is only ever appended. With 4 characters present, column 10 adds 5 blanks first; column
    // 3 adds none, and the new text starts at column 5.
    void put(int column, std::string_view text) {
        const std::size_t start = static_cast<std::size_t>(std::max(column, 1) - 1);
        if (text_.size() < start) text_.append(start - text_.size(), ' ');
        text_ += text;
    }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// The value of a feature's text as a whole number (a field length).
int text_value(const std::string& text) {
    const double v = numeric_value(text);
    // Written as a negated test so that a value that is not a number also gives 0. The cap below
    // comes before the conversion, which is undefined for a double too large for int.
    if (!(v > 0)) return 0;
    return v > 32767 ? 32767 : static_cast<int>(v);
}

void append_codes(std::string& out, const std::vector<std::int16_t>& codes) {
    // Going through an unsigned byte keeps the low 8 bits: 283 is sent as 27, and -1 as 255.
    for (std::int16_t code : codes) out += static_cast<char>(static_cast<std::uint8_t>(code));
}

void put_feature(PrintLine& line, const CheckLayout& layout, int feature,
                 const CheckContent& check) {
    const CheckFeature& f = layout.feature(feature);
    const CalendarDate& d = check.date;
    switch (feature) {
        case kFeatureSplitDate: {
            SplitCheckDate split = SplitDate(d.month, d.day, d.year, f.tab);
            line.put(split.month_day_column, split.month_day);
            line.put(split.year_column, split.year);
            break;
        }
        case kFeatureDate:
            line.put(f.tab, CheckDate(layout.date_style, d.month, d.day, d.year));
            break;
        case kFeatureCheckNumber: {
            // The digits without the sign position's blank.
            std::string number = signed_number_text(check.check_number);
            if (!number.empty() && number[0] == ' ') number.erase(0, 1);
            line.put(f.tab, number);
            break;
        }
        case kFeaturePayee:
            // A payee shorter than the field is printed whole without padding, and a field length
            // of 0 prints nothing.
            line.put(f.tab, std::string_view(check.payee)
                                .substr(0, static_cast<std::size_t>(text_value(f.text))));
            break;
        case kFeatureNumericAmount:
            line.put(f.tab, FormatPicture(f.text, check.amount));
            break;
        case kFeatureWrittenAmount:
            line.put(f.tab, AmountInWords(check.amount, text_value(f.text)));
            break;
        case kFeatureMemo:
            // Placing an empty memo would still pad the line with blanks up to its tab.
            if (!check.memo.empty()) line.put(f.tab, check.memo);
            break;
        default:
            line.put(f.tab, f.text);
            break;
    }
}

}  // namespace

std::string check_print_bytes(const CheckLayout& layout, const CheckContent& check) {
    std::string out;
    append_codes(out, layout.setup_codes);
    for (int j = 1; j <= layout.check_height; ++j) {
        if (j > 1) out += kLineEnd;
        // The line end is already out at this point, so a missing row still advances the paper and
        // later lines keep their height.
        if (static_cast<std::size_t>(j) > layout.line_table.size()) continue;
        PrintLine line;
        for (std::int16_t feature : layout.line_table[static_cast<std::size_t>(j - 1)]) {
            // The first 0 ends the row; the range test also keeps a stray number from reaching the
            // feature lookup, which throws outside its array.
            if (feature < 1 || feature > kCheckFeatures) break;
            put_feature(line, layout, feature, check);
        }
        out += line.text();
    }
    out += kLineEnd;
    append_codes(out, layout.reset_codes);
    return out;
}

std::string check_print_bytes(const CheckLayout& layout, double amount, int day_number,
                              std::string_view payee, std::string_view memo, int check_number) {
    CheckContent check;
    check.amount = amount;
    check.date = date_of_day(day_number);
    check.payee = payee;
    check.memo = memo;
    check.check_number = check_number;
    return check_print_bytes(layout, check);
}

bool amount_picture_missing(const CheckLayout& layout) {
    return layout.prints(kFeatureNumericAmount) && !HasNumericField(layout.numeric_picture());
}

}  // namespace tw
