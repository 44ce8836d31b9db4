#include "tally/command_screen/accounting_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/console/headless_terminal.h"
#include "common/errors/failure.h"
#include "support/headless_machine.h"
#include "support/month_fixture.h"
#include "tally/accounting_commands.h"
#include "tally/main_menu.h"
#include "tally/screen/help_window.h"
#include "tally/screen/status_line.h"
#include "tally/startup.h"
#include "tally/tally.h"

namespace tw {
namespace {

// What the terminal showed, and what TALLY held, each time a key was about
// to be read.
struct Wait {
    Screen screen;
    int beeps = 0;
    std::string answer;
    std::array<bool, 10> enabled{};  // F1-F10
    bool enabled_key(int n) const { return enabled[static_cast<std::size_t>(n - 1)]; }
    std::string row(int r) const { return screen.row_text(r); }
};

// TALLY from its start with the September 1988 fixture month: a key leaves
// the opening notice, selection 1 and Enter keep the offered month, and
// the accounting screen reads the test's keys.
struct ScreenRig : test::HeadlessMachine {
    Tally t{machine};
    std::vector<Wait> waits;

    explicit ScreenRig(const ProgramParameters& p = test::default_parameters()) {
        install_help_texts();
        install_control(p);
        test::install_september_1988(files);
        terminal.on_key_wait = [this](const HeadlessTerminal& h) {
            Wait w{h.screen(), h.beeps(), t.console.answer, {}};
            for (int n = 1; n <= 10; ++n) w.enabled[n - 1] = t.console.fkeys.enabled(n);
            waits.push_back(std::move(w));
        };
    }

    // `menu_keys` choose the accounting selection and keep the month.
    void run(std::string_view keys, std::string_view menu_keys = " 1<Enter>") {
        terminal.type(menu_keys);
        terminal.type(keys);
        test::drive_tally(t);
    }

