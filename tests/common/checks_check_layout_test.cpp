/*
 * Checks that a check layout survives the trip from memory to its CHECK file and back, and that
 * layouts or files outside the limits are refused. The tests build a CheckLayout, save it to a
 * MemoryFileSystem, compare the bytes or single records, and load or parse them again. The file
 * holds a header, one record per print line up to the check height, 13 feature records, and
 * further records for printer codes that find no room beside the features. The damage tests edit
 * the example file's text and expect a ProgramFailure. File systems are local to the test or
 * helper using them, so stored files do not carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/checks/check_layout.h"
#include "common/errors/failure.h"
#include "common/platform/memory_file_system.h"
#include "support/layout_files.h"

namespace tw {
namespace {

// The example layout: account 61, three print lines, two setup and two
// reset codes, spacing 4/72.
CheckLayout example_layout() {
    // These values must stay in step with the example file, since a test compares the saved bytes
    // with it. Date style 2 and tab 50 share one stored number, 2 * 256 + 50 = 562. The codes go
    // out one per feature record, setup before reset: 27, 48, 27, 50 beside features 1 to 4.
    CheckLayout l = new_check_layout(61);
    l.check_height = 3;
    l.setup_codes = {27, 48};
    l.reset_codes = {27, 50};
    l.spacing_numerator = 4;
    l.spacing_denominator = 72;
    l.feature(kFeatureDate) = {1, 50, ""};
    l.date_style = 2;
    l.feature(kFeatureCheckNumber) = {1, 65, "ALIGN TOP EDGE"};
    l.feature(kFeaturePayee) = {2, 10, "40"};
    l.feature(kFeatureNumericAmount) = {2, 60, "#####,.##"};
    l.feature(kFeatureWrittenAmount) = {3, 5, "60"};
    return l;
}

const std::string& kExampleFile = test::example_layout_file();

// Expects every line, the last included, to end in CR LF. The endings are cut off, and the final
// one adds no empty entry. Index 0 is the header and index n is print line n, so the feature
// records start at index 1 + check height.
std::vector<std::string> file_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Pins the file format in both directions: the saved bytes must equal the example, and loading
// them must give back an equal layout. The write count of 1 shows that the file goes out whole,
// not piece by piece.
TEST(CheckLayout, ExampleFileWrittenByteForByteAndReadBack) {
    MemoryFileSystem fs;
    CheckLayout layout = example_layout();
    CheckLayoutSave saved = save_check_layout(fs, layout);
    ASSERT_TRUE(saved.written);
    EXPECT_EQ(saved.file_name, "CHECK61");
    EXPECT_EQ(fs.get("CHECK61"), kExampleFile);
    EXPECT_EQ(fs.writes("CHECK61"), 1);

    LoadedCheckLayout loaded = load_check_layout(fs, 61);
    EXPECT_TRUE(loaded.found);
    EXPECT_EQ(loaded.layout, layout);
    EXPECT_EQ(loaded.layout.date_style, 2);
    EXPECT_EQ(loaded.layout.feature(kFeatureDate).tab, 50);
    EXPECT_EQ(loaded.layout.alignment_message(), "ALIGN TOP EDGE");
    EXPECT_EQ(loaded.layout.numeric_picture(), "#####,.##");
    EXPECT_EQ(loaded.layout.setup_codes, (std::vector<std::int16_t>{27, 48}));
    EXPECT_EQ(loaded.layout.reset_codes, (std::vector<std::int16_t>{27, 50}));
    EXPECT_TRUE(loaded.layout.prints(kFeatureCheckNumber));
    EXPECT_FALSE(loaded.layout.prints(kFeatureMemo));
}

// A missing file is no error: the load hands back a new layout with found false, and writes
// nothing to the disk.
TEST(CheckLayout, NewLayoutWhenMissingAndItsFile) {
    MemoryFileSystem fs;
    LoadedCheckLayout loaded = load_check_layout(fs, 61);
    EXPECT_FALSE(loaded.found);
    EXPECT_EQ(loaded.layout, new_check_layout(61));
    EXPECT_EQ(loaded.layout.check_height, 100);
    EXPECT_EQ(loaded.layout.amount_sample, "99999.99");
    EXPECT_EQ(fs.total_writes(), 0);

    ASSERT_TRUE(save_check_layout(fs, loaded.layout).written);
    // The new layout's file has 1 + 100 + 13 = 114 lines. Feature 5 is the one feature that starts
    // with a text, its amount picture.
    std::vector<std::string> expected = {R"(61,0,100,0,0,0,0,0,"99999.99")"};
    for (int i = 0; i < 100; ++i) expected.push_back("0,0,0");
    for (int k = 1; k <= 13; ++k) expected.push_back(k == 5 ? R"(0,0,"#####,.##")" : R"(0,0,"")");
    EXPECT_EQ(fs.get("CHECK61"), test::crlf_lines(expected));
}

// The line record of print line 2 when the given features stand there at
// the given tabs.
std::string line_two(const std::vector<std::pair<int, int>>& feature_tabs) {
    MemoryFileSystem fs;
    CheckLayout l = new_check_layout(61);
    l.check_height = 3;
    for (auto [f, tab] : feature_tabs) {
        l.feature(f).line = 2;
        l.feature(f).tab = static_cast<std::int16_t>(tab);
    }
    // An ASSERT macro cannot stand here, because a fatal assertion needs a function that returns
    // void.
    EXPECT_TRUE(save_check_layout(fs, l).written);
    return file_lines(fs.get("CHECK61")).at(2);
}

// A line record names up to three features from left to right, with 0 in the unused slots at its
// end. Tabs 60, 10 and 35 for features 7, 8 and 9 therefore give 8,9,7.
TEST(CheckLayout, LineRecordsInTabOrder) {
    EXPECT_EQ(line_two({{7, 60}, {8, 10}, {9, 35}}), "8,9,7");
    // Every order of three tabs comes out sorted.
    std::array<int, 3> tabs = {10, 35, 60};
    // The loop reaches all six orders only because the tabs start out ascending; next_permutation
    // returns false after the last, descending one.
    do {
        std::vector<std::pair<int, int>> placed = {{4, tabs[0]}, {6, tabs[1]}, {11, tabs[2]}};
        std::vector<std::pair<int, int>> by_tab = placed;
        std::sort(by_tab.begin(), by_tab.end(), [](auto a, auto b) { return a.second < b.second; });
        EXPECT_EQ(line_two(placed), std::to_string(by_tab[0].first) + "," +
                                        std::to_string(by_tab[1].first) + "," +
                                        std::to_string(by_tab[2].first));
    } while (std::next_permutation(tabs.begin(), tabs.end()));
    // Equal tabs: lower feature number first.
    EXPECT_EQ(line_two({{9, 20}, {4, 20}}), "4,9,0");
    // The tab decides before the feature number: 12 at tab 5 comes first, then 10 and 11, which
    // tie at 20.
    EXPECT_EQ(line_two({{10, 20}, {11, 20}, {12, 5}}), "12,10,11");
    EXPECT_EQ(line_two({{13, 7}}), "13,0,0");
}

// A line record has three slots, so a fourth feature on a line cannot be stored. The save reports
// the line in crowded_line instead of throwing, and leaves both the old file and the layout in
// memory alone.
TEST(CheckLayout, FourthFeatureOnALineIsRefusedAndNothingWritten) {
    MemoryFileSystem fs;
    fs.put("CHECK61", kExampleFile);
    CheckLayout l = example_layout();
    for (int f : {7, 8}) l.feature(f) = {1, static_cast<std::int16_t>(f), ""};
    // Line 1 now holds features 2, 3, 7 and 8.
    const CheckLayout before = l;
    CheckLayoutSave saved = save_check_layout(fs, l);
    EXPECT_FALSE(saved.written);
    EXPECT_EQ(saved.crowded_line, 1);
    // Putting the file there with put does not count as a write, so 0 means that the save never
    // reached the disk.
    EXPECT_EQ(fs.writes("CHECK61"), 0);
    EXPECT_EQ(fs.get("CHECK61"), kExampleFile);
    EXPECT_EQ(l, before);
    // The rebuild gives the crowded line's number as its result and must not leave a half-changed
    // table behind.
    EXPECT_EQ(rebuild_line_table(l), 1);
    EXPECT_EQ(l, before);

    // A line above the check height holds three features at most as well.
    CheckLayout high = new_check_layout(62);
    for (int f : {9, 10, 11, 12}) high.feature(f).line = 105;
    high.check_height = 100;
    EXPECT_EQ(save_check_layout(fs, high).crowded_line, 105);
    EXPECT_FALSE(fs.has("CHECK62"));
}

// Each of the 13 feature records carries one printer code, setup codes first, then reset codes.
// Codes from the 14th on get a record of their own at the end of the file.
TEST(CheckLayout, ExtraCodeRecordsBeyondThirteen) {
    MemoryFileSystem fs;
    CheckLayout l = new_check_layout(63);
    l.check_height = 2;
    l.setup_codes = {1, 2, 3, 4, 5, 6, 7};
    l.reset_codes = {8, 9, 10, 11, 12};
    ASSERT_TRUE(save_check_layout(fs, l).written);
    EXPECT_EQ(file_lines(fs.get("CHECK63")).size(), 1u + 2 + 13);
    // 7 + 5 = 12 codes fill the first twelve feature records; the thirteenth shows 0 as filler.
    EXPECT_EQ(file_lines(fs.get("CHECK63"))[1 + 2 + 11], R"(0,12,"")");
    EXPECT_EQ(file_lines(fs.get("CHECK63"))[1 + 2 + 12], R"(0,0,"")");
    EXPECT_EQ(load_check_layout(fs, 63).layout, l);

    // 10 + 5 = 15 codes leave two over, 255 and 300. The last setup code is a real 0, which
    // survives the reading because the header's counts, not a zero, tell where a list ends.
    l.setup_codes = {27, 64, 27, 69, 27, 51, 24, 27, 67, 0};
    l.reset_codes = {27, 64, 12, 255, 300};
    ASSERT_TRUE(save_check_layout(fs, l).written);
    std::vector<std::string> lines = file_lines(fs.get("CHECK63"));
    ASSERT_EQ(lines.size(), 1u + 2 + 13 + 2);
    EXPECT_EQ(lines[0], R"(63,0,2,10,5,15,0,0,"99999.99")");
    EXPECT_EQ(lines[16], "255");
    EXPECT_EQ(lines[17], "300");
    EXPECT_EQ(load_check_layout(fs, 63).layout, l);

    // The most codes a layout holds.
    l.setup_codes.assign(25, 27);
    l.reset_codes.assign(25, 13);
    ASSERT_TRUE(save_check_layout(fs, l).written);
    // 25 + 25 = 50 codes, of which 13 stand beside the features and 37 follow in their own
    // records.
    EXPECT_EQ(file_lines(fs.get("CHECK63")).size(), 1u + 2 + 13 + 37);
    EXPECT_EQ(load_check_layout(fs, 63).layout, l);
}

// The example file with feature 2's stored tab replaced.
std::string with_feature_two(const std::string& stored) {
    std::string bytes = kExampleFile;
    // Searching with the code 48 attached finds feature 2's record and no other number 562. Only
    // the three digits are replaced, so the code stays in place.
    std::size_t at = bytes.find("562,48");
    return bytes.replace(at, 3, stored);
}

// The stored number is style * 256 + tab: style 5 at tab 12 gives 1292. Reading divides it again,
// except that 1 to 250 is taken as a bare tab in style 1.
TEST(CheckLayout, FeatureTwoStoresItsDateStyleWithItsTab) {
    MemoryFileSystem fs;
    CheckLayout l = example_layout();
    l.feature(kFeatureDate).tab = 12;
    l.date_style = 5;
    ASSERT_TRUE(save_check_layout(fs, l).written);
    EXPECT_EQ(file_lines(fs.get("CHECK61"))[5], R"(1292,48,"")");
    CheckLayout back = load_check_layout(fs, 61).layout;
    EXPECT_EQ(back.date_style, 5);
    EXPECT_EQ(back.feature(kFeatureDate).tab, 12);

    struct Stored {
        const char* value;
        int style, tab;
    };
    // 251 is past the threshold and splits into 251 / 256 = 0, remainder 251, so it has no style.
    // 525 is 2 * 256 + 13. Zero and negative numbers give neither style nor tab.
    const Stored cases[] = {
        {"40", 1, 40},    // written before date styles: style 1
        {"250", 1, 250},  // the threshold is 250
        {"251", 0, 251}, {"525", 2, 13}, {"0", 0, 0}, {"-3", 0, 0},
    };
    for (const Stored& c : cases) {
        CheckLayout d = parse_check_layout(with_feature_two(c.value), "CHECK61");
        EXPECT_EQ(d.date_style, c.style) << c.value;
        EXPECT_EQ(d.feature(kFeatureDate).tab, c.tab) << c.value;
    }

    // A tab the encoding cannot hold is kept in 0-255 so it reads back as
    // written.
    l.feature(kFeatureDate).tab = -4;
    // Without the limit, 3 * 256 - 4 = 764 would read back as style 2 at tab 252. With the tab
    // raised to 0 the number is 768, and the style survives.
    l.date_style = 3;
    ASSERT_TRUE(save_check_layout(fs, l).written);
    EXPECT_EQ(file_lines(fs.get("CHECK61"))[5], R"(768,48,"")");
    back = load_check_layout(fs, 61).layout;
    EXPECT_EQ(back.date_style, 3);
    EXPECT_EQ(back.feature(kFeatureDate).tab, 0);
}

// The number in the file's header counts, not the one asked for. Saving then goes to CHECK62 and
// leaves the CHECK61 it was read from as it was.
TEST(CheckLayout, HeaderAccountWinsAndIsSavedUnderItsNumber) {
    MemoryFileSystem fs;
    std::string bytes = kExampleFile;
    bytes.replace(0, 2, "62");
    fs.put("CHECK61", bytes);
    LoadedCheckLayout loaded = load_check_layout(fs, 61);
    ASSERT_TRUE(loaded.found);
    EXPECT_EQ(loaded.layout.account, 62);
    CheckLayoutSave saved = save_check_layout(fs, loaded.layout);
    EXPECT_EQ(saved.file_name, "CHECK62");
    EXPECT_EQ(fs.get("CHECK62"), bytes);
    EXPECT_EQ(fs.get("CHECK61"), bytes);
    EXPECT_EQ(fs.writes("CHECK61"), 0);
}

TEST(CheckLayout, LoweredHeightDropsAFeatureBelowIt) {
    MemoryFileSystem fs;
    CheckLayout l = new_check_layout(64);
    l.feature(kFeatureMemo) = {50, 12, ""};
    l.feature(kFeaturePayee) = {40, 10, "30"};
    ASSERT_TRUE(save_check_layout(fs, l).written);
    EXPECT_EQ(load_check_layout(fs, 64).layout.feature(kFeatureMemo).line, 50);

    l.check_height = 45;
    ASSERT_TRUE(save_check_layout(fs, l).written);
    EXPECT_EQ(file_lines(fs.get("CHECK64")).size(), 1u + 45 + 13);
    EXPECT_EQ(l.feature(kFeatureMemo).line, 50);  // the layout in memory keeps it
    CheckLayout back = load_check_layout(fs, 64).layout;
    EXPECT_EQ(back.feature(kFeatureMemo).line, 0);
    EXPECT_EQ(back.feature(kFeatureMemo).tab, 12);
    EXPECT_EQ(back.feature(kFeaturePayee).line, 40);
    EXPECT_FALSE(back.prints(kFeatureMemo));
}

TEST(CheckLayout, LineTableReadingRules) {
    // A row ends at its first empty slot; a feature named twice takes the
    // later line.
    std::string bytes = kExampleFile;
    bytes.replace(bytes.find("4,5,0"), 5, "0,5,0");
    bytes.replace(bytes.find("6,0,0"), 5, "6,2,0");
    CheckLayout l = parse_check_layout(bytes, "CHECK61");
    EXPECT_EQ(l.feature(kFeaturePayee).line, 0);
    EXPECT_EQ(l.feature(kFeatureNumericAmount).line, 0);
    EXPECT_EQ(l.feature(kFeatureDate).line, 3);
    EXPECT_EQ(l.feature(kFeatureWrittenAmount).line, 3);
    // Items may break across lines anywhere.
    std::string one_line = kExampleFile;
    std::replace(one_line.begin(), one_line.end(), '\r', ' ');
    std::replace(one_line.begin(), one_line.end(), '\n', ',');
    // The last line end has become a comma as well, which would announce one more item after the
    // final record.
    one_line.pop_back();
    EXPECT_EQ(parse_check_layout(one_line, "CHECK61"), parse_check_layout(kExampleFile, "CHECK61"));
}

// Texts are stored between double quotes, so a quote inside one would end it early. Saving turns
// each into an apostrophe, and that is what comes back.
TEST(CheckLayout, TextsNeverBreakTheFile) {
    MemoryFileSystem fs;
    CheckLayout l = example_layout();
    l.feature(8) = {3, 40, R"(SAY "HI")"};
    ASSERT_TRUE(save_check_layout(fs, l).written);
    EXPECT_EQ(load_check_layout(fs, 61).layout.feature(8).text, "SAY 'HI'");
}

// One damaged file: a label for the test's output, the bytes to load, and a piece of the message
// that must name the fault.
struct Damage {
    const char* what;
    std::string bytes;
    const char* message;
};

// Changes the first occurrence only. The text to replace must occur: otherwise replace throws
// out_of_range, so a stale pattern cannot pass off an undamaged file as a damaged one.
std::string replaced(std::string bytes, const std::string& from, const std::string& to) {
    return bytes.replace(bytes.find(from), from.size(), to);
}

TEST(CheckLayout, DamagedFilesAreRefusedWithTheirFault) {
    // Must match the example file's header exactly, since the cases below find it by its text.
    const std::string header = R"(61,0,3,2,2,4,72,4,"99999.99")";
    // Each case is meant to break one rule. The cases with 26 codes therefore also raise the total
    // to 26 + 2 = 28, while the code count case leaves 2 + 2 against a total of 40. 1537 is 6 *
    // 256 + 1, a date style past the five known ones.
    const Damage cases[] = {
        {"height above 110", replaced(kExampleFile, header, R"(61,0,111,2,2,4,72,4,"x")"),
         "check height 111"},
        {"negative height", replaced(kExampleFile, header, R"(61,0,-1,2,2,4,72,4,"x")"),
         "check height -1"},
        {"feature 14", replaced(kExampleFile, "4,5,0", "4,14,0"), "line 2 names feature 14"},
        {"feature -1", replaced(kExampleFile, "6,0,0", "6,-1,0"), "line 3 names feature -1"},
        {"26 setup codes", replaced(kExampleFile, header, R"(61,0,3,26,2,28,72,4,"x")"),
         "26 setup codes"},
        {"26 reset codes", replaced(kExampleFile, header, R"(61,0,3,2,26,28,72,4,"x")"),
         "26 reset codes"},
        {"code count", replaced(kExampleFile, header, R"(61,0,3,2,2,40,72,4,"x")"),
         "code list length 40"},
        {"account", replaced(kExampleFile, header, R"(12,0,3,2,2,4,72,4,"x")"), "account 12"},
        {"date style 6", replaced(kExampleFile, "562,48", "1537,48"), "date style 6"},
        {"not a number", replaced(kExampleFile, "65,27", "\"A\",27"), "is not a number"},
        {"out of 16 bits", replaced(kExampleFile, "65,27", "65,70000"), "out of range"},
        {"cut in the header", kExampleFile.substr(0, 10), "ends too early"},
        {"cut in the lines", kExampleFile.substr(0, kExampleFile.find("6,0,0")), "ends too early"},
        {"cut in the features", kExampleFile.substr(0, kExampleFile.find("10,50")),
         "ends too early"},
        {"empty", "", "ends too early"},
        {"a code after the counted ones", kExampleFile + "27\r\n", "more data than"},
        {"junk behind the end-of-file byte",
         kExampleFile + "\x1a"
                        "junk",
         "more data than"},
        {"larger than any layout", kExampleFile + std::string(200 * 512, ' '),
         "more than such a file can hold"},
    };
    for (const Damage& d : cases) {
        MemoryFileSystem fs;
        fs.put("CHECK61", d.bytes);
        // Other exception types are not caught here, so they fail the test. The message must name
        // the file as well as the fault.
        try {
            load_check_layout(fs, 61);
            ADD_FAILURE() << d.what << ": accepted";
        } catch (const ProgramFailure& f) {
            EXPECT_EQ(f.where(), Where::ReadCheckLayout) << d.what;
            std::string text = f.what();
            EXPECT_NE(text.find("CHECK61"), std::string::npos) << d.what << ": " << text;
            EXPECT_NE(text.find(d.message), std::string::npos) << d.what << ": " << text;
        }
    }
}

// The 20 setup and 2 reset codes need nine records after the features, so cuts also fall inside
// the extra code records.
TEST(CheckLayout, EveryTruncationIsRefusedOrReadSafely) {
    // A file with extra code records, cut after every byte.
    MemoryFileSystem fs;
    CheckLayout l = example_layout();
    l.setup_codes.assign(20, 27);
    ASSERT_TRUE(save_check_layout(fs, l).written);
    const std::string full = fs.get("CHECK61");
    // Starting three bytes from the end skips the final CR LF and finds the one before it, where
    // the last record begins.
    const std::size_t last_line = full.rfind("\r\n", full.size() - 3);
    for (std::size_t n = 0; n < full.size(); ++n) {
        try {
            parse_check_layout(full.substr(0, n), "CHECK61");
            // A cut inside the last record can still leave a readable number, for instance 5 from
            // the code 50. Any shorter file lacks whole items and has to be refused.
            EXPECT_GT(n, last_line) << "a file cut to " << n << " bytes was accepted";
        } catch (const ProgramFailure& f) {
            EXPECT_EQ(f.where(), Where::ReadCheckLayout);
        }
    }
}

// The limits checked on reading hold for saving too: a height of 111, 26 setup codes or account 76
// throws before anything is written.
TEST(CheckLayout, LayoutsThatCouldNotBeReadBackAreNotWritten) {
    MemoryFileSystem fs;
    CheckLayout l = new_check_layout(61);
    l.check_height = 111;
    EXPECT_THROW(save_check_layout(fs, l), ProgramFailure);
    l = new_check_layout(61);
    l.setup_codes.assign(26, 1);
    EXPECT_THROW(save_check_layout(fs, l), ProgramFailure);
    l = new_check_layout(76);
    EXPECT_THROW(save_check_layout(fs, l), ProgramFailure);
    EXPECT_EQ(fs.total_writes(), 0);

    // A refused write leaves the old file and the layout as they were.
    fs.put("CHECK61", kExampleFile);
    fs.read_only = true;
    l = example_layout();
    // The changed height makes the new bytes differ from the stored ones, so a write that slipped
    // through would show in the comparison below.
    l.check_height = 5;
    const CheckLayout before = l;
    try {
        save_check_layout(fs, l);
        ADD_FAILURE() << "write on a protected disk";
    } catch (const ProgramFailure& f) {
        EXPECT_EQ(f.kind(), FailureKind::WriteProtected);
        EXPECT_EQ(f.where(), Where::WriteCheckLayout);
    }
    EXPECT_EQ(l, before);
    EXPECT_EQ(fs.get("CHECK61"), kExampleFile);
}

TEST(CheckLayout, FeatureNames) {
    EXPECT_EQ(check_feature_name(1), "DATE, TAB TO '19'");
    EXPECT_EQ(check_feature_name(2), "DATE, 1 OF 5 FORMATS");
    EXPECT_EQ(check_feature_name(7), "MEMO");
    EXPECT_EQ(check_feature_name(8), "TEXT FIELD 1");
    EXPECT_EQ(check_feature_name(13), "TEXT FIELD 6");
    EXPECT_EQ(check_feature_name(14), "");
    // Collects the features that is_data_feature accepts, in ascending order, so a wrong answer
    // for any of the 13 changes the list.
    std::vector<int> data;
    for (int f = 1; f <= 13; ++f)
        if (is_data_feature(f)) data.push_back(f);
    EXPECT_EQ(data, (std::vector<int>{4, 6, 8, 9, 10, 11, 12, 13}));
}

}  // namespace
}  // namespace tw
