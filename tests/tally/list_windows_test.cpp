#include "tally/screen/list_windows.h"

#include <gtest/gtest.h>

#include <string>

#include "entry_rig.h"
#include "support/headless_machine.h"
#include "tally/tally.h"

namespace tw {
namespace {

using test::row_of;

struct WindowRig : test::HeadlessMachine {
    Tally t{machine};
    WindowRig(int payees, int codes) {
        for (int k = 1; k <= payees; ++k) t.payees.append({"PAYEE " + std::to_string(k), "MEMO"});
        for (int k = 1; k <= codes; ++k) {
            t.search_codes.append(
                {search_code_text(static_cast<std::int16_t>(k * 10)), "NAME " + std::to_string(k)});
        }
        // Marks on the rows around the windows, to see which rows move.
        t.console.screen.put_text(14, 1, "ROW 14");
        t.console.screen.put_text(24, 1, "ROW 24");
        t.console.screen.put_text(25, 1, "ROW 25");
        t.console.locate(6, 33);
    }
    std::string row(int r) const { return t.console.screen.row_text(r); }
    bool enabled(int n) const { return t.console.fkeys.enabled(n); }
};

std::string numbered_code_row(int k) {
    return row_of({{k < 10 ? 15 : 14, std::to_string(k)},
                   {20, search_code_text(static_cast<std::int16_t>(k * 10))},
                   {30, "NAME " + std::to_string(k)}});
}

TEST(ListWindows, TheEditorWindowStandsFromRowFifteen) {
    WindowRig m(0, 12);
    m.t.console.fkeys.enable_range(7, 8);
    show_search_code_window(m.t, kWindowInEditor);
    EXPECT_EQ(m.row(13), row_of({{15, "Scroll Search Codes with FUNCTION KEYS 9 & 10"}}));
    for (int i = 0; i < 9; ++i) EXPECT_EQ(m.row(15 + i), numbered_code_row(1 + i)) << 15 + i;
    EXPECT_TRUE(m.enabled(9));
    EXPECT_TRUE(m.enabled(10));
    EXPECT_TRUE(m.enabled(7));  // the editor keeps the output keys
    EXPECT_EQ(m.t.console.list_window_state, static_cast<int>(ListKind::SearchCodes));

    // F10 scrolls rows 15 to 23 only; the cursor stays.
    m.t.console.fkeys.press(10);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(m.row(15 + i), numbered_code_row(2 + i)) << 15 + i;
    EXPECT_EQ(m.row(14), row_of({{1, "ROW 14"}}));
    EXPECT_EQ(m.row(24), row_of({{1, "ROW 24"}}));
    EXPECT_EQ(m.t.console.screen.row(), 6);
    EXPECT_EQ(m.t.console.screen.col(), 33);
    m.t.console.fkeys.press(9);
    m.t.console.fkeys.press(9);  // at the top: nothing
    for (int i = 0; i < 9; ++i) EXPECT_EQ(m.row(15 + i), numbered_code_row(1 + i)) << 15 + i;
    EXPECT_EQ(m.row(14), row_of({{1, "ROW 14"}}));

    release_search_code_window(m.t);
    EXPECT_FALSE(m.enabled(9));
    EXPECT_FALSE(m.enabled(10));
    EXPECT_EQ(m.t.console.list_window_state, 0);
}

TEST(ListWindows, TheWindowDuringOtherWorkStandsFromRowSeventeen) {
    WindowRig m(12, 0);
    m.t.console.fkeys.enable_range(7, 8);
    m.t.console.service.keep_copy();
    show_payee_window(m.t, kWindowDuringWork);
    EXPECT_EQ(m.row(15), row_of({{15, "Scroll Payee List with FUNCTION KEYS 9 & 10"}}));
    EXPECT_EQ(m.row(17), row_of({{5, "1"}, {10, "PAYEE 1"}, {50, "MEMO"}}));
    EXPECT_EQ(m.row(25), row_of({{5, "9"}, {10, "PAYEE 9"}, {50, "MEMO"}}));
    EXPECT_FALSE(m.enabled(7));
    EXPECT_FALSE(m.enabled(8));
    m.t.console.fkeys.press(10);
    m.t.console.fkeys.press(10);
    m.t.console.fkeys.press(10);
    m.t.console.fkeys.press(10);  // at the end: nothing
    EXPECT_EQ(m.row(17), row_of({{5, "4"}, {10, "PAYEE 4"}, {50, "MEMO"}}));
    EXPECT_EQ(m.row(25), row_of({{4, "12"}, {10, "PAYEE 12"}, {50, "MEMO"}}));
    EXPECT_EQ(m.row(14), row_of({{1, "ROW 14"}}));

    // A function-key handler gives the window its keys back.
    m.t.console.fkeys.enable_range(7, 10, false);
    m.t.console.fkeys.enable_range(7, 8);
    list_window_keys_after_handler(m.t);
    EXPECT_TRUE(m.enabled(9));
    EXPECT_TRUE(m.enabled(10));
    EXPECT_FALSE(m.enabled(7));

    // Releasing puts back the screen kept before the window was drawn.
    release_payee_window(m.t);
    EXPECT_EQ(m.row(25), row_of({{1, "ROW 25"}}));
    EXPECT_EQ(m.row(15), std::string(80, ' '));
    EXPECT_TRUE(m.enabled(7));
    EXPECT_FALSE(m.enabled(10));
}

TEST(ListWindows, ShortAndEmptyLists) {
    WindowRig m(0, 3);
    show_search_code_window(m.t, kWindowDuringWork);
    EXPECT_EQ(m.row(15), std::string(80, ' '));  // no title for three entries
    EXPECT_EQ(m.row(19), row_of({{20, "    30"}, {30, "NAME 3"}}));
    EXPECT_EQ(m.row(20), std::string(80, ' '));
    m.t.console.fkeys.press(10);  // shows the last entry already
    EXPECT_EQ(m.row(17), row_of({{20, "    10"}, {30, "NAME 1"}}));
    page_list_window(m.t, scan::AltX);  // fewer than ten: no paging
    EXPECT_EQ(m.row(17), row_of({{20, "    10"}, {30, "NAME 1"}}));

    WindowRig empty(0, 0);
    show_payee_window(empty.t, kWindowDuringWork);
    EXPECT_FALSE(empty.enabled(9));
    EXPECT_EQ(empty.t.console.list_window_state, 0);
    EXPECT_EQ(empty.row(25), row_of({{1, "ROW 25"}}));
}

TEST(ListWindows, PayeeLines) {
    WindowRig m(0, 0);
    m.t.payees.append({std::string(60, 'N'), "SHORT"});
    m.t.payees.append({"A", std::string(40, 'M')});
    // The name is cut at 48 characters and the memo written over it from
    // column 50; the memo is cut at 29.
    EXPECT_EQ(payee_window_line(m.t, 1), "    1    " + std::string(40, 'N') + "SHORT" +
                                             std::string(3, 'N') + std::string(79 - 57, ' '));
    EXPECT_EQ(payee_window_line(m.t, 2),
              "    2    A" + std::string(39, ' ') + std::string(29, 'M') + " ");
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// Scrolling and paging while an answer has just filled its row: typing goes
// on after the answer, on the next row.
TEST(ListWindows, ScrollingKeepsACursorPastTheRowEnd) {
    WindowRig m(20, 0);
    show_payee_window(m.t, kWindowDuringWork, 1);
    m.terminal.type("abcdefg<F10><Alt-S><F9>h<Enter>");
    m.t.console.locate(6, 72);
    m.t.console.line_input();
    EXPECT_EQ(m.t.console.answer, "abcdefgh");
    EXPECT_EQ(m.row(6).substr(71), "? abcdefg");
    EXPECT_EQ(m.row(7).substr(0, 2), "h ");
}

}  // namespace
}  // namespace tw