    // The wait at the first command prompt, and the n-th one after it.
    const Wait& at(int n) const {
        for (std::size_t i = 0; i < waits.size(); ++i) {
            if (waits[i].screen.row_text(12).find("ENTER COMMAND") != std::string::npos) {
                const std::size_t k = i + static_cast<std::size_t>(n);
                if (k >= waits.size()) throw std::out_of_range("no such key wait");
                return waits[k];
            }
        }
        throw std::out_of_range("the accounting screen was never shown");
    }
};

// An 80-column row with texts placed at columns.
std::string row_of(std::initializer_list<std::pair<int, std::string>> texts) {
    std::string row(80, ' ');
    for (const auto& [col, text] : texts)
        row.replace(static_cast<std::size_t>(col - 1), text.size(), text);
    return row;
}

const std::string kRule(80, '\xC4');
const std::string kBlankRow(80, ' ');

// The accounting screen's 13 help lines, left and right entry.
const std::pair<const char*, const char*> kHelpLines[13] = {
    {"A * DISPLAY ACCOUNTS", "O * MULTIPLE CONDITION QUERY"},
    {"B   BUDGET", "P   PRINT A CHECK"},
    {"C   CHANGE DATE", "Q   QUIT, SAVE DATA AND EXIT"},
    {"D   DELETE A TRANSACTION", "R * RETRIEVE TRANSACTIONS FOR A CODE"},
    {"E   EDIT A TRANSACTION", "S * SEARCH COMMENTS"},
    {"F * FIND ALL TRANSACTIONS FOR AN ACT", "T * DISPLAY TRANSACTIONS"},
    {"G * GET ALL TRANSACTIONS FOR AN AMOUNT", "U   UPDATE FILES (SAVE DATA)"},
    {"H * HELP, THIS INFORMATION", "V * VERIFY TOTALS"},
    {"I   INSERT TRANSACTIONS", "W   REWRITE SCREEN"},
    {"J * SEARCH BY CHECK NUMBER", "X   SAVE DATA AND EXIT"},
    {"L   LAST TRANSACTION NUMBER", "Y * SKIP LINE OR PAGE"},
    {"M   MOVE & SAVE DATA FOR A NEW PERIOD", "Z   DISPLAY STATUS DATA"},
    {"N   NAME AN ACCOUNT", "  * DIRECTED OUTPUT"},
};

// Help line n (1-13) as the window shows it: from column 2.
std::string help_row(int n) {
    return row_of({{2, kHelpLines[n - 1].first}, {42, kHelpLines[n - 1].second}});
}

const std::string kPromptRow = row_of({{20, "ENTER COMMAND? "}});
const std::string kStatusRow = row_of({{39, "September 1988 "}, {60, " 9/16/88"}});

// Checks that rows 15-23 show help lines first to first + 8.
void expect_help_window(const Wait& w, int first, const std::string& where) {
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(w.row(15 + i), help_row(first + i)) << where << ", row " << 15 + i;
    }
}

TEST(AccountingScreen, FrameRowByRow) {
    ScreenRig m;
    m.run("");
    const Wait& w = m.at(0);
    for (int r : {1, 2, 3, 4, 5, 7, 8, 9, 11, 13}) EXPECT_EQ(w.row(r), kBlankRow) << "row " << r;
    EXPECT_EQ(w.row(6), row_of({{20, "Scroll HELP Screen with FUNCTION KEYS 9 & 10"}}));
    for (int r : {10, 14, 24}) EXPECT_EQ(w.screen.row_bytes(r), kRule) << "row " << r;
    EXPECT_EQ(w.row(12), kPromptRow);
    expect_help_window(w, 1, "on entry");
    EXPECT_EQ(w.row(25), kStatusRow);
    // The answer goes after "? " at column 33; the frame is in the user's
    // colours.
    EXPECT_EQ(w.screen.row(), 12);
    EXPECT_EQ(w.screen.col(), 35);
    std::string user_colours;
    for (int c = 1; c <= 80; ++c) user_colours += "07";
    for (int r : {10, 12, 15, 25}) EXPECT_EQ(m.terminal.attributes(r), user_colours) << "row " << r;
    // F1 and F2 join the main menu's F3-F8; F9 and F10 scroll the help.
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(w.enabled_key(k)) << "F" << k;
}

TEST(AccountingScreen, HelpLinesOfTheCommandList) {
    const std::vector<std::string> lines = build_help_lines(accounting_help_entries());
    ASSERT_EQ(lines.size(), 13u);
    for (int n = 1; n <= 13; ++n) {
        EXPECT_EQ(lines[n - 1],
                  row_of({{1, kHelpLines[n - 1].first}, {41, kHelpLines[n - 1].second}}))
            << "line " << n;
    }
    // An odd count leaves the last right-hand place blank.
    EXPECT_EQ(
        build_help_lines({"ONE", "TWO", "THREE"}),
        (std::vector<std::string>{row_of({{1, "ONE"}, {41, "THREE"}}), row_of({{1, "TWO"}})}));
}

TEST(AccountingScreen, FTenScrollsToTheLastLineAndFNineBack) {
    ScreenRig m;
    m.run("<F10><F10><F10><F10><F10><F9><F9><F9><F9><F9>");
    const int expected_first[] = {1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 1};
    for (int k = 0; k <= 10; ++k) {
        const Wait& w = m.at(k);
        const std::string where = "after " + std::to_string(k) + " keys";
        expect_help_window(w, expected_first[k], where);
        EXPECT_EQ(w.screen.row_bytes(14), kRule) << where;
        EXPECT_EQ(w.screen.row_bytes(24), kRule) << where;
        EXPECT_EQ(w.row(12), kPromptRow) << where;
        EXPECT_EQ(w.screen.row(), 12) << where;
        EXPECT_EQ(w.screen.col(), 35) << where;
    }
    // With lines 5 to 13 shown the 13th is on row 23.
    EXPECT_EQ(m.at(4).row(23), row_of({{2, "N   NAME AN ACCOUNT"}, {42, "  * DIRECTED OUTPUT"}}));
}

TEST(AccountingScreen, FEightSwitchesTheStatusLineOffAndOn) {
    ScreenRig m;
    m.run("<F8><F8>");
    EXPECT_EQ(m.at(0).row(25), kStatusRow);
    EXPECT_EQ(m.at(1).row(25), kBlankRow);
    EXPECT_EQ(m.at(2).row(25), kStatusRow);
    for (int k = 0; k <= 2; ++k) {
        EXPECT_EQ(m.at(k).screen.row(), 12);
        EXPECT_EQ(m.at(k).screen.col(), 35);
        EXPECT_EQ(m.at(k).row(24), m.at(0).row(24));
    }
    EXPECT_TRUE(m.t.status_line);

    // Off, the status line stays off through a redraw of the frame.
    ScreenRig off;
    off.run("<F8>w");
    EXPECT_EQ(off.at(2).row(25), kBlankRow);
    EXPECT_EQ(off.at(2).screen.row_bytes(24), kRule);
    EXPECT_FALSE(off.t.status_line);
}

TEST(StatusLine, IndicatorPeriodAndDateWithBlanksBetween) {
    test::HeadlessMachine m;
    Tally t{m.machine};
    t.loaded_month = 12;
    t.loaded_year = 2001;
    t.working_date = 4277;
    const std::pair<char, const char*> cases[] = {
        {' ', "          "}, {'P', "TO PRINTER"}, {'F', "TO FILE   "}, {'S', "TO 123.PRN"}};
    for (const auto& [selection, indicator] : cases) {
        Screen& s = t.console.screen;
        s.put_text(25, 1, std::string(80, 'X'));
        s.locate(7, 33);
        t.output_direction = selection;
        t.status_line = false;
        refresh_status_line(t);
        EXPECT_EQ(s.row_text(25), std::string(80, 'X')) << "off: nothing drawn";
        draw_status_line(t);
        EXPECT_TRUE(t.status_line);
        EXPECT_EQ(s.row_text(25),
                  row_of({{10, indicator}, {39, "December 2001 "}, {60, " 9/16/88"}}))
            << "selection '" << selection << "'";
        toggle_status_line(t);
        EXPECT_FALSE(t.status_line);
        EXPECT_EQ(s.row_text(25), std::string(80, ' '));
        EXPECT_EQ(s.row(), 7);
        EXPECT_EQ(s.col(), 33);
    }
}

TEST(AccountingScreen, LowerCaseRunsTheCapitalsCommand) {
    ScreenRig m;
    std::string ran;
    std::vector<std::string> problems;
    for (int i = 0; i < 26; ++i) {
        m.t.commands[static_cast<std::size_t>(i)] = [&ran, &problems, i](Tally& t) {
            ran += static_cast<char>('A' + i);
            // Called at row 1 of a cleared output area.
            const Screen& s = t.console.screen;
            if (s.row() != 1 || s.col() != 1)
                problems.push_back(std::string(1, 'A' + i) + ": cursor");
            for (int r = 1; r <= 9; ++r) {
                if (s.row_text(r) != std::string(80, ' '))
                    problems.push_back(std::string(1, 'A' + i) + ": output area");
            }
        };
    }
    m.run("abcdefghijklmnoprstuvwyzTx");
    EXPECT_EQ(ran, "ABCDEFGHIJKLMNOPRSTUVWYZTX");
    EXPECT_TRUE(problems.empty()) << problems.front();
    // X went back to the main menu.
    EXPECT_EQ(m.terminal.text_at(7, 27, 14), "1 - ACCOUNTING");
}

TEST(AccountingScreen, InvalidKeysBeepOnlyWhenSlotTwentyFourIsOne) {
    for (int slot24 : {0, 1}) {
        auto p = test::default_parameters();
        p.slot(24) = static_cast<std::int16_t>(slot24);
        ScreenRig m(p);
        m.run("5,k!K");
        const int at_entry = m.at(0).beeps;
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(m.at(k).beeps - at_entry, slot24 == 1 ? k : 0)
                << "slot 24 = " << slot24 << ", key " << k;
            EXPECT_EQ(m.at(k).row(12), kPromptRow);
            EXPECT_EQ(m.at(k).screen.col(), 35);
        }
        // The output area is cleared; the frame stays.
        EXPECT_EQ(m.at(1).row(6), kBlankRow);
        expect_help_window(m.at(5), 1, "after the invalid keys");
        EXPECT_EQ(m.at(5).row(25), kStatusRow);
    }
}

