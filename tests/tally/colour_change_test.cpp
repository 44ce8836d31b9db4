#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/files/program_parameters.h"
#include "support/headless_machine.h"

namespace tw {
namespace {

using test::HeadlessMachine;
using test::RunResult;

// TALLY from its start; "x" leaves the opening notice, so the main menu
// waits at the second key wait and F6 follows.
struct ColourRig : HeadlessMachine {
    std::vector<Screen> waits;  // the screen at every key wait, in order
    ColourRig() {
        install_help_texts();
        install_control(test::default_parameters());
        terminal.on_key_wait = [this](const HeadlessTerminal& t) { waits.push_back(t.screen()); };
    }
    RunResult run(std::string_view keys) {
        terminal.type(keys);
        return test::run_tally_headless(*this);
    }
};

constexpr int kMenuWait = 1;
constexpr int kForegroundWait = 2;

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string row(const Screen& s, int r) {
    return trimmed(s.row_text(r));
}

std::string attributes(const Screen& s, int r, int col = 1, int count = 80) {
    std::string out;
    char hex[3];
    for (int c = col; c < col + count; ++c) {
        std::snprintf(hex, sizeof hex, "%02X", s.at(r, c).attr);
        out += hex;
    }
    return out;
}

std::string repeated(const std::string& two_hex_digits, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += two_hex_digits;
    return s;
}

const char* const kForeground7 = "                     ENTER FOREGROUND COLOR  [7]";
const char* const kBackground0 = "                     ENTER BACKGROUND COLOR  (0-7)  [0]";

TEST(ChangeColours, ChartAndQuestions) {
    ColourRig m;
    m.run("x<F6><Enter>");
    ASSERT_EQ(m.waits.size(), 4u);
    const Screen& chart = m.waits[kForegroundWait];
    // Colour numbers at column 27 in 7 on 0, then 20 full blocks in that colour.
    std::string blocks;
    for (int i = 0; i < 20; ++i) blocks += "█";
    for (int c = 0; c <= 15; ++c) {
        char number[8];
        std::snprintf(number, sizeof number, "%2d   ", c);
        EXPECT_EQ(chart.row_text(c + 1).substr(26), number + blocks + std::string(29, ' '));
        EXPECT_EQ(attributes(chart, c + 1, 27, 5), repeated("07", 5)) << "row " << c + 1;
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", c);
        EXPECT_EQ(attributes(chart, c + 1, 32, 20), repeated(hex, 20)) << "row " << c + 1;
    }
    EXPECT_EQ(row(chart, 17), "");
    EXPECT_EQ(row(chart, 18), "");
    EXPECT_EQ(row(chart, 19), kForeground7);
    EXPECT_EQ(chart.row(), 19);
    EXPECT_EQ(chart.col(), 49);
    const Screen& second = m.waits[3];
    EXPECT_EQ(row(second, 20), "");
    EXPECT_EQ(row(second, 21), kBackground0);
}

TEST(ChangeColours, EnterAtBothQuestionsChangesNothingAndWritesNoFile) {
    ColourRig m;
    // The interrupted menu input goes on afterwards: "q" quits from it.
    RunResult r = m.run("x<F6><Enter><Enter>q");
    EXPECT_EQ(r.end, RunResult::End::Exited);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(m.files.total_writes(), 0);
    ASSERT_EQ(m.waits.size(), 5u);
    const Screen& before = m.waits[kMenuWait];
    const Screen& after = m.waits[4];
    EXPECT_TRUE(after.cells() == before.cells());
    EXPECT_EQ(attributes(after, 7), repeated("07", 80));
    EXPECT_EQ(after.row(), 18);
    EXPECT_EQ(after.col(), 52);
}

TEST(ChangeColours, AnswersOutsideTheRangeAskAgain) {
    struct Case {
        const char* keys;
        int row;  // where the question is asked again
        const char* question;
    } cases[] = {
        {"16<Enter>", 21, kForeground7},       {"abc<Enter>", 21, kForeground7},
        {"-1<Enter>", 21, kForeground7},       {"7.5<Enter>", 21, kForeground7},
        {"<Enter>8<Enter>", 23, kBackground0}, {"<Enter>x<Enter>", 23, kBackground0},
    };
    for (const Case& c : cases) {
        ColourRig m;
        RunResult r = m.run(std::string("x<F6>") + c.keys);
        EXPECT_EQ(r.end, RunResult::End::WaitingForKey) << c.keys;
        EXPECT_EQ(trimmed(m.terminal.row(c.row)), c.question) << c.keys;
        EXPECT_EQ(m.terminal.cursor_row(), c.row) << c.keys;
        EXPECT_EQ(m.files.total_writes(), 0) << c.keys;
    }
}

TEST(ChangeColours, ANewColourRecoloursTheScreenAndIsWrittenToControl) {
    ColourRig m;
    // 14 on 1, then F6 again (offering the new colours) left with Enter
    // twice, then "9" draws the menu again.
    RunResult r = m.run("x<F6>14<Enter>1<Enter><F6><Enter><Enter>9");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_EQ(m.files.writes("CONTROL"), 1);
    EXPECT_EQ(m.files.total_writes(), 1);
    const ProgramParameters p = parse_control(m.files.get("CONTROL"));
    EXPECT_EQ(p.foreground, 14);
    EXPECT_EQ(p.background, 1);
    // Everything else in CONTROL is as it was.
    EXPECT_EQ(p.slots, test::default_parameters().slots);
    EXPECT_EQ(p.account_file, "A09.88");

    // One key wait per key: x, F6, 1, 4, Enter, 1, Enter, then the menu
    // waits again (F6), the questions (Enter, Enter), the menu ("9") and
    // the redrawn menu.
    ASSERT_EQ(m.waits.size(), 12u);
    // Back at the menu: its texts unchanged, every cell yellow on blue.
    const Screen& back = m.waits[7];
    for (int r = 1; r <= 25; ++r) {
        EXPECT_EQ(back.row_text(r), m.waits[kMenuWait].row_text(r)) << "row " << r;
        EXPECT_EQ(attributes(back, r), repeated("1E", 80)) << "row " << r;
    }
    EXPECT_EQ(back.row(), 18);
    EXPECT_EQ(back.col(), 52);
    EXPECT_EQ(row(m.waits[8], 19), "                     ENTER FOREGROUND COLOR  [14]");
    EXPECT_EQ(row(m.waits[9], 21), "                     ENTER BACKGROUND COLOR  (0-7)  [1]");
    // The menu drawn again uses the new colours.
    EXPECT_EQ(trimmed(m.terminal.row(7)), "                          1 - ACCOUNTING");
    EXPECT_EQ(m.terminal.attributes(4), repeated("1E", 80));
}

TEST(ChangeColours, OneColourChangedIsEnough) {
    ColourRig m;
    m.run("x<F6><Enter>4<Enter>");
    EXPECT_EQ(m.files.writes("CONTROL"), 1);
    const ProgramParameters p = parse_control(m.files.get("CONTROL"));
    EXPECT_EQ(p.foreground, 7);
    EXPECT_EQ(p.background, 4);
    EXPECT_EQ(m.terminal.attributes(12), repeated("47", 80));
}

}  // namespace
}  // namespace tw
