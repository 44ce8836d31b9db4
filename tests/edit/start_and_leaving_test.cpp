// TLY_EDIT's start, the account question, saving and leaving, the exit
// menu, cancelling a checking account and the function keys.
#include <gtest/gtest.h>

#include "common/files/books_lock.h"
#include "edit_rig.h"

namespace tw {
namespace {

using test::EditRig;
using test::RunResult;

// Screen rows come back padded to 80 columns. Only spaces at the end are dropped, so a text's
// indent still counts; a blank row gives an empty string. The argument is a copy, and the caller's
// string stays as it is.
std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

TEST(EditStart, TitleAndAccountQuestion) {
    EditRig m;
    // With no keys typed the program stops at its first question, which leaves the start screen to
    // be examined.
    RunResult r = m.run("");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    // TALLYWISE in block letters and the version line, 65 wide from row 3, column 8.
    EXPECT_EQ(m.text(3, 8, 4), " ███");
    EXPECT_EQ(m.text(10, 8, 27), std::string(15, ' ') + "Version 2.20");
    EXPECT_EQ(m.text(13, 23, 35), "S E T U P   C H E C K   F O R M A T");
    EXPECT_EQ(m.text(16, 19, 42), "PRESS FUNCTION KEY 4 FOR LIST OF FUNCTIONS");
    EXPECT_EQ(trimmed(m.row(18)),
              std::string(18, ' ') + "ENTER CHECKING ACCOUNT NUMBER  (61,75)  [QUIT]?");
}

TEST(EditStart, NewAccountQuitAtOnceWritesOnlyItsMark) {
    EditRig m;
    // Three answers: the account, Enter for the master menu's [QUIT], and 3 in the exit menu to
    // stop.
    RunResult r = m.run("64<Enter>3");
    EXPECT_EQ(r.end, RunResult::End::Exited);
    EXPECT_EQ(r.exit_code, 0);
    // The layout was never changed, so no layout file is made; only the account's mark in CONTROL
    // is saved.
    EXPECT_FALSE(m.files.has("CHECK64"));
    ProgramParameters expected = m.params;
    // The slot number is the account number less 60, so account 64 has slot 4 and the range 61 to
    // 75 uses slots 1 to 15.
    expected.slot(4) = 1;
    EXPECT_EQ(m.files.get("CONTROL"), control_bytes(expected));
    EXPECT_EQ(m.files.writes("CONTROL"), 1);

    // Already marked: quitting again writes nothing.
    r = m.run("64<Enter>3");
    EXPECT_EQ(r.exit_code, 0);
    // Writes are counted across both runs, so a total of 1 means that the second run added none.
    EXPECT_EQ(m.files.total_writes(), 1);
}

TEST(EditStart, WritingLinesAndExitMenu) {
    EditRig m;
    m.record_screens();
    RunResult r = m.run("64<Enter>");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    // The files are written on leaving the master menu, before the exit menu is answered; whatever
    // is chosen there, the mark is already saved.
    EXPECT_TRUE(m.shows("WRITING FILE 'CONTROL'"));
    EXPECT_TRUE(m.shows("                          1 - EDIT ANOTHER CHECK"));
    EXPECT_TRUE(m.shows("                          2 - RETURN TO THE ACCOUNTING PROGRAM"));
    EXPECT_TRUE(m.shows("                          3 - STOP THE SYSTEM"));
    EXPECT_TRUE(m.shows("                          ENTER YOUR SELECTION  [2]? "));
}

// Leaving the master menu takes its hint line away: the exit menu, printed
// below the menu, never stands over it or beside its remains.
TEST(EditLeaving, ExitMenuBelowTheMasterMenuStandsOnClearRows) {
    // With CONTROL written first, and with nothing to write.
    for (const int mark : {0, 1}) {
        EditRig m;
        m.params.slot(4) = static_cast<std::int16_t>(mark);
        m.install_control(m.params);
        RunResult r = m.run("64<Enter>");
        SCOPED_TRACE(mark);
        EXPECT_EQ(m.shows("WRITING FILE 'CONTROL'"), mark == 0);
        EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
        EXPECT_FALSE(m.shows("PRESS FUNCTION KEY 4"));
        int menu_rows = 0;
        for (int row = 1; row <= 25; ++row) {
            for (const char* line :
                 {"1 - EDIT ANOTHER CHECK", "2 - RETURN TO THE ACCOUNTING PROGRAM",
                  "3 - STOP THE SYSTEM"}) {
                if (m.row(row).find(line) == std::string::npos) continue;
                EXPECT_EQ(m.row(row), std::string(26, ' ') + line +
                                          std::string(54 - std::string(line).size(), ' '));
                ++menu_rows;
            }
        }
        EXPECT_EQ(menu_rows, 3);
        EXPECT_EQ(m.text(25, 27, 27), "ENTER YOUR SELECTION  [2]? ");
    }
}

TEST(EditStart, LetterAtTheAccountQuestionLeavesForTally) {
    EditRig m;
    // A letter quits the account question like an empty answer, and the second Enter takes the
    // exit menu's default, 2, which starts TALLY.EXE. No account was chosen, so no mark is
    // written.
    RunResult r = m.run("Q<Enter><Enter>");
    EXPECT_EQ(r.end, RunResult::End::StartedCompanion);
    EXPECT_EQ(r.companion, "TALLY.EXE");
    EXPECT_TRUE(m.shows("LOADING THE PROGRAM `TALLY'  .  .  ."));
    EXPECT_EQ(m.files.total_writes(), 0);
}

TEST(EditStart, AccountOutsideTheBankAccountsAskedAgain) {
    EditRig m;
    // 60 is one below the range. It is refused as soon as its second digit is typed, and the
    // question is put again with an empty reply.
    RunResult r = m.run("60");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_EQ(trimmed(m.row(18)),
              std::string(18, ' ') + "ENTER CHECKING ACCOUNT NUMBER  (61,75)  [QUIT]?");
}

TEST(EditStart, TallyMissingEndsTheProgram) {
    EditRig m;
    // The new launcher knows no programs, so starting TALLY.EXE fails. The final "x" answers the
    // key wait that follows the messages.
    m.launcher = RecordingLauncher{};
    RunResult r = m.run("61<Enter>2x");
    EXPECT_EQ(r.end, RunResult::End::Exited);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(m.shows("                          DID NOT FIND TALLY.EXE"));
    EXPECT_TRUE(m.shows("PROGRAM TERMINATING"));
    // The failure comes after the save, so the mark stays in CONTROL although the program ends
    // with status 1.
    EXPECT_TRUE(m.shows(std::string(34, ' ') + "PRESS ANY KEY TO CONTINUE? "));
    // The mark was written before.
    EXPECT_EQ(parse_control(m.files.get("CONTROL"), -1).slot(1), 1);
}

TEST(EditStart, MissingControlEndsAfterAKey) {
    // The plain machine is used because it starts without files, while the rig comes with a
    // CONTROL file.
    test::HeadlessMachine m;
    m.terminal.type("x");
    RunResult r = test::run_edit_headless(m.machine);
    EXPECT_EQ(r.exit_code, 1);
    const std::string screen = m.terminal.dump();
    EXPECT_NE(screen.find("FILE 'CONTROL' IS MISSING"), std::string::npos);
    EXPECT_NE(screen.find("PROGRAM TERMINATING"), std::string::npos);
    // A missing CONTROL is told in words of its own, without the error number that a printer
    // failure shows.
    EXPECT_EQ(screen.find("ERROR"), std::string::npos);
    EXPECT_EQ(m.files.total_writes(), 0);
}

TEST(EditStart, OldFormControlWrittenBackWithItsThirtyParameters) {
    EditRig m;
    // Slot 3 is 0 (not a checking account), slot 22 is 0.
    auto control = [](int slot3, int slot22) {
        std::string s;
        // Each slot holds its own number plus 100, slot 5 for instance 105, so a value that moved
        // to another slot on the way would be noticed.
        for (int n = 1; n <= 30; ++n)
            s += std::to_string(n == 3 ? slot3 : n == 22 ? slot22 : n + 100) + "\r\n";
        return s;
    };
    m.files.put("CONTROL", "\"A09.88\",\"T09.88\",7,1\r\n" + control(0, 0));
    RunResult r = m.run("63<Enter>3");
    EXPECT_EQ(r.exit_code, 0);
    // The old four-item heading is kept behind a new beginning that holds the version and the
    // count of 30. Slot 3 becomes 1 as the mark of account 63, and the 0 in slot 22 comes back as
    // 124; the other 28 values return unchanged.
    EXPECT_EQ(m.files.get("CONTROL"),
              "\"Version \",\"2.20\",\"\",30,\"A09.88\",\"T09.88\",7,1\r\n" + control(1, 124));
}

TEST(EditStart, VersionAnswerShowsTheVersionLine) {
    EditRig m;
    // The two characters are typed as the answer to the account question, and the program shows
    // its version before treating them as a reply.
    RunResult r = m.run("^!");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_TRUE(m.shows(std::string(34, ' ') + "VERSION 2.20"));
    // Taken as a blank, whose value 0 quits.
    EXPECT_TRUE(m.shows("ENTER YOUR SELECTION  [2]? "));
}

TEST(EditLeaving, ChangedAccountNumberSavesUnderTheNewNumberOnly) {
    EditRig m;
    CheckLayout l = test::example_layout(62);
    m.put_layout(l);
    const std::string check62 = m.files.get("CHECK62");
    // 17 is neither 0 nor the 1 that a new mark gets, so the check at the end can tell a slot left
    // alone from one marked again.
    m.params.slot(2) = 17;
    m.install_control(m.params);
    // F6 is pressed in the master menu: 66 is the new number, "x" answers the key wait, and the
    // layout is then saved on quitting, though nothing else in it was changed.
    RunResult r = m.run("62<F6>66x<Enter>3");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(m.files.get("CHECK62"), check62);
    EXPECT_EQ(m.files.writes("CHECK62"), 0);
    // The account number is the only field in which the new file may differ from the old layout.
    l.account = 66;
    EXPECT_EQ(m.files.get("CHECK66"), check_layout_bytes(l));
    const ProgramParameters p = parse_control(m.files.get("CONTROL"), -1);
    EXPECT_EQ(p.slot(2), 17);
    EXPECT_EQ(p.slot(6), 1);
}

// Before an account is chosen there is no layout to move: F6 there and
// quitting at the account question leave every file as it was.
TEST(EditLeaving, F6AtTheAccountQuestionWritesNoLayout) {
    EditRig m;
    m.put_layout(test::example_layout(62));
    const std::string check62 = m.files.get("CHECK62");
    m.put_layout(test::example_layout(63));
    const std::string check63 = m.files.get("CHECK63");
    // F6 is used twice, with the numbers of two existing layouts, so that loading one and saving
    // it under the other's number would show as a changed file.
    RunResult r = m.run("<F6>62x<F6>63x<Enter>3");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(m.files.get("CHECK62"), check62);
    EXPECT_EQ(m.files.get("CHECK63"), check63);
    EXPECT_EQ(m.files.total_writes(), 0);
    // An account chosen afterwards is the one worked on.
    r = m.run("<F6>62x61<Enter>3");
    EXPECT_EQ(m.files.get("CHECK62"), check62);
    EXPECT_FALSE(m.files.has("CHECK61"));
    EXPECT_EQ(parse_control(m.files.get("CONTROL"), -1).slot(1), 1);
    EXPECT_EQ(parse_control(m.files.get("CONTROL"), -1).slot(2), 0);
}

TEST(EditLeaving, F6ScreenAndTheNewNumberOnThePrinterParameters) {
    EditRig m;
    RunResult r = m.run("623<F6>");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_TRUE(m.shows("           ACCOUNT NUMBER 62.  THIS FUNCTION DOES NOT LOAD OR SAVE"));
    EXPECT_TRUE(m.shows("                     ENTER CHECKING ACCOUNT NUMBER  (61,75)? "));
    // After the number and a key the screen is drawn again with 70 in its heading, without a
    // return to the master menu.
    r = m.run("623<F6>70x");
    EXPECT_EQ(m.text(5, 19, 41), "PRINTER PARAMETERS FOR ACCOUNT NUMBER 70 ");
    // Back in the selection that F6 interrupted.
    EXPECT_TRUE(m.shows("SELECT TO CHANGE  [QUIT]? "));
}

TEST(EditStart, TheBooksHeldByAnotherSessionAreRefusedAndTallysLockIsTakenOver) {
    // Another session: its lock stays, no file is touched.
    EditRig refused;
    refused.processes.alive = {77};
    refused.files.put(kBooksLockFile, lock_bytes({"TALLY", 77, "BOOKKEEPER", 4276, 66600}));
    const auto before = refused.files.contents();
    RunResult r = refused.run("x");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(refused.shows("THE BOOKS IN THIS DIRECTORY ARE IN USE BY"));
    EXPECT_TRUE(refused.shows("TALLY, PROCESS 77 ON BOOKKEEPER, SINCE 9/15/88 18:30"));
    EXPECT_TRUE(refused.shows("FINISH THAT SESSION FIRST, THEN START TLY_EDIT AGAIN"));
    EXPECT_EQ(refused.files.contents(), before);

    // TALLY that started TLY_EDIT in its place (the same process): taken
    // over without a word, and given back when TLY_EDIT ends.
    EditRig m;
    m.files.put(kBooksLockFile, lock_bytes({"TALLY", m.processes.id, "BOOKKEEPER", 4276, 66600}));
    std::string held;
    m.terminal.on_key_wait = [&](const HeadlessTerminal&) {
        if (held.empty()) held = m.files.get(kBooksLockFile);
    };
    r = m.run("64343<Enter><F5>Y3");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_FALSE(m.shows("THE BOOKS"));
    EXPECT_EQ(parse_lock(held)->program, "TLY_EDIT");
    EXPECT_FALSE(m.files.has(kBooksLockFile));
}

TEST(EditLeaving, QuitWithoutSavingWritesNothing) {
    EditRig m;
    // The height is changed first so that there is something to lose. After Y the exit menu
    // follows directly, and neither the layout nor the account's mark is written.
    RunResult r = m.run("64343<Enter><F5>Y3");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(m.files.total_writes(), 0);
    // Any other answer goes on where F5 was pressed.
    r = m.run("643<F5>N");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_TRUE(m.shows("SELECT TO CHANGE  [QUIT]? "));
}

TEST(EditLeaving, FunctionKeyListAndBack) {
    EditRig m;
    m.record_screens();
    // F4 covers the master menu with its list, and any key brings the menu back; the whole
    // exchange leaves the pending selection unanswered.
    RunResult r = m.run("61<F4>x");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_TRUE(m.showed("                        FUNCTION KEY ASSIGNMENTS"));
    EXPECT_TRUE(m.showed("                   10 - SCROLL PAYEES UP"));
    EXPECT_TRUE(m.showed(std::string(51, ' ') + "ANY KEY TO RETURN? "));
    // The master menu as it was.
    EXPECT_EQ(m.text(6, 26, 24), "   M A S T E R   M E N U");
    EXPECT_EQ(m.text(15, 26, 22), "7 - EDIT ANOTHER CHECK");
    EXPECT_EQ(m.text(18, 26, 16), "SELECT  [QUIT]? ");
}

TEST(EditLeaving, EditAnotherCheckSavesAndStartsAgain) {
    EditRig m;
    // The height goes from a new layout's 100 to 3, and selection 7 saves it without passing
    // through the exit menu.
    RunResult r = m.run("61343<Enter><Enter>7");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_EQ(m.layout(61).check_height, 3);
    EXPECT_EQ(trimmed(m.row(18)),
              std::string(18, ' ') + "ENTER CHECKING ACCOUNT NUMBER  (61,75)  [QUIT]?");
    // Exit-menu selection 1 starts again too.
    r = m.run("62<Enter>1");
    EXPECT_EQ(trimmed(m.row(18)),
              std::string(18, ' ') + "ENTER CHECKING ACCOUNT NUMBER  (61,75)  [QUIT]?");
}

TEST(EditCancel, CurrentAccountWithItsFileDeletedStartsAgain) {
    EditRig m;
    m.put_layout(test::example_layout(63));
    // Any value other than 0 marks a checking account, so the slot need not hold 1 before it is
    // cancelled.
    m.params.slot(3) = 1044;
    m.install_control(m.params);
    m.record_screens();
    // 63 is chosen as the account and cancelled through selection 6. Enter accepts the deletion
    // and "x" answers the last key wait. With the current layout gone, the program goes to the
    // account question, not to the menu.
    RunResult r = m.run("63663<Enter>x");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_FALSE(m.files.has("CHECK63"));
    EXPECT_EQ(parse_control(m.files.get("CONTROL"), -1).slot(3), 0);
    EXPECT_TRUE(m.showed("           DO YOU WANT TO DELETE THE FILE 'CHECK63'  [Y]? "));
    EXPECT_TRUE(m.showed("           'CHECK63' DELETED.    HIT ANY KEY TO CONTINUE? "));
    EXPECT_EQ(trimmed(m.row(18)),
              std::string(18, ' ') + "ENTER CHECKING ACCOUNT NUMBER  (61,75)  [QUIT]?");
}

TEST(EditCancel, AnotherAccountWithoutAFileBackToTheMenu) {
    EditRig m;
    m.params.slot(10) = 5;
    m.install_control(m.params);
    m.record_screens();
    // Account 70 is marked but has no layout file, so accepting the deletion finds nothing to
    // delete. Its mark is cleared all the same.
    RunResult r = m.run("61670<Enter>x");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_TRUE(m.showed("           DID NOT FIND 'CHECK70'"));
    EXPECT_TRUE(m.showed("           DID NOT DELETE 'CHECK70'.    HIT ANY KEY TO CONTINUE? "));
    const ProgramParameters p = parse_control(m.files.get("CONTROL"), -1);
    EXPECT_EQ(p.slot(10), 0);
    // Account 61 is still the one being edited, and its own mark is in the saved CONTROL as well.
    EXPECT_EQ(p.slot(1), 1);
    EXPECT_EQ(m.text(18, 26, 16), "SELECT  [QUIT]? ");
}

TEST(EditCancel, KeepingTheFile) {
    EditRig m;
    m.put_layout(test::example_layout(65));
    const std::string check65 = m.files.get("CHECK65");
    m.record_screens();
    // N refuses only the deletion of the file; the script stops at the key wait that confirms it.
    m.run("61665N");
    EXPECT_EQ(m.files.get("CHECK65"), check65);
    EXPECT_TRUE(m.shows("           DID NOT DELETE 'CHECK65'.    HIT ANY KEY TO CONTINUE? "));
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

using test::EditRig;
using test::RunResult;

TEST(EditStart, LongPayeeFileCutAt300AndToldOnce) {
    EditRig m;
    m.put_payees(0);
    // The file starts with its count, and 301 is one more than the table holds. The memos are
    // empty, which keeps the text short.
    std::string bytes = " 301 \r\n";
    for (int n = 1; n <= 301; ++n) bytes += "\"P" + std::to_string(n) + "\",\"\"\r\n";
    m.files.put(kPayeesFile, bytes);
    m.record_screens();
    // The first "x" dismisses the notice at the start, before the account question.
    RunResult r = m.run("x6151<Enter>");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_TRUE(m.showed("ONLY THE FIRST 300 PAYEES OF 'PAYEES' CAN BE USED HERE"));
    EXPECT_EQ(m.text(17, 1, 7), "    1  ");
    // The window stops at payee 300.
    std::string keys = "x6151<Enter>";
    // Payee 300 reaches the last line when the window starts at 292, which takes 291 presses. The
    // four more must not move it further.
    for (int k = 0; k < 295; ++k) keys += "<F10>";
    m.run(keys);
    EXPECT_EQ(m.text(25, 1, 13), "  300    P300");
    // The shortened list stays in memory; payee 301 is still in the file.
    EXPECT_EQ(m.files.writes(kPayeesFile), 0);
}

TEST(EditStart, ADamagedPayeeFileIsReportedAndTheProgramGoesOnWithoutIt) {
    EditRig m;
    const std::string bytes = " 2 \r\n\"ACME\",\"RENT\"\r\n";
    m.files.put(kPayeesFile, bytes);
    m.record_screens();
    RunResult r = m.run("x");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    ASSERT_FALSE(m.screens.empty());
    // The report is on the first recorded screen, ahead of the title and the account question; "x"
    // answers its key wait.
    const std::string& first = m.screens.front();
    EXPECT_NE(first.find("while reading file PAYEES, line 3, item 1: the file ends too early"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("PRESS ANY KEY TO CONTINUE"), std::string::npos);
    EXPECT_EQ(trimmed(m.row(18)),
              std::string(18, ' ') + "ENTER CHECKING ACCOUNT NUMBER  (61,75)  [QUIT]?");
    EXPECT_EQ(m.files.writes(kPayeesFile), 0);
    // The damaged file is left byte for byte as it was found.
    EXPECT_EQ(m.files.get(kPayeesFile), bytes);
}

TEST(EditStart, LayoutFileNamingAnotherAccountIsThatAccountsLayout) {
    EditRig m;
    CheckLayout l = test::example_layout(62);
    // The file is named for account 61, but the layout inside carries the number 62. The number
    // inside decides.
    m.files.put("CHECK61", check_layout_bytes(l));
    // Account 61 is asked for and the height set to 45; the Enters then lead out through both
    // menus, which saves the layout.
    RunResult r = m.run("613445<Enter><Enter><Enter>3");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(m.layout(62).check_height, 45);
    // CHECK61 keeps the height of 3 it was put there with: the save went to CHECK62.
    EXPECT_EQ(m.layout(61).check_height, 3);
    const ProgramParameters p = parse_control(m.files.get("CONTROL"), -1);
    EXPECT_EQ(p.slot(2), 1);
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// A screen without colours (NO_COLOR) shows TLY_EDIT in 7 on 0 whatever
// CONTROL says.
TEST(EditStart, ColoursOfControlUnlessTheScreenHasNone) {
    for (const bool monochrome : {false, true}) {
        SCOPED_TRACE(monochrome);
        test::EditRig m;
        m.params.foreground = 14;
        m.params.background = 1;
        m.install_control(m.params);
        m.terminal.monochrome_screen = monochrome;
        m.run("");
        EXPECT_EQ(m.text(13, 23, 9), "S E T U P");
        EXPECT_EQ(m.terminal.screen().at(13, 23).attr, monochrome ? 0x07 : 0x1E);
    }
}

}  // namespace
}  // namespace tw
