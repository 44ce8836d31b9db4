/*
 * Runs console input against a headless terminal whose keys are queued beforehand, then checks the
 * answer, the console's state and what stands on the screen. An input call takes keys from the
 * queue until something ends it, so leftover keys serve the next call. The input tests that look
 * at terminal rows call show() first to bring the console's screen there. Function-key handlers
 * run in the middle of an input and must hand back the state they saved on entry.
 */
#include <gtest/gtest.h>

#include "common/console/console.h"
#include "common/console/headless_terminal.h"

namespace tw {
namespace {

struct Rig {
    // Declared before con, which is built on a reference to it; members are constructed in this
    // order.
    HeadlessTerminal term;
    Console con{term};
    explicit Rig(std::string_view keys) { term.type(keys); }
};

TEST(NumberListParse, ExamplesAndEdgeCases) {
    // A missing second number is 0, and a missing third is the default passed in. The field last
    // is the larger of the first two: "5-10" gives 10, "12-3" gives 12, and "5" gives 5.
    struct Case {
        const char* answer;
        int first, second, last, third;
    } cases[] = {
        {"5-10", 5, 10, 10, -1},    {"5", 5, 0, 5, -1},         {"12-3", 12, 3, 12, -1},
        {"9/16/88", 9, 16, 16, 88}, {"  ,7", 7, 0, 7, -1},      {"-", 0, 0, 0, -1},
        {"3/4/", 3, 4, 4, -1},      {"", 0, 0, 0, -1},          {"5 10", 5, 10, 10, -1},
        {"5, 10", 5, 10, 10, -1},   {"0.4", 0, 0, 0, -1},       {"9/16/5", 9, 16, 16, 5},
        {"1,2/3", 1, 2, 2, 3},      {"2/29/81", 2, 29, 29, 81}, {"7-", 7, 0, 7, -1},
    };
    for (const Case& c : cases) {
        NumberList n = parse_number_list(c.answer, -1);
        EXPECT_EQ(n.first, c.first) << "answer '" << c.answer << "'";
        EXPECT_EQ(n.second, c.second) << "answer '" << c.answer << "'";
        EXPECT_EQ(n.last, c.last) << "answer '" << c.answer << "'";
        EXPECT_EQ(n.third, c.third) << "answer '" << c.answer << "'";
        EXPECT_FALSE(n.overflow) << "answer '" << c.answer << "'";
    }
    // "1,2/3": the comma is found first, so the second number is "2/3"
    // up to its slash, and the third is 3.
    EXPECT_EQ(parse_number_list("1,2/3", 77).third, 3);
    // A slash with nothing after it leaves the third number missing; using 77 shows that the
    // caller's default comes back and not a fixed -1.
    EXPECT_EQ(parse_number_list("3/4/", 77).third, 77);
}

TEST(NumberListInput, OverflowShowsBlinkingInputError) {
    Rig r("40000-2<Enter>");
    r.con.print("ENTER ACCOUNT ");
    // 40000 does not fit in 16 bits. The call returns with overflow set and does not ask again,
    // unlike integer_input, so acting on the flag is left to the caller.
    NumberList n = r.con.number_list();
    EXPECT_TRUE(n.overflow);
    EXPECT_EQ(n.first, 0);
    EXPECT_EQ(n.last, 0);
    r.con.show();
    EXPECT_EQ(r.term.row(1).substr(0, 30), "ENTER ACCOUNT NUMBER? 40000-2 ");
    EXPECT_EQ(r.term.text_at(3, 35, 11), "INPUT ERROR");
    EXPECT_EQ(r.term.screen().at(3, 35).attr, 0x87);  // blinking 7 on 0
    // The blink belongs to the message only and must not stay on for later printing.
    EXPECT_EQ(r.con.screen.foreground(), 7);
}

TEST(LineInput, EchoEditingAndAnswer) {
    struct Case {
        const char* keys;
        const char* answer;
        const char* row;  // start of row 1 after the input
    } cases[] = {
        {"abc<Enter>", "abc", "? abc "},
        {"ab<BS>c<Enter>", "ac", "? ac  "},
        {"<BS>x<Enter>", "x", "? x "},
        {"say \"hi\"<Enter>", "say 'hi'", "? say 'hi' "},
        {"abc1<Alt-U><Enter>", "ABC1", "? ABC1 "},
        {"a<Code-7>b<Esc>c<Enter>", "abc", "? abc "},
        {"<Enter>", "", "?  "},
    };
    // The blanks ending an expected row prove that nothing erased is left behind. Double quotes
    // turn into apostrophes, Alt-U raises what is typed so far, and Escape is ignored here because
    // query mode is off.
    for (const Case& c : cases) {
        Rig r(c.keys);
        r.con.line_input();
        r.con.show();
        EXPECT_EQ(r.con.answer, c.answer) << c.keys;
        EXPECT_EQ(r.term.row(1).substr(0, std::string(c.row).size()), c.row) << c.keys;
        EXPECT_EQ(r.con.max_length, 0) << c.keys;
        EXPECT_EQ(r.con.screen.row(), 2) << c.keys;
    }
}

// An answer whose last character lands in column 80 leaves the cursor past
// the row's end: editing and redrawing still work on the characters typed.
TEST(LineInput, EditingAnAnswerThatEndsInTheLastColumn) {
    struct Case {
        const char* keys;
        const char* answer;
        const char* echo;  // row 3 from column 72
    } cases[] = {
        {"abcdefg<BS>X<Enter>", "abcdefX", "? abcdefX"},
        {"abcdefg<BS><BS>XY<Enter>", "abcdeXY", "? abcdeXY"},
        {"abcdefg<Alt-U><Enter>", "ABCDEFG", "? ABCDEFG"},
        {"abcdefgh<BS><BS>X<Enter>", "abcdefX", "? abcdefX"},
    };
    for (const Case& c : cases) {
        Rig r(c.keys);
        // The prompt "? " takes columns 72 and 73, so the letters a to g fill 74 to 80 exactly. An
        // eighth letter goes to row 4, and backspacing over it must clear that row and return to
        // this one.
        r.con.locate(3, 72);
        r.con.line_input();
        r.con.show();
        EXPECT_EQ(r.con.answer, c.answer) << c.keys;
        EXPECT_EQ(r.term.text_at(3, 72, 9), c.echo) << c.keys;
        EXPECT_EQ(r.term.row(4), std::string(80, ' ')) << c.keys;
    }
    // The plain line input steps back the same way.
    Rig plain("abcdefgh<BS><BS>X<Enter>");
    // No prompt is printed here, so starting at 74 puts the seventh letter in column 80 again.
    plain.con.locate(3, 74);
    EXPECT_EQ(plain.con.plain_line_input(), "abcdefX");
    plain.con.show();
    EXPECT_EQ(plain.term.text_at(3, 74, 7), "abcdefX");
    EXPECT_EQ(plain.term.row(4), std::string(80, ' '));
}

// A function key pressed when the answer has just filled the row puts the
// cursor back past the row's end, so the next key follows the answer.
TEST(FunctionKeys, HandlerPutsTheCursorBackPastTheRowEnd) {
    Rig r("abcdefg<F6>h<Enter>");
    // The handler moves the cursor to row 20. Without the restore in handler_exit, the h typed
    // next would be echoed after HANDLER instead of at the start of row 4.
    r.con.fkeys.bind(6, [&] {
        auto saved = r.con.handler_entry();
        r.con.locate(20, 1);
        r.con.print("HANDLER");
        r.con.handler_exit(saved);
    });
    r.con.fkeys.enable(6);
    r.con.locate(3, 72);
    r.con.line_input();
    r.con.show();
    EXPECT_EQ(r.con.answer, "abcdefgh");
    EXPECT_EQ(r.term.text_at(3, 72, 9), "? abcdefg");
    EXPECT_EQ(r.term.text_at(4, 1, 2), "h ");
}

TEST(LineInput, BackspaceOnEmptyAnswerBeeps) {
    Rig r("<BS><BS>a<Enter>");
    r.con.line_input();
    EXPECT_EQ(r.term.beeps(), 2);
    EXPECT_EQ(r.con.answer, "a");
}

TEST(LineInput, EnterAloneGivesEmptyAnswerAndCarriageReturn) {
    Rig r("<Enter>");
    r.con.integer_input();
    EXPECT_EQ(r.con.answer, "");
    EXPECT_EQ(r.con.int_value, 0);
    // The value 0 alone does not tell Enter from a typed 0; the empty answer does, and last_key
    // records how the input ended.
    EXPECT_EQ(r.con.last_key, Key::character(kEnter));
}

TEST(LineInput, AutomaticEndAtMaximumWithBlockCursorBeforeLastKey) {
    // No Enter is queued: reaching max_length ends the input.
    Rig r("12");
    std::vector<CursorShape> shapes;
    // Called at each wait for a key, so shapes holds one entry per key: underline before the
    // first, block before the one that will end the input.
    r.term.on_key_wait = [&](const HeadlessTerminal& t) { shapes.push_back(t.cursor_shape()); };
    r.con.max_length = 2;
    r.con.integer_input();
    EXPECT_EQ(r.con.int_value, 12);
    EXPECT_EQ(r.term.keys_left(), 0u);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0], CursorShape::Underline);
    EXPECT_EQ(shapes[1], CursorShape::Block);
    EXPECT_EQ(r.con.last_key, Key::character('2'));
}

