#include "tally/months/exit_modes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files/account.h"
#include "support/accounting_rig.h"

namespace tw {
namespace {

using test::dump_row;
using test::row_of;
using test::RunResult;

// The rig with what TALLY held at each key wait.
struct ExitRig : test::AccountingRig {
    struct Held {
        std::string answer;
        Page cells;
        std::array<bool, 10> enabled{};
    };
    std::vector<Held> held;
    ExitRig() {
        on_wait = [this](const HeadlessTerminal& h) {
            Held w{t.console.answer, h.screen().cells(), {}};
            for (int n = 1; n <= 10; ++n) w.enabled[n - 1] = t.console.fkeys.enabled(n);
            held.push_back(std::move(w));
        };
    }
    // EDATA220 records first to last as the help texts show them.
    std::string record(int n) const {
        const std::string all = test::source_file("resources/EDATA220");
        return all.substr(static_cast<std::size_t>(n - 1) * 80, 70);
    }
};

const std::string kChoiceRows[3] = {
    row_of({{15, "ENTER 'D' TO JUMP TO DOS AND LEAVE TALLYWISE RESIDENT"}}),
    row_of({{15, "ENTER 'Q' TO QUIT WITHOUT SAVING DATA"}}),
    row_of({{15, "ENTER 'R' TO RETURN TO TALLYWISE  [R]? "}}),
};

TEST(ExitModes, ChoicesWithAllFunctionKeysOff) {
    // The choices, and the same screen again after keys that are no
    // choice: each beeps and the key is read again at row 10.
    for (const char* keys : {"<F5>", "<F5>x", "<F5>7%"}) {
        ExitRig m;
        m.run(keys, " ");
        SCOPED_TRACE(keys);
        const std::string& s = m.screens.back();
        for (int r = 1; r <= 25; ++r) {
            std::string expected(80, ' ');
            if (r == 6) expected = kChoiceRows[0];
            if (r == 8) expected = kChoiceRows[1];
            if (r == 10) expected = kChoiceRows[2];
            EXPECT_EQ(dump_row(s, r), expected) << "row " << r;
        }
        EXPECT_EQ(m.terminal.cursor_row(), 10);
        EXPECT_EQ(m.terminal.cursor_col(), 54);
        EXPECT_EQ(m.terminal.beeps(), static_cast<int>(std::string(keys).size()) - 4);
        for (int n = 1; n <= 10; ++n) EXPECT_FALSE(m.held.back().enabled[n - 1]) << "F" << n;
        EXPECT_EQ(m.shell.runs(), 0);
    }
}

TEST(ExitModes, QuitEndsWithoutWritingAnything) {
    struct Case {
        const char* menu_keys;
        const char* keys;
    };
    const Case cases[] = {
        {" ", "<F5>Q"},            // main menu
        {" 1", "<F5>q"},           // the month question
        {" 1<Enter>", "N<F5>Q"},   // accounting screen after a change
        {" 1<Enter>", "NM<F5>Q"},  // the month close question
    };
    for (const Case& c : cases) {
        ExitRig m;
        const RunResult& r = m.run(c.keys, c.menu_keys);
        EXPECT_EQ(r.end, RunResult::End::Exited) << c.keys;
        EXPECT_EQ(r.exit_code, 0) << c.keys;
        EXPECT_EQ(m.files.total_writes(), 0) << c.keys;
        EXPECT_EQ(m.terminal.text_at(10, 17, 45), "     M A K E   I T   A   G O O D   D A Y     ");
        EXPECT_EQ(m.shell.runs(), 0);
    }
}

TEST(ExitModes, ReturnGoesOnWithTheTypedCharacters) {
    struct Case {
        const char* keys;
        std::size_t keys_at_choice;
        int beeps;
    };
    // "1" typed at the month number, then F5 and the way back, then "2".
    const Case cases[] = {
        {"R", 1, 0}, {"r", 1, 0}, {"<Enter>", 1, 0}, {"x<Enter>", 2, 1}, {"7%R", 3, 2},
    };
    for (const Case& c : cases) {
        ExitRig m;
        m.run(std::string("1<F5>") + c.keys + "2", " 1N");
        SCOPED_TRACE(c.keys);
        const int typed = m.first_wait_showing("ENTER THE  MONTH NUMBER  [8]? 1");
        ASSERT_GE(typed, 0);
        const auto before = static_cast<std::size_t>(typed);
        // F5 read at `before`, the case's keys at the choice, then the
        // month number's input again.
        const std::size_t after = before + 1 + c.keys_at_choice;
        ASSERT_LT(after, m.held.size());
        EXPECT_EQ(m.held[after].cells, m.held[before].cells);
        EXPECT_EQ(m.held[after].answer, "1");
        EXPECT_TRUE(m.held[after].enabled[4]);
        EXPECT_EQ(m.terminal.beeps(), c.beeps);
        // "2" ended the answer "12": December, so the year before.
        EXPECT_EQ(m.screens.back().find(kChoiceRows[0]), std::string::npos);
        EXPECT_TRUE(m.ever_shown("ENTER THE  YEAR  [1987]? "));
        EXPECT_EQ(m.t.loaded_month, 9);  // not taken before the year
        EXPECT_EQ(m.files.total_writes(), 0);
    }
}

TEST(ExitModes, ShellWithTheMonthSavedAndTheDirectoryRestored) {
    for (const char* choice : {"D", "d", "S", "s"}) {
        ExitRig m;
        m.files.directories.insert("/HOME/USER");
        std::string during;
        int suspended = -1;
        int resumed = -1;
        int saved_names = -1;
        m.shell.during_run = [&] {
            during = m.terminal.dump();
            suspended = m.terminal.suspends();
            resumed = m.terminal.resumes();
            saved_names = static_cast<int>(m.logged.written.size());
            // The user goes elsewhere in the shell.
            m.files.change_directory("/HOME/USER");
        };
        m.run(std::string("N<F5>") + choice);
        SCOPED_TRACE(choice);
        EXPECT_EQ(m.shell.runs(), 1);
        // The terminal is handed to the shell and taken back afterwards.
        EXPECT_EQ(suspended, 1);
        EXPECT_EQ(resumed, 0);
        EXPECT_EQ(m.terminal.resumes(), 1);
        // Saved before the shell started, and the flags cleared.
        EXPECT_EQ(saved_names, 3);
        EXPECT_EQ(m.logged.written, (std::vector<std::string>{"CONTROL", "A09.88", "T09.88"}));
        EXPECT_EQ(read_accounts(m.files.get("A09.88"), "A09.88").at(1).name, "WALLET");
        EXPECT_FALSE(m.t.changed);
        // The instructions at row 5, column 9, the cursor at row 17.
        for (int n = 66; n <= 72; ++n)
            EXPECT_EQ(dump_row(during, 5 + n - 66), row_of({{9, m.record(n)}})) << n;
        EXPECT_EQ(dump_row(during, 12), std::string(80, ' '));
        EXPECT_EQ(m.files.current_directory(), "/");
        // Back at the command prompt as it was before F5.
        const int f5 = m.first_wait_showing(kChoiceRows[0]);
        ASSERT_GE(f5, 1);
        EXPECT_EQ(m.held.back().cells, m.held[static_cast<std::size_t>(f5 - 1)].cells);
        EXPECT_EQ(m.terminal.cursor_row(), 12);
        EXPECT_EQ(m.terminal.cursor_col(), 35);
    }
}

TEST(ExitModes, WLeavesWithoutRestoringTheDirectory) {
    ExitRig m;
    m.files.directories.insert("/HOME/USER");
    std::string during;
    m.shell.during_run = [&] {
        during = m.terminal.dump();
        m.files.change_directory("/HOME/USER");
    };
    m.run("<F5>w", " ");
    EXPECT_EQ(m.shell.runs(), 1);
    // Records 73 to 82 in the place of 66 to 72.
    for (int n = 73; n <= 82; ++n)
        EXPECT_EQ(dump_row(during, 5 + n - 73), row_of({{9, m.record(n)}})) << n;
    EXPECT_EQ(m.files.current_directory(), "/HOME/USER");
    // From the main menu nothing is saved.
    EXPECT_EQ(m.files.total_writes(), 0);
    EXPECT_EQ(m.terminal.text_at(7, 27, 14), "1 - ACCOUNTING");
}

TEST(ExitModes, SystemFailuresAroundTheShellAreShownAndTallyGoesOn) {
    struct Case {
        const char* what;
        std::function<void(ExitRig&)> during;
    };
    const Case cases[] = {
        {"no shell could be started",
         [](ExitRig&) { throw ProgramFailure(FailureKind::Other, Where::Shell, "no fork"); }},
        {"the directory is gone",
         [](ExitRig& m) {
             m.files.directories.insert("/HOME/USER");
             m.files.change_directory("/HOME/USER");
             m.files.directories.erase("/");
         }},
    };
    for (const Case& c : cases) {
        ExitRig m;
        m.shell.during_run = [&] { c.during(m); };
        const RunResult& r = m.run("<F5>D<Enter>", " ");
        SCOPED_TRACE(c.what);
        EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
        const int shown = m.first_wait_showing("OTHER ERROR . . . ? 57");
        ASSERT_GE(shown, 0);
        EXPECT_NE(m.screens[static_cast<std::size_t>(shown)].find("PRESS ANY KEY TO CONTINUE"),
                  std::string::npos);
        EXPECT_EQ(m.terminal.beeps(), 1);
        // After the key: the main menu again.
        EXPECT_EQ(m.terminal.text_at(7, 27, 14), "1 - ACCOUNTING");
        EXPECT_EQ(m.terminal.cursor_row(), 18);
    }
}

}  // namespace
}  // namespace tw