TEST(AccountingScreen, FunctionKeysLeaveATypedAnswerAsItWas) {
    auto p = test::default_parameters();
    p.slot(23) = 1;  // Enter ends the command answer
    ScreenRig m(p);
    std::string answer_seen;
    m.t.commands[command_letter('T') - 1] = [&answer_seen](Tally& t) {
        answer_seen = t.console.answer;
    };
    // F6 keeps both colours with Enter, Enter.
    m.run("tz<F10><F8><F9><F8><F6><Enter><Enter><F10><Enter>", " 1<Enter><Enter>");
    const Wait& typed = m.at(2);
    EXPECT_EQ(typed.answer, "tz");
    EXPECT_EQ(typed.row(12), row_of({{20, "ENTER COMMAND? tz"}}));
    EXPECT_EQ(typed.screen.col(), 37);
    for (int k : {3, 4, 5, 6, 9, 10}) {
        const Wait& w = m.at(k);
        EXPECT_EQ(w.answer, "tz") << "wait " << k;
        EXPECT_EQ(w.row(12), typed.row(12)) << "wait " << k;
        EXPECT_EQ(w.screen.row(), 12) << "wait " << k;
        EXPECT_EQ(w.screen.col(), 37) << "wait " << k;
        EXPECT_EQ(w.screen.cursor_shape(), typed.screen.cursor_shape()) << "wait " << k;
    }
    expect_help_window(m.at(3), 2, "after F10");
    EXPECT_EQ(m.at(4).row(25), kBlankRow);
    expect_help_window(m.at(5), 1, "after F9");
    // After F6 the screen is back, and F1, F2, F9 and F10 work again.
    EXPECT_EQ(m.at(9).screen.cells(), m.at(6).screen.cells());
    for (int k : {1, 2, 9, 10}) EXPECT_TRUE(m.at(9).enabled_key(k)) << "F" << k;
    expect_help_window(m.at(10), 2, "F10 after F6");
    EXPECT_EQ(answer_seen, "tz");
}

