// The companion programs' variant of the line input, and their title block.
#include <gtest/gtest.h>

#include "common/console/console.h"
#include "common/console/headless_terminal.h"
#include "common/display/title_block.h"

namespace tw {
namespace {

struct Rig {
    HeadlessTerminal term;
    Console con{term};
    explicit Rig(std::string_view keys) {
        term.type(keys);
        con.only_function_keys = true;
    }
};

TEST(CompanionKeyboard, ExtendedKeysQueryModeAndNoNewlineModeDoNotApply) {
    Rig r("ab<Alt-U>\\<Esc>c<Enter>");
    r.con.query_mode = true;
    r.con.no_newline_mode = 99;
    bool paged = false;
    r.con.list_window_state = 1;
    r.con.page_list_window = [&](std::uint8_t) { paged = true; };
    r.con.locate(5, 1);
    r.con.line_input();
    EXPECT_EQ(r.con.answer, "ab\\c");
    EXPECT_EQ(r.con.query_result, 0);
    EXPECT_FALSE(paged);
    // Always a line end.
    EXPECT_EQ(r.con.screen.row(), 6);
    EXPECT_EQ(r.con.screen.col(), 1);
    // "~" is an answer like any other.
    Rig tilde("~<Enter>");
    tilde.con.line_input();
    EXPECT_EQ(tilde.con.answer, "~");
}

TEST(CompanionKeyboard, FunctionKeysStillRun) {
    Rig r("1<F1>2<Enter>");
    int pressed = 0;
    r.con.fkeys.bind(1, [&] { ++pressed; });
    r.con.fkeys.enable(1);
    r.con.line_input();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(r.con.answer, "12");
}

TEST(CompanionKeyboard, TheVersionAnswerCanAskAgainWithTheSameLimit) {
    Rig r("^xy");
    int shown = 0;
    r.con.answer_hook = [&] {
        if (r.con.answer != "^") return false;
        ++shown;
        return true;
    };
    r.con.max_length = 1;
    r.con.single_key();
    EXPECT_EQ(shown, 1);
    // The limit of one key held for the second try.
    EXPECT_EQ(r.con.answer, "x");
    EXPECT_EQ(r.term.keys_left(), 1u);
    // The new input starts where the hook left the cursor.
    r.con.show();
    EXPECT_EQ(r.term.text_at(1, 1, 6), "? ^? x");
    EXPECT_EQ(r.con.screen.row(), 2);
}

TEST(TitleBlock, EightLinesOf65WithTheVersionLine) {
    auto lines = title_block_lines();
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 65u);
    EXPECT_EQ(lines[7], std::string(15, ' ') + "Version 2.20" + std::string(38, ' '));
    EXPECT_EQ(lines[6], std::string(65, ' '));
    // The block letters: full blocks and blanks only.
    for (int r = 0; r <= 5; ++r) {
        EXPECT_EQ(lines[r].find_first_not_of(std::string(" \xDB")), std::string::npos);
        EXPECT_NE(lines[r].find('\xDB'), std::string::npos);
    }

    HeadlessTerminal term;
    Console con{term};
    show_title_block(con);
    con.show();
    EXPECT_EQ(term.text_at(10, 8, 27), std::string(15, ' ') + "Version 2.20");
    EXPECT_EQ(term.screen().at(3, 9).ch, 0xDB);
    EXPECT_EQ(term.screen().at(3, 8).ch, ' ');
    EXPECT_EQ(term.row(2), std::string(80, ' '));
}

}  // namespace
}  // namespace tw
