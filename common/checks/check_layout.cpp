/*
 * Moves a check layout between its file's bytes and memory. Where a feature prints is held twice,
 * in the feature's own line and in the line table: loading derives the lines from the table, and
 * saving derives the table from the lines and tabs. After features are moved, the table is
 * therefore stale until it is rebuilt, which saving does on a copy before the bytes are made.
 * Parsing and writing must keep the same item order, since the file is one plain sequence of
 * items.
 */
#include "common/checks/check_layout.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "common/errors/failure.h"
#include "common/files/file_size_limit.h"
#include "common/files/item_stream.h"

namespace tw {

namespace {

constexpr const char* kNewLayoutPicture = "#####,.##";

// Feature 2's stored tab: style x 256 + tab; a value of 1 to 250 is a tab of
// a file written before date styles existed, with style 1.
constexpr int kDateStyleThreshold = 250;

[[noreturn]] void damaged(const std::string& file, const std::string& what) {
    throw ProgramFailure(FailureKind::Other, Where::ReadCheckLayout,
                         "file " + file + " is damaged: " + what);
}

[[noreturn]] void unwritable(const CheckLayout& layout, const std::string& what) {
    throw ProgramFailure(FailureKind::InvalidArgument, Where::WriteCheckLayout,
                         "cannot write " + check_layout_file_name(layout.account) + ": " + what);
}

std::string without_quotes(std::string text) {
    std::replace(text.begin(), text.end(), '"', '\'');
    return text;
}

}  // namespace

std::string check_feature_name(int feature) {
    static constexpr std::array<const char*, 7> kNames = {
        "DATE, TAB TO '19'", "DATE, 1 OF 5 FORMATS", "CHECK NUMBER", "CHECK PAYEE",
        "NUMERIC AMOUNT",    "WRITTEN AMOUNT",       "MEMO"};
    if (feature >= 1 && feature <= 7) return kNames[static_cast<std::size_t>(feature - 1)];
    if (feature >= kFirstTextField && feature <= kCheckFeatures)
        return "TEXT FIELD " + std::to_string(feature - kFirstTextField + 1);
    return "";
}

bool is_data_feature(int feature) {
    return feature == kFeaturePayee || feature == kFeatureWrittenAmount ||
           (feature >= kFirstTextField && feature <= kCheckFeatures);
}

std::vector<std::int16_t> CheckLayout::code_list() const {
    std::vector<std::int16_t> codes = setup_codes;
    codes.insert(codes.end(), reset_codes.begin(), reset_codes.end());
    return codes;
}

// The search runs first and 0 is ruled out afterwards, because empty slots hold 0 and would
// otherwise count as a feature.
bool CheckLayout::prints(int f) const {
    for (const CheckLine& row : line_table) {
        if (std::find(row.begin(), row.end(), f) != row.end()) return f != 0;
    }
    return false;
}

CheckLayout new_check_layout(int account) {
    CheckLayout layout;
    layout.account = static_cast<std::int16_t>(account);
    layout.numeric_picture() = kNewLayoutPicture;
    layout.line_table.assign(static_cast<std::size_t>(layout.check_height), CheckLine{});
    return layout;
}

std::string check_layout_file_name(int account) {
    return "CHECK" + std::to_string(account);
}

// Items are read strictly in file order, and each count or feature number is checked before it
// sizes a vector or serves as an index.
CheckLayout parse_check_layout(std::string_view bytes, const std::string& file_name) {
    ItemReader in(bytes, file_name, Where::ReadCheckLayout);
    CheckLayout layout;
    layout.account = in.integer16();
    if (layout.account < kFirstCheckingAccount || layout.account > kLastCheckingAccount)
        damaged(file_name, "the header names account " + std::to_string(layout.account) +
                               " (checking accounts are 61 to 75)");
    layout.reserved = in.integer16();
    layout.check_height = in.integer16();
    if (layout.check_height < 0 || layout.check_height > kMaxCheckHeight)
        damaged(file_name,
                "the check height " + std::to_string(layout.check_height) + " is outside 0 to 110");
    const int setup = in.integer16();
    const int reset = in.integer16();
    const int total = in.integer16();
    if (setup < 0 || setup > kMaxPrinterCodes)
        damaged(file_name, "it announces " + std::to_string(setup) + " setup codes (at most 25)");
    if (reset < 0 || reset > kMaxPrinterCodes)
        damaged(file_name, "it announces " + std::to_string(reset) + " reset codes (at most 25)");
    // Together with the two limits above, this bounds the total by 50 and makes the later split of
    // the code list at `setup` fall inside it.
    if (total != setup + reset)
        damaged(file_name, "the code list length " + std::to_string(total) + " is not " +
                               std::to_string(setup) + " setup codes plus " +
                               std::to_string(reset) + " reset codes");
    // The denominator comes before the numerator in the file; check_layout_bytes writes them in
    // the same order.
    layout.spacing_denominator = in.integer16();
    layout.spacing_numerator = in.integer16();
    layout.amount_sample = in.text();

    layout.line_table.assign(static_cast<std::size_t>(layout.check_height), CheckLine{});
    for (int line = 1; line <= layout.check_height; ++line) {
        CheckLine& row = layout.line_table[static_cast<std::size_t>(line - 1)];
        for (auto& slot : row) {
            // The slot is stored first and then checked; the range check is what lets the later
            // feature lookups by slot value stay within the array.
            slot = in.integer16();
            if (slot < 0 || slot > kCheckFeatures)
                damaged(file_name, "print line " + std::to_string(line) + " names feature " +
                                       std::to_string(slot) + " (features are 1 to 13)");
        }
    }

    // The first 13 codes travel inside the feature records and the rest follow as single items.
    // With 10 setup and 5 reset codes, records 1 to 13 carry codes 1 to 13, and codes 14 and 15
    // come after them. With only 4 codes, records 5 to 13 still hold a code item, which must be
    // read to stay in step but is dropped.
    std::vector<std::int16_t> codes(static_cast<std::size_t>(total));
    for (int k = 1; k <= kCheckFeatures; ++k) {
        CheckFeature& f = layout.feature(k);
        f.tab = in.integer16();
        std::int16_t code = in.integer16();
        if (k <= total) codes[static_cast<std::size_t>(k - 1)] = code;
        f.text = in.text();
    }
    for (int k = kCheckFeatures + 1; k <= total; ++k)
        codes[static_cast<std::size_t>(k - 1)] = in.integer16();

    // Each feature's line from the line table; a row ends at its first 0.
    for (int line = 1; line <= layout.check_height; ++line) {
        for (std::int16_t f : layout.line_table[static_cast<std::size_t>(line - 1)]) {
            if (f == 0) break;
            // A feature named in several rows keeps the last of those lines, as rows are taken in
            // ascending order.
            layout.feature(f).line = static_cast<std::int16_t>(line);
        }
    }

    // Nothing may follow the codes but line ends and blanks.
    in.require_end();

    layout.setup_codes.assign(codes.begin(), codes.begin() + setup);
    layout.reset_codes.assign(codes.begin() + setup, codes.end());

    CheckFeature& date = layout.feature(kFeatureDate);
    // One stored number carries both style and tab: 788 is 3 x 256 + 20, so style 3 at tab 20. A
    // plain 20 is a tab with style 1, and 0 or less clears both.
    const int v = date.tab;
    if (v > kDateStyleThreshold) {
        if (v / 256 > kMaxDateStyle)
            damaged(file_name, "feature 2 holds " + std::to_string(v) + ", date style " +
                                   std::to_string(v / 256) + " (styles are 1 to 5)");
        layout.date_style = static_cast<std::int16_t>(v / 256);
        date.tab = static_cast<std::int16_t>(v % 256);
    } else if (v >= 1) {
        layout.date_style = 1;
    } else {
        layout.date_style = 0;
        date.tab = 0;
    }
    return layout;
}

LoadedCheckLayout load_check_layout(FileSystem& fs, int account) {
    std::string name = check_layout_file_name(account);
    std::optional<std::string> bytes =
        read_data_file(fs, name, kLargestCheckLayoutFile, Where::ReadCheckLayout);
    // Only an absent file leads to a new layout; a damaged one throws from the parser, so it is
    // not mistaken for an account without a layout.
    if (!bytes) return {new_check_layout(account), false};
    return {parse_check_layout(*bytes, name), true};
}

// Rows are gathered in a local map, and the layout is touched only after every feature has found a
// slot. That is why the early return for a crowded line leaves it unchanged.
std::optional<int> rebuild_line_table(CheckLayout& layout) {
    // Every line a feature names, also those above the check height, so
    // that the rule of three features a line holds for all of them.
    std::map<int, CheckLine> rows;
    auto tab_of = [&](std::int16_t f) { return layout.feature(f).tab; };
    for (int k = 1; k <= kCheckFeatures; ++k) {
        const int line = layout.feature(k).line;
        if (line <= 0) continue;
        CheckLine& row = rows[line];
        // Rows fill from the left, so the first 0 is the next free slot, and finding none means
        // three features are already there.
        auto empty = std::find(row.begin(), row.end(), 0);
        if (empty == row.end()) return line;
        *empty = static_cast<std::int16_t>(k);
        // Tab order: swap 1 and 2, then 2 and 3 and start again.
        while (true) {
            // The tests for 0 keep an empty slot from being looked up as a feature. With tabs 10
            // and 30 in place and 5 added, slots 2 and 3 swap to give 10, 5, 30, and the restart
            // swaps slots 1 and 2 to give 5, 10, 30. The strict comparison leaves equal tabs in
            // the order they were placed.
            if (row[1] != 0 && tab_of(row[0]) > tab_of(row[1])) std::swap(row[0], row[1]);
            if (row[2] != 0 && tab_of(row[1]) > tab_of(row[2])) {
                std::swap(row[1], row[2]);
                continue;
            }
            break;
        }
    }
    // A negative height counts as 0 here; converted directly to an unsigned size it would become
    // enormous.
    layout.line_table.assign(static_cast<std::size_t>(std::max<int>(layout.check_height, 0)),
                             CheckLine{});
    for (const auto& [line, row] : rows) {
        // Lines start at 1 because lower ones were skipped above, so only the upper end needs a
        // test before indexing.
        if (line <= layout.check_height)
            layout.line_table[static_cast<std::size_t>(line - 1)] = row;
    }
    return std::nullopt;
}

// The limits mirror those the parser enforces and are checked before any item is written. The line
// table is taken as it stands, so features moved since the last rebuild would be written with
// their old placement.
std::string check_layout_bytes(const CheckLayout& layout) {
    if (layout.account < kFirstCheckingAccount || layout.account > kLastCheckingAccount)
        unwritable(layout, "account " + std::to_string(layout.account) + " is not 61 to 75");
    if (layout.check_height < 0 || layout.check_height > kMaxCheckHeight)
        unwritable(layout, "the check height " + std::to_string(layout.check_height) +
                               " is outside 0 to 110");
    if (layout.setup_codes.size() > kMaxPrinterCodes ||
        layout.reset_codes.size() > kMaxPrinterCodes)
        unwritable(layout, "more than 25 setup or reset codes");
    if (layout.date_style < 0 || layout.date_style > kMaxDateStyle)
        unwritable(layout, "date style " + std::to_string(layout.date_style) + " is not 0 to 5");

    const std::vector<std::int16_t> codes = layout.code_list();
    const int setup = static_cast<int>(layout.setup_codes.size());
    const int total = static_cast<int>(codes.size());
    ItemWriter out;
    out.number(layout.account)
        .number(layout.reserved)
        .number(layout.check_height)
        .number(setup)
        .number(total - setup)
        .number(total)
        .number(layout.spacing_denominator)
        .number(layout.spacing_numerator)
        .text(without_quotes(layout.amount_sample))
        .end_line();
    for (int line = 1; line <= layout.check_height; ++line) {
        CheckLine row{};
        // A table shorter than the check height still gives one record per line, since the reader
        // expects exactly check_height of them.
        if (static_cast<std::size_t>(line) <= layout.line_table.size())
            row = layout.line_table[static_cast<std::size_t>(line - 1)];
        out.number(row[0]).number(row[1]).number(row[2]).end_line();
    }
    for (int k = 1; k <= kCheckFeatures; ++k) {
        const CheckFeature& f = layout.feature(k);
        int tab = f.tab;
        // The tab must stay below 256 or it would spill into the style: style 2 with tab 300 would
        // make 812, which reads back as style 3 with tab 44. Clamped, it is stored as 767.
        if (k == kFeatureDate) tab = layout.date_style * 256 + std::clamp<int>(tab, 0, 255);
        // Records past the end of the code list carry a 0 so that each keeps its three items; the
        // total in the header tells the reader to ignore it.
        int code = k <= total ? codes[static_cast<std::size_t>(k - 1)] : 0;
        out.number(tab).number(code).text(without_quotes(f.text)).end_line();
    }
    for (int k = kCheckFeatures + 1; k <= total; ++k)
        out.number(codes[static_cast<std::size_t>(k - 1)]).end_line();
    return out.bytes();
}

CheckLayoutSave save_check_layout(FileSystem& fs, CheckLayout& layout) {
    CheckLayoutSave result;
    result.file_name = check_layout_file_name(layout.account);
    // Working on a copy keeps the caller's layout as it was when a line is crowded, and also when
    // making the bytes or writing the file throws. The rebuilt layout replaces it only after the
    // write has returned.
    CheckLayout rebuilt = layout;
    if (std::optional<int> crowded = rebuild_line_table(rebuilt)) {
        result.crowded_line = *crowded;
        return result;
    }
    fs.write(result.file_name, check_layout_bytes(rebuilt), Where::WriteCheckLayout);
    layout = std::move(rebuilt);
    result.written = true;
    return result;
}

}  // namespace tw
