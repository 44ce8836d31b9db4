#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/file_system.h"

namespace tw {

inline constexpr int kCheckFeatures = 13;
inline constexpr int kFeaturesPerLine = 3;
inline constexpr int kMaxCheckHeight = 110;
inline constexpr int kMaxPrinterCodes = 25;  // setup codes, and reset codes
inline constexpr int kFirstCheckingAccount = 61;
inline constexpr int kLastCheckingAccount = 75;
inline constexpr int kMaxDateStyle = 5;

// The thirteen features of a check.
enum CheckFeatureNumber : int {
    kFeatureSplitDate = 1,      // month, day and year around a pre-printed "19"
    kFeatureDate = 2,           // the date in the layout's date style
    kFeatureCheckNumber = 3,    // text: the alignment message
    kFeaturePayee = 4,          // text: the field length
    kFeatureNumericAmount = 5,  // text: the numeric picture
    kFeatureWrittenAmount = 6,  // text: the field length
    kFeatureMemo = 7,
    kFirstTextField = 8,  // 8 to 13: text fields 1 to 6, text: the text printed
};

// "DATE, TAB TO '19'", ..., "TEXT FIELD 6"; "" outside 1-13.
std::string check_feature_name(int feature);
// Features whose text the layout editor asks for (4, 6 and 8 to 13).
bool is_data_feature(int feature);

struct CheckFeature {
    std::int16_t line = 0;  // print line 1 to the check height; 0 = not printed
    std::int16_t tab = 0;   // print column of the first character
    std::string text;

    bool operator==(const CheckFeature&) const = default;
};

// The features printed on one print line, in ascending order of tab
// (equal tabs in ascending feature number); empty slots hold 0 and follow
// the filled ones.
using CheckLine = std::array<std::int16_t, kFeaturesPerLine>;

// The check layout of one checking account.
struct CheckLayout {
    std::int16_t account = kFirstCheckingAccount;
    std::int16_t reserved = 0;  // carried from file to file; nothing reads it
    std::int16_t check_height = 100;
    std::vector<std::int16_t> setup_codes;  // at most 25
    std::vector<std::int16_t> reset_codes;  // at most 25
    std::int16_t spacing_numerator = 0;
    std::int16_t spacing_denominator = 0;
    std::string amount_sample = "99999.99";
    std::array<CheckFeature, kCheckFeatures + 1> features{};  // 1 to 13; 0 unused
    std::int16_t date_style = 0;  // feature 2's form, 1 to 5; 0 = not defined
    // Row i - 1 holds print line i: check_height rows after a load or a
    // rebuild of the line table.
    std::vector<CheckLine> line_table;

    CheckFeature& feature(int k) { return features.at(static_cast<std::size_t>(k)); }
    const CheckFeature& feature(int k) const { return features.at(static_cast<std::size_t>(k)); }
    // Two fields live in the text of features that print no text of their own.
    std::string& alignment_message() { return feature(kFeatureCheckNumber).text; }
    const std::string& alignment_message() const { return feature(kFeatureCheckNumber).text; }
    std::string& numeric_picture() { return feature(kFeatureNumericAmount).text; }
    const std::string& numeric_picture() const { return feature(kFeatureNumericAmount).text; }
    // The setup codes followed by the reset codes.
    std::vector<std::int16_t> code_list() const;
    // True when the line table holds the feature on a print line.
    bool prints(int feature) const;

    bool operator==(const CheckLayout&) const = default;
};

// The layout of an account that has no layout file yet: height 100, no
// codes, no features placed, the numeric picture "#####,.##" (format 5 of
// width 9) with the sample "99999.99", and 100 empty print lines.
CheckLayout new_check_layout(int account);

// "CHECK61" ... "CHECK75": in the current directory, no extension.
std::string check_layout_file_name(int account);

// The layout in a file's bytes. The account is the one the header names.
// A damaged file throws ProgramFailure (Where::ReadCheckLayout) whose text
// names the file and what is wrong; nothing outside the layout's bounds is
// ever written. A file is damaged when it ends before the records its
// header announces, holds an item that is not a number where one belongs
// or a number outside 16 bits, or when:
//   - the header names an account outside 61-75;
//   - the check height is below 0 or above 110;
//   - the setup or the reset codes are fewer than 0 or more than 25 each,
//     or the length of the code list is not their sum;
//   - a line record names a feature outside 0-13;
//   - feature 2's stored value holds a date style above 5.
// Whatever follows the last record is ignored.
CheckLayout parse_check_layout(std::string_view bytes, const std::string& file_name);

struct LoadedCheckLayout {
    CheckLayout layout;
    bool found = false;  // false: no file, the layout is a new one
};
// The account's layout, or the new layout when it has no file. The account
// in the file's header wins over the one asked for.
LoadedCheckLayout load_check_layout(FileSystem& fs, int account);

// Rebuilds the line table from the features' lines and tabs (taken in
// ascending feature number, features on line 0 or below skipped; after each
// placement the row is put in tab order by swapping slots 1 and 2, then 2
// and 3 and starting again, never swapping equal tabs). A feature placed on
// a line above the check height is counted for its line but is not in the
// table (it is not written, and has line 0 after the file is read back).
// When a line would hold a fourth feature, the layout is left unchanged and
// the line is returned.
std::optional<int> rebuild_line_table(CheckLayout& layout);

// The file's bytes from the layout and its line table as they stand
// (check_height rows are written; missing rows as empty lines). Feature 2's
// tab is stored as date style x 256 + tab, the tab taken into 0-255 so that
// it reads back as written. A double quote in a text is written as an
// apostrophe (texts are written between quotes without escapes). A layout
// that could not be read back (account outside 61-75, height outside 0-110,
// more than 25 setup or reset codes, date style outside 0-5) throws
// ProgramFailure(InvalidArgument, Where::WriteCheckLayout).
std::string check_layout_bytes(const CheckLayout& layout);

// The refusal when a print line would hold a fourth feature: these two
// lines, the second followed by the number of the line.
inline constexpr const char* kCrowdedLineMessage1 =
    "THE SYSTEM DOES NOT PERMIT MORE THAN 3 FUNCTIONS ON";
inline constexpr const char* kCrowdedLineMessage2 = "THE SAME LINE.  PLEASE MOVE ONE FROM LINE";

struct CheckLayoutSave {
    bool written = false;
    int crowded_line = 0;  // the line that would hold a fourth feature
    std::string file_name;
};
// Rebuilds the line table and writes the file of the layout's account
// anew, atomically. When a line would hold a fourth feature nothing is
// written, the layout is unchanged and the line is returned.
CheckLayoutSave save_check_layout(FileSystem& fs, CheckLayout& layout);

}  // namespace tw