// A listing stand-in: reports how far its output went and what it listed,
// and marks row 11 so that a redraw of rows 10 to 25 shows.
CommandRoutine listing(int lines_used, int count, double total) {
    return [=](Tally& t) {
        t.lines_used = lines_used;
        t.listed_count = count;
        t.listed_total = total;
        t.console.screen.put_text(11, 70, "MARK");
    };
}

TEST(AccountingScreen, TidyingByClassAndLinesUsed) {
    struct Case {
        char letter;
        int lines_used;
        bool pause;
        bool redraw;
        bool stopped = false;  // the user stopped the listing: skip the pause once
    };
    const Case cases[] = {
        {'T', 12, true, true},         // class 4 past the output area
        {'T', 12, false, true, true},  // stopped: redrawn without the pause
        {'T', 9, false, false},        // class 4 within it
        {'A', 17, true, true},         // class 2 past row 16
        {'A', 16, false, false},       // class 2 within it
        {'R', 10, true, true},         // R: class 3 with a pause first
        {'R', 9, false, true},         // class 3
        {'W', 2, false, true},         // class 3
        {'Z', 20, false, false},       // class 6 never redraws
        {'D', 9, false, false},        // class 1 within it clears the output area only
        {'D', 20, false, true},        // class 1 past it: redrawn without a pause
    };
    for (const Case& c : cases) {
        const std::string where =
            std::string(1, c.letter) + " with " + std::to_string(c.lines_used) + " lines";
        ScreenRig m;
        m.t.commands[command_letter(c.letter) - 1] = [&c](Tally& t) {
            listing(c.lines_used, 0, 0)(t);
            t.skip_pause = c.stopped;
        };
        m.run(std::string(1, c.letter) + (c.pause ? " " : ""));
        const Wait& after = m.at(c.pause ? 2 : 1);
        if (c.pause) {
            const Wait& paused = m.at(1);
            EXPECT_EQ(paused.screen.row_text(25).substr(39, 25), "PRESS ANY KEY TO CONTINUE")
                << where;
            EXPECT_EQ(paused.screen.row(), 25) << where;
            EXPECT_EQ(paused.screen.col(), 67) << where;  // after "? "
        }
        EXPECT_EQ(after.row(12), kPromptRow) << where;
        EXPECT_EQ(after.row(11), c.redraw ? kBlankRow : row_of({{70, "MARK"}})) << where;
        expect_help_window(after, 1, where);
        EXPECT_EQ(after.screen.row_bytes(24), kRule) << where;
        EXPECT_EQ(after.row(25), kStatusRow) << where;
        for (int k : {9, 10}) EXPECT_TRUE(after.enabled_key(k)) << where << ", F" << k;
        EXPECT_FALSE(m.t.skip_pause) << where;
    }
}

TEST(AccountingScreen, ClassFiveRedrawsTheWholeScreen) {
    ScreenRig m;
    // PRINT A CHECK (class 5), left at once: "Q" at the payee question,
    // "N" at the check question.
    m.run("pq<Enter>n");
    const Wait& after = m.waits.back();
    EXPECT_EQ(after.row(6), kBlankRow);
    EXPECT_EQ(after.screen.row_bytes(10), kRule);
    EXPECT_EQ(after.row(12), kPromptRow);
    expect_help_window(after, 1, "after P");
}

