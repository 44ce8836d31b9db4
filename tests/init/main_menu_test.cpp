// TLY_INIT's later runs: the main menu, recreating files, starting TALLY.
#include <gtest/gtest.h>

#include <vector>

#include "common/files/books_lock.h"
#include "init_rig.h"
#include "support/month_fixture.h"

namespace tw {
namespace {

using test::dump_row;
using test::InitRig;
using test::RunResult;

// A payee list as TALLY writes it: a blank memo is a NUL byte.
const std::string kPayees(" 1 \r\n\"GROCER\",\"\0\"\r\n", 19);

std::string spaces(int n) {
    return std::string(n, ' ');
}

// A later run: CONTROL, the September 1988 month and the two lists TALLY
// reads are there.
struct LaterRun : InitRig {
    // Each LaterRun is a fresh machine, so a test that needs a clean start makes another one. The
    // slots and colours set here are those that the test recreating CONTROL checks afterwards;
    // change them together with it.
    LaterRun() {
        ProgramParameters p = test::default_parameters();
        p.version = "2.200";
        p.slot(1) = 1041;  // a checking account's last check
        p.slot(18) = 1;
        // 8208 in all. Recreating CONTROL must bring it back to 8192, so the extra 16 is there to
        // be lost.
        p.slot(20) = 8192 + 16;
        p.foreground = 14;
        p.background = 1;
        files.put("CONTROL", control_bytes(p));
        files.put("PAYEES", kPayees);
        files.put("SRHCODES", " 0 \r\n");
        test::install_september_1988(files);
    }
    // Puts the keys that lead to the main menu in front, so the keys of a test begin at the menu's
    // own question.
    RunResult menu(std::string_view keys) {
        return run(std::string(test::kLaterRunToMenu) + std::string(keys));
    }
};

TEST(InitMainMenu, LaterRunShowsTitleHelpScreensAndTheMenu) {
    LaterRun m;
    RunResult r = m.menu("");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    // One dump is kept for each wait for a key: three on the way and the menu as the fourth.
    // ASSERT stops the test here, since the next checks index into the list.
    ASSERT_EQ(m.screens.size(), 4u);
    EXPECT_EQ(dump_row(m.screens[1], 2),
              spaces(12) + "     This program will create eight files necessary for");
    EXPECT_EQ(dump_row(m.screens[2], 2),
              spaces(12) + "4.  A file to contain search codes and their nomenclature.");
    EXPECT_EQ(m.row(10), spaces(24) + "1 - RECREATE SELECTED FILES");
    EXPECT_EQ(m.row(11), spaces(24) + "2 - CHANGE PROGRAM PARAMETERS");
    EXPECT_EQ(m.row(12), spaces(24) + "3 - RUN TALLYWISE");
    EXPECT_EQ(m.row(13), spaces(24) + "4 - QUIT");
    EXPECT_EQ(m.row(15), spaces(28) + "SELECT  [2]?");
    // The colours of CONTROL: yellow on blue.
    EXPECT_EQ(m.terminal.screen().at(15, 29).attr, 0x1E);
    // Files put there by the constructor do not count as writes, so 0 means that the run itself
    // wrote nothing.
    EXPECT_EQ(m.files.total_writes(), 0);
}

// The menu takes one key without Enter. A key that is no choice, such as x or 0, acts like Enter
// and takes the default 2, but 5 leaves the menu standing.
TEST(InitMainMenu, RepliesAndTheDefaultSelection) {
    struct Case {
        const char* keys;
        const char* expect;  // a row that shows after the keys
    } cases[] = {
        {"x", "There are several parameters that control the execution of"},
        {"<Enter>", "There are several parameters that control the execution of"},
        {"0", "There are several parameters that control the execution of"},
        {"1", "CREATE SYSTEM FILES   (Q=QUIT)"},
        {"5", "SELECT  [2]?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        LaterRun m;
        RunResult r = m.menu(c.keys);
        EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
        EXPECT_TRUE(m.shows(c.expect));
        // The menu's row would show even if the 5 had never been read. A fifth wait, after the
        // four that lead to the menu, proves that the key was taken and the question asked again.
        if (std::string(c.keys) == "5") {
            EXPECT_EQ(m.screens.size(), 5u);
        }
    }
}

// Q, q and 4 quit from the menu itself; F5 asks its own question first, and N to that quits too.
TEST(InitMainMenu, QuitClearsTheScreenInSevenOnZero) {
    for (const char* keys : {"Q", "q", "4", "<F5>N"}) {
        SCOPED_TRACE(keys);
        LaterRun m;
        RunResult r = m.menu(keys);
        EXPECT_EQ(r.end, RunResult::End::Exited);
        EXPECT_EQ(r.exit_code, 0);
        // Rows count from 1, and row() drops trailing blanks, so an empty row compares equal to
        // "".
        for (int row = 1; row <= 25; ++row) EXPECT_EQ(m.row(row), "");
        // 0x07 is 7 on 0. CONTROL asks for 14 on 1, so a screen cleared in the program's own
        // colours would fail here.
        EXPECT_EQ(m.terminal.screen().at(1, 1).attr, 0x07);
        EXPECT_EQ(m.files.total_writes(), 0);
    }
}

TEST(InitStart, TheBooksHeldByAnotherSessionAreRefusedWithoutTouchingAnyFile) {
    LaterRun m;
    // The lock names process 77, and this makes that process a running one, so the lock counts as
    // held.
    m.processes.alive = {77};
    // The last two numbers are the day and the seconds since midnight: 66600 = 18 * 3600 + 30 *
    // 60, shown as 18:30 in the message below.
    m.files.put(kBooksLockFile, lock_bytes({"TLY_EDIT", 77, "BOOKKEEPER", 4276, 66600}));
    // A copy of all names and bytes, the lock file among them. The comparison at the end thus also
    // catches a file added, removed or rewritten, and a lock taken over.
    const auto before = m.files.contents();
    const RunResult r = m.run("x");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(m.shows("TLY_EDIT, PROCESS 77 ON BOOKKEEPER, SINCE 9/15/88 18:30"));
    EXPECT_TRUE(m.shows("FINISH THAT SESSION FIRST, THEN START TLY_INIT AGAIN"));
    EXPECT_EQ(m.files.contents(), before);
}

TEST(InitMainMenu, RunTallywiseStartsTallyOrSaysItIsMissing) {
    LaterRun m;
    RunResult r = m.menu("3");
    EXPECT_EQ(r.end, RunResult::End::StartedCompanion);
    EXPECT_EQ(r.companion, "TALLY.EXE");
    EXPECT_EQ(m.row(18), spaces(9) + "LOADING THE PROGRAM " + spaces(21) + "'TALLY.EXE' . . .");

    LaterRun missing;
    // A launcher that knows no programs, so starting TALLY.EXE fails as it does when the file is
    // not on the disk.
    missing.launcher = RecordingLauncher{};
    // The blank after the 3 answers "Press Any Key", which brings the menu back. The message is
    // gone from the screen by then and has to be looked up among the recorded screens.
    r = missing.menu("3 ");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    const int message = missing.first_wait_showing("Press Any Key");
    ASSERT_GE(message, 0);
    const std::string& s = missing.screens[message];
    EXPECT_EQ(dump_row(s, 17),
              spaces(9) + "I TRIED TO RUN 'TALLY.EXE' BUT IT IS NOT ON THIS DISK.");
    EXPECT_EQ(dump_row(s, 19),
              spaces(9) + "ALL FILES MUST BE ON THE SAME DISK DRIVE.  COPY 'TALLY.EXE'");
    EXPECT_EQ(dump_row(s, 21),
              spaces(9) + "AND 'TLY_EDIT.EXE' TO THIS DISK.  THEN START THE SYSTEM");
    EXPECT_EQ(dump_row(s, 23), spaces(9) + "BY ENTERING:     TALLY                  Press Any Key");
    // The menu again, with 4 as its default: Enter quits.
    EXPECT_EQ(missing.row(15), spaces(28) + "SELECT  [4]?");
    // A new machine, since the run on the one above has already used up its keys. Here Enter
    // follows the message and must take the new default 4, where it would have taken 2 before.
    LaterRun quits;
    quits.launcher = RecordingLauncher{};
    EXPECT_EQ(quits.menu("3 <Enter>").end, RunResult::End::Exited);
}

TEST(InitMainMenu, KeepingControlOffersTheMonthlyPairUnderItsNames) {
    // The lists TRANSCKS, TRANSDIS and TRANSOTR are not among the installed files, so they are
    // created without a question and need no key.
    LaterRun m;
    const std::string control = m.files.get("CONTROL");
    const double before = m.clock.seconds_since_midnight();
    // CONTROL: N. A09.88: Y. PAYEES and SRHCODES: Enter (no).
    RunResult r = m.menu("1NY<Enter><Enter>");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_EQ(m.row(3),
              spaces(9) + "FILE CONTROL ALREADY EXISTS.   DO YOU WANT IT DELETED  [N]? N");
    EXPECT_EQ(m.row(5),
              spaces(9) + "FILE A09.88 ALREADY EXISTS.    DO YOU WANT IT DELETED  [N]? Y");
    EXPECT_EQ(m.row(7), spaces(19) + "CREATING THE ACCOUNT FILE      'A09.88'");
    EXPECT_EQ(m.row(11), spaces(9) + "FILE PAYEES ALREADY EXISTS.    DO YOU WANT IT DELETED  [N]?");
    EXPECT_EQ(m.row(13), spaces(19) + "CREATING THE FILE              'TRANSCKS'");
    EXPECT_EQ(m.row(19), spaces(9) + "FILE SRHCODES ALREADY EXISTS.  DO YOU WANT IT DELETED  [N]?");
    EXPECT_EQ(m.row(21), spaces(44) + "PRESS ANY KEY TO CONTINUE");
    // The program pauses for three seconds on the clock before it writes the monthly pair.
    EXPECT_GE(m.clock.seconds_since_midnight() - before, 3);

    EXPECT_EQ(m.files.get("CONTROL"), control);
    // Equal bytes alone would not show a CONTROL rewritten with the same content; the count of
    // writes does.
    EXPECT_EQ(m.files.writes("CONTROL"), 0);
    EXPECT_EQ(m.files.get("A09.88"), test::new_account_file());
    // The one Y given for A09.88 covers its transaction file as well: the two are always replaced
    // together, with no second question.
    EXPECT_EQ(m.files.get("T09.88"), "0\r\n");
    // The string's length is part of the comparison, so the NUL byte of the blank memo must
    // survive too.
    EXPECT_EQ(m.files.get("PAYEES"), kPayees);
    EXPECT_EQ(m.files.get("TRANSOTR"), "0\r\n");
    EXPECT_EQ(m.files.get("SRHCODES"), " 0 \r\n");
}

TEST(InitMainMenu, ATransactionFileWithoutItsAccountFileIsReplacedOnlyOnYes) {
    for (const char* answer : {"N", "Y"}) {
        SCOPED_TRACE(answer);
        LaterRun m;
        // With the account file gone, the question about the pair names T09.88 instead, so
        // transactions left alone are not overwritten unasked.
        m.files.remove("A09.88", Where::WriteAccounts);
        const std::string transactions = m.files.get("T09.88");
        m.menu(std::string("1N") + answer + "<Enter><Enter>");
        EXPECT_EQ(
            m.row(5),
            spaces(9) + "FILE T09.88 ALREADY EXISTS.    DO YOU WANT IT DELETED  [N]? " + answer);
        // N leaves the pair as it was: no account file is made beside the old transactions. Y
        // makes both files new.
        if (*answer == 'N') {
            EXPECT_FALSE(m.files.exists("A09.88"));
            EXPECT_EQ(m.files.get("T09.88"), transactions);
        } else {
            EXPECT_EQ(m.files.get("A09.88"), test::new_account_file());
            EXPECT_EQ(m.files.get("T09.88"), "0\r\n");
        }
    }
}

// The questions come in the order CONTROL, the monthly pair, PAYEES, SRHCODES. In the last case N
// keeps PAYEES, the three missing lists are then created unasked, and Q meets the question about
// SRHCODES, so three files are written.
TEST(InitMainMenu, QAtADeleteQuestionStopsAfterThatFile) {
    struct Case {
        const char* keys;
        std::vector<std::string> written;
    } cases[] = {
        {"1Q", {}},
        {"1NQ", {}},
        // TRANSCKS is missing, but the sequence stopped at PAYEES.
        {"1NNq", {}},
        {"1NNNQ", {"TRANSCKS", "TRANSDIS", "TRANSOTR"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        LaterRun m;
        RunResult r = m.menu(c.keys);
        EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
        // The prompt's row depends on how far the sequence got, so it is found by the cursor.
        EXPECT_EQ(m.row(m.terminal.cursor_row()), spaces(44) + "PRESS ANY KEY TO CONTINUE");
        // The total also catches a file written twice or one that is not in the list.
        EXPECT_EQ(m.files.total_writes(), static_cast<int>(c.written.size()));
        for (const std::string& name : c.written) EXPECT_EQ(m.files.get(name), "0\r\n");
    }
    // After the key, the main menu.
    LaterRun m;
    m.menu("1Q ");
    EXPECT_EQ(m.row(15), spaces(28) + "SELECT  [2]?");
}

TEST(InitMainMenu, RecreatingControlResetsItsSettingsAndKeepsTheRest) {
    LaterRun m;
    // Y to CONTROL, month 10, year 88, the path kept; then Enter to the
    // questions about PAYEES and SRHCODES.
    m.menu("1Y1088<Enter><Enter><Enter><Enter>");
    // Slot 1, the last check number, and the colours are carried over. Slot 18 goes from 1 to 0
    // and slot 20 from 8208 to 8192.
    ProgramParameters p = parse_control(m.files.get("CONTROL"));
    EXPECT_EQ(p.account_file, "A10.88");
    EXPECT_EQ(p.transaction_file, "T10.88");
    EXPECT_EQ(p.slot(1), 1041);
    EXPECT_EQ(p.slot(18), 0);
    EXPECT_EQ(p.slot(20), 8192);
    EXPECT_EQ(p.slot(24), 1);
    EXPECT_EQ(p.foreground, 14);
    EXPECT_EQ(p.background, 1);
    // The first line of CONTROL is 49 bytes with its CR LF. Comparing it raw pins the quotes and
    // commas, which reading the file back through parse_control would not show.
    EXPECT_EQ(m.files.get("CONTROL").substr(0, 49),
              "\"Version \",\"2.200\",\"\",40,\"A10.88\",\"T10.88\",14,1\r\n");
    EXPECT_EQ(m.files.get("A10.88"), test::new_account_file());
    EXPECT_EQ(m.files.get("T10.88"), "0\r\n");
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// A screen without colours (NO_COLOR) shows TLY_INIT in 7 on 0 whatever
// CONTROL says.
TEST(InitMainMenu, ColoursOfControlUnlessTheScreenHasNone) {
    for (const bool monochrome : {false, true}) {
        SCOPED_TRACE(monochrome);
        test::InitRig m;
        ProgramParameters p = test::default_parameters();
        p.foreground = 14;
        p.background = 1;
        m.install_control(p);
        m.terminal.monochrome_screen = monochrome;
        // No keys: the run stops at its first wait, on the title screen.
        m.run("");
        // Makes sure that the cell whose colour is checked next belongs to the title and is not a
        // blank.
        EXPECT_EQ(m.terminal.text_at(14, 27, 25), "SYSTEM INITIALIZATION AND");
        EXPECT_EQ(m.terminal.screen().at(14, 27).attr, monochrome ? 0x07 : 0x1E);
    }
}

}  // namespace
}  // namespace tw