TEST(LineInput, AutomaticEndSettingOneNeedsEnter) {
    Rig r("12<Enter>");
    // With this setting single_key no longer stops after one character, so it takes both digits
    // and waits for Enter.
    r.con.auto_end_setting = 1;
    r.con.single_key();
    EXPECT_EQ(r.con.int_value, 12);
    EXPECT_EQ(r.con.last_key, Key::character(kEnter));
}

TEST(LineInput, IntegerOverflowAsksAgain) {
    Rig r("40000<Enter>-32768<Enter>");
    r.con.print("AMOUNT");
    r.con.integer_input();
    r.con.show();
    // The lowest 16-bit value is accepted although its positive counterpart 32768 would not be;
    // the refused 40000 leaves only a message and a new prompt.
    EXPECT_EQ(r.con.int_value, -32768);
    EXPECT_EQ(r.term.row(2).substr(0, 39), "VALUE MUST BE LESS THAN 32768 - REENTER");
    EXPECT_EQ(r.term.row(3).substr(0, 9), "? -32768 ");
}

TEST(LineInput, TildeShowsVersionAndGivesEmptyAnswer) {
    Rig r("~<Enter>");
    r.con.locate(12, 20);
    r.con.line_input();
    r.con.show();
    EXPECT_EQ(r.con.answer, "");
    EXPECT_EQ(r.term.text_at(3, 35, 13), "VERSION 2.200");
    EXPECT_NE(r.term.row(2).find("TALLYWISE"), std::string::npos);
}