TEST(AccountingScreen, ListedCountAndTotalOnRowTwentyFive) {
    struct Case {
        int slot20;
        int lines_used;
        std::string expected_left;  // row 25, columns 1-17
    };
    const Case cases[] = {
        {8192, 12, "  12     1,234.56"},       // after the redraw
        {8192 | 4, 12, std::string(17, ' ')},  // screen totals switched off
        {8192, 5, std::string(17, ' ')},       // no redraw: the listing shows them itself
    };
    for (const Case& c : cases) {
        auto p = test::default_parameters();
        p.slot(20) = static_cast<std::int16_t>(c.slot20);
        ScreenRig m(p);
        m.t.commands[command_letter('T') - 1] = listing(c.lines_used, 12, 1234.56);
        m.run(c.lines_used > 9 ? "t " : "t");
        const Wait& after = m.at(c.lines_used > 9 ? 2 : 1);
        EXPECT_EQ(after.row(25).substr(0, 17), c.expected_left) << c.slot20 << "/" << c.lines_used;
        EXPECT_EQ(after.row(25).substr(38), kStatusRow.substr(38));
    }

    // A command that listed nothing blanks the left of row 25.
    ScreenRig m;
    m.t.commands[command_letter('Z') - 1] = [](Tally& t) {
        t.console.screen.put_text(25, 1, "LEFTOVER");
    };
    m.run("z");
    EXPECT_EQ(m.at(1).row(25), kStatusRow);

    EXPECT_EQ(listed_totals_text(0, 0), "   0         0.00");
    EXPECT_EQ(listed_totals_text(3, -45.5), "   3       -45.50");
    // A total too wide for its picture keeps the width.
    EXPECT_EQ(listed_totals_text(12345, 12345678.9), "%12345  12345678.90");
}

TEST(AccountingScreen, ListedTotalsPrintedWhenOutputGoesToThePrinter) {
    struct Case {
        char letter;
        int slot20;
        const char* printed;
    };
    const Case cases[] = {
        {'T', 8192, "  12     1,234.56\r\n"},
        {'F', 8192, "  12     1,234.56\r\n"},
        {'T', 8192 | 8, ""},  // printed totals switched off
        {'Z', 8192, ""},      // not a transaction listing
    };
    for (const Case& c : cases) {
        auto p = test::default_parameters();
        p.slot(20) = static_cast<std::int16_t>(c.slot20);
        ScreenRig m(p);
        m.t.output_direction = 'P';
        m.t.commands[command_letter(c.letter) - 1] = listing(5, 12, 1234.56);
        m.run(std::string(1, c.letter));
        EXPECT_EQ(m.printer.output(), c.printed) << c.letter << " " << c.slot20;
        // Not on the screen when the output went to the printer.
        EXPECT_EQ(m.at(1).row(25),
                  row_of({{10, "TO PRINTER"}, {39, "September 1988 "}, {60, " 9/16/88"}}));
    }
}

TEST(AccountingScreen, RewriteKeepsTheHelpRangeAndHiddenHelpStaysAway) {
    ScreenRig m;
    m.t.commands[command_letter('Z') - 1] = listing(2, 0, 0);
    // H switches the help off and on, as the help command does.
    m.t.commands[command_letter('H') - 1] = [](Tally& t) {
        t.help_window.hidden = !t.help_window.hidden;
    };
    m.run("<F10><F10>zwhz<F10>wh<F10>");
    EXPECT_EQ(m.at(3).row(11), row_of({{70, "MARK"}}));
    expect_help_window(m.at(3), 3, "Z leaves the window");
    EXPECT_EQ(m.at(4).row(11), kBlankRow);
    expect_help_window(m.at(4), 3, "W draws the same lines again");
    // Hidden: the frame is drawn without the help window, and F9 and F10
    // stay off after any command.
    for (int k : {5, 6, 7, 8}) {
        for (int r = 15; r <= 23; ++r)
            EXPECT_EQ(m.at(k).row(r), kBlankRow) << "wait " << k << " row " << r;
        EXPECT_FALSE(m.at(k).enabled_key(10)) << "wait " << k;
        EXPECT_EQ(m.at(k).screen.row_bytes(24), kRule);
    }
    expect_help_window(m.at(9), 3, "shown again");
    expect_help_window(m.at(10), 4, "F10 works again");
}