TEST(LineInput, QueryModeEndsOnEscapeAndBackslash) {
    Rig r("ab<Esc>cd\\");
    // Stays set for both calls. Escape ends the first with result 2 and leaves "cd\" queued, which
    // the second call ends on the backslash with result 1.
    r.con.query_mode = true;
    r.con.line_input();
    EXPECT_EQ(r.con.query_result, 2);
    EXPECT_EQ(r.con.answer, "ab");
    // None of the normal end: the cursor stays on the row, still shown.
    EXPECT_EQ(r.con.screen.row(), 1);
    // "? ab" fills columns 1 to 4.
    EXPECT_EQ(r.con.screen.col(), 5);
    EXPECT_NE(r.con.screen.cursor_shape(), CursorShape::Hidden);
    // Cleared by hand so that the 1 below can only come from the second call.
    r.con.query_result = 0;
    r.con.line_input();
    EXPECT_EQ(r.con.query_result, 1);
    EXPECT_EQ(r.con.answer, "cd");
}

TEST(LineInput, NoNewlineModeStaysOnTheRow) {
    Rig r("x");
    r.con.locate(25, 40);
    r.con.no_newline_mode = 99;
    r.con.single_key();
    EXPECT_EQ(r.con.screen.row(), 25);
    // Prompt in columns 40 and 41, the x in 42, the cursor after it in 43.
    EXPECT_EQ(r.con.screen.col(), 43);
}

TEST(FunctionKeys, HandlerKeepsTheAnswerInProgress) {
    Rig r("ab<F6>c<Enter>");
    int calls = 0;
    // The handler spoils the cursor, the screen, the answer and the length limit. The final "abc"
    // shows that handler_exit put back the "ab" typed before it, so the c was not added to "zzz".
    r.con.fkeys.bind(6, [&] {
        auto saved = r.con.handler_entry();
        ++calls;
        r.con.locate(1, 1);
        r.con.clear();
        r.con.answer = "zzz";
        r.con.max_length = 9;
        r.con.handler_exit(saved);
    });
    r.con.fkeys.enable(6);
    // Key 5 has no handler; it is enabled only to see that running key 6's handler switches it off
    // too.
    r.con.fkeys.enable(5);
    r.con.locate(5, 10);
    r.con.line_input();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r.con.answer, "abc");
    // The handler disabled every key; the program's after_handler (none
    // here) decides which come back.
    EXPECT_FALSE(r.con.fkeys.enabled(5));
}

TEST(FunctionKeys, DisabledOrUnboundKeysAreIgnored) {
    Rig r("a<F3><F9>b<Enter>");
    int calls = 0;
    // Bound but not enabled, which is not enough to run it; F9 is neither. Both are dropped
    // without disturbing the answer.
    r.con.fkeys.bind(3, [&] { ++calls; });
    r.con.line_input();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(r.con.answer, "ab");
}

TEST(ListWindowPaging, AltKeysReachTheWindowOnlyWhileShown) {
    Rig r("<Alt-S>a<Alt-Z><Enter><Alt-X><Alt-A><Enter>");
    std::vector<int> pages;
    r.con.page_list_window = [&](std::uint8_t s) { pages.push_back(s); };
    r.con.line_input();
    EXPECT_TRUE(pages.empty());
    // The first input has used up the keys to the first Enter with the window off; from here the
    // remaining Alt keys go to the callback and not into the answer.
    r.con.list_window_state = 1;
    r.con.line_input();
    EXPECT_EQ(pages, (std::vector<int>{scan::AltX, scan::AltA}));
}

TEST(ClosingScreen, MessageUnlessSlotSixteenSaysNo) {
    Rig r("");
    // Set so that the attribute 0x07 below proves the closing screen goes back to plain colours.
    r.con.color(14, 1);
    r.con.closing_screen(true);
    EXPECT_EQ(r.term.text_at(10, 17, 45), "     M A K E   I T   A   G O O D   D A Y     ");
    EXPECT_EQ(r.term.screen().at(10, 17).attr, 0x07);
    Rig quiet("");
    quiet.con.closing_screen(false);
    EXPECT_EQ(quiet.term.row(10), std::string(80, ' '));
}

}  // namespace
}  // namespace tw