// A command that shows a list window binds F9 and F10 to the window's
// scrolling; once it is back at the prompt they scroll the help window.
TEST(AccountingScreen, FNineAndFTenScrollTheHelpAgainAfterAListWindow) {
    int list_scrolls = 0;
    auto list_window = [&list_scrolls](Tally& t) {
        FunctionKeys& keys = t.console.fkeys;
        keys.bind(10, [&list_scrolls] { ++list_scrolls; });
        keys.bind(9, [&list_scrolls] { ++list_scrolls; });
        keys.enable(9);
        keys.enable(10);
    };
    for (char letter : {'Z', 'D', 'T'}) {  // classes 6, 1 and 4 leave the frame
        ScreenRig m;
        m.t.commands[command_letter(letter) - 1] = list_window;
        m.run(std::string(1, letter) + "<F10><F10><F9>");
        expect_help_window(m.at(2), 2, std::string(1, letter) + " then F10");
        expect_help_window(m.at(4), 2, std::string(1, letter) + " then F10, F10, F9");
        EXPECT_EQ(list_scrolls, 0) << letter;
    }

    // The same when a function key's handler returns to the prompt.
    test::HeadlessMachine hm;
    Tally t{hm.machine};
    reset_help_window(t.help_window, build_help_lines(accounting_help_entries()));
    show_help_window(t);
    list_window(t);
    bind_function_keys(t);
    t.console.after_handler();
    EXPECT_TRUE(t.console.fkeys.press(10));
    EXPECT_EQ(t.help_window.first, 2);
    EXPECT_EQ(list_scrolls, 0);
    // A list window still up keeps them.
    list_window(t);
    t.console.list_window_state = 1;
    t.console.after_handler();
    EXPECT_TRUE(t.console.fkeys.press(10));
    EXPECT_EQ(t.help_window.first, 2);
    EXPECT_EQ(list_scrolls, 1);
}

TEST(AccountingScreen, EnterAloneOnlyPromptsAgain) {
    ScreenRig m;
    m.run("<Enter>");
    EXPECT_EQ(m.at(1).screen.cells(), m.at(0).screen.cells());
    EXPECT_EQ(m.at(1).beeps, m.at(0).beeps);
}

TEST(AccountingScreen, QAndXReturnToTheMenuAndTheMonthStaysInMemory) {
    ScreenRig m;
    m.run("q1<Enter>X");
    std::vector<const Wait*> menus;
    for (const Wait& w : m.waits) {
        if (w.screen.row_text(7).find("1 - ACCOUNTING") != std::string::npos &&
            w.screen.row() == 18 && w.screen.col() == 52)
            menus.push_back(&w);
    }
    // The menu at start, after Q and after X, each with F1, F2, F9 and
    // F10 off.
    ASSERT_EQ(menus.size(), 3u);
    for (const Wait* w : menus) {
        for (int k : {1, 2, 9, 10}) EXPECT_FALSE(w->enabled_key(k)) << "F" << k;
        for (int k = 3; k <= 8; ++k) EXPECT_TRUE(w->enabled_key(k)) << "F" << k;
    }
    // The second visit shows the screen afresh without reading the month
    // again.
    int screens = 0;
    for (const Wait& w : m.waits) {
        if (w.row(12) == kPromptRow && w.row(6).find("Scroll HELP") != std::string::npos) ++screens;
    }
    EXPECT_EQ(screens, 2);
    EXPECT_TRUE(m.t.files_loaded);
    EXPECT_LE(m.files.reads("A09.88"), 1);
    EXPECT_LE(m.files.reads("T09.88"), 1);
    EXPECT_FALSE(help_window_current(m.t));
    EXPECT_EQ(m.files.total_writes(), 0);
}

TEST(CommandTable, ClassesAndBuiltRoutines) {
    EXPECT_EQ(command_index_of('a'), 1);
    EXPECT_EQ(command_index_of('Z'), 26);
    for (int c : {int{'0'}, int{'@'}, int{'['}, int{'`'}, int{'{'}, 221}) {
        EXPECT_EQ(command_index_of(static_cast<unsigned char>(c)), 0) << c;
    }
    const std::string by_class[8] = {"", "DK", "A", "EHMRW", "FGJOST", "BIP", "CLNUZ", "QVXY"};
    for (int cls = 1; cls <= 7; ++cls) {
        for (char letter : by_class[cls])
            EXPECT_EQ(command_class(command_letter(letter)), cls) << letter;
    }
    const CommandTable table = accounting_commands();
    for (char letter : std::string("KQX")) EXPECT_TRUE(table[command_letter(letter) - 1]) << letter;
}

}  // namespace
}  // namespace tw
