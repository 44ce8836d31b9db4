/*
 * Runs the whole program without a real terminal, from start-up through the opening notice to the
 * main menu, and checks the screen, the exit and what was written to CONTROL. The keys are queued
 * before the run, which ends when the program exits, starts a companion program or wants a key
 * that is not there. In that last case the screen stays as it was and can be examined. A run that
 * is to reach the menu begins with a key that leaves the notice.
 */
#include <gtest/gtest.h>

#include "common/files/program_parameters.h"
#include "support/headless_machine.h"

namespace tw {
namespace {

using test::HeadlessMachine;
using test::RunResult;

// Installs what start-up needs, the help texts and a CONTROL file. Tests in which one of them is
// missing build on HeadlessMachine directly.
struct TallyRig : HeadlessMachine {
    TallyRig() {
        install_help_texts();
        install_control(test::default_parameters());
    }
    // The keys must be queued before the start, since the run does not return to the test for
    // more. A second call starts the program from the beginning.
    RunResult run(std::string_view keys) {
        terminal.type(keys);
        return test::run_tally_headless(*this);
    }
    std::string row(int r) { return terminal.row(r); }
};

// Drops blanks at the end only, so leading blanks still fix the column in a comparison.
std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

TEST(TallyStartup, MissingControlEndsAfterAKeyWithoutSaveQuestion) {
    HeadlessMachine m;
    m.install_help_texts();
    m.terminal.type("x");
    RunResult r = test::run_tally_headless(m);
    EXPECT_EQ(r.end, RunResult::End::Exited);
    EXPECT_EQ(r.exit_code, 1);
    std::string screen = m.terminal.dump();
    EXPECT_NE(screen.find("FILE 'CONTROL' IS MISSING"), std::string::npos);
    EXPECT_NE(screen.find("PROGRAM TERMINATING"), std::string::npos);
    EXPECT_NE(screen.find("PRESS ANY KEY TO CONTINUE"), std::string::npos);
    EXPECT_EQ(screen.find("DO YOU WANT TO SAVE"), std::string::npos);
    // One key suffices to end the program: after the pause there is no further question.
    EXPECT_EQ(m.terminal.keys_read(), 1);
    EXPECT_EQ(m.files.total_writes(), 0);
}

TEST(TallyStartup, OpeningNoticeThenMenu) {
    TallyRig m;
    RunResult r = m.run("");
    // No key was typed, so the run stops at the notice and leaves it on the screen.
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    // The notice: a red-on-blue double frame, texts from EDATA220.
    EXPECT_EQ(
        m.row(1), "╔" + [] {
            // The frame character takes several bytes in this source, so the row is built by
            // appending strings; the count constructor of std::string repeats a single char.
            std::string s;
            for (int i = 0; i < 78; ++i) s += "═";
            return s;
        }() + "╗");
    // In a text attribute the high digit is the background and the low digit the foreground: 0x14
    // is red on blue, 0x1E yellow on blue and 0x1F bright white on blue.
    EXPECT_EQ(m.terminal.screen().at(1, 1).attr, 0x14);
    EXPECT_NE(m.row(2).find("T A L L Y W I S E"), std::string::npos);
    EXPECT_EQ(m.terminal.screen().at(2, 8).attr, 0x1E);
    EXPECT_EQ(m.terminal.screen().at(5, 8).attr, 0x1F);
    EXPECT_EQ(m.terminal.text_at(24, 5, 74), "      Press any key ..." + std::string(51, ' '));
    EXPECT_EQ(m.terminal.cursor_row(), 24);
    // The text begins in column 5 with six blanks and 17 characters, 23 in all, so the cursor
    // stands right behind it in column 5 + 23 = 28.
    EXPECT_EQ(m.terminal.cursor_col(), 28);
}

TEST(TallyStartup, MissingHelpTextsAreFatal) {
    HeadlessMachine m;
    m.install_control(test::default_parameters());
    m.terminal.type("x");
    RunResult r = test::run_tally_headless(m);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(m.terminal.text_at(12, 1, 27), "FILE 'EDATA220' IS MISSING ");
}

TEST(TallyStartup, HelpTextsFoundNextToThePrograms) {
    HeadlessMachine m;
    m.install_control(test::default_parameters());
    // The file is absent from the working directory and present only in the program directory, so
    // reaching the notice proves the second place is searched.
    m.files.put("/opt/tallywise/EDATA220", test::source_file("resources/EDATA220"));
    RunResult r = test::run_tally_headless(m);
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_NE(m.terminal.row(2).find("T A L L Y W I S E"), std::string::npos);
}

TEST(TallyMainMenu, RowsAndPrompt) {
    TallyRig m;
    m.run(" ");
    const char* expected[] = {
        "",
        "",
        "",
        "                    PRESS FUNCTION KEY 4 FOR LIST OF FUNCTIONS",
        "",
        "",
        "                          1 - ACCOUNTING",
        "                          2 - EDIT CHECK PAYEES",
        "                          3 - EDIT STANDARD TRANSACTIONS",
        "                          4 - SEARCH THROUGH MANY MONTHS",
        "                          5 - CHECKBOOK ANALYSIS",
        "                          6 - SETUP CHECK FORMAT",
        "                          7 - DELETE DIRECTED FILES",
        "                          8 - EDIT SEARCH CODES",
        "",
        "                          I - INITIALIZATION PARAMETERS",
        "",
        "                          ENTER SELECTION  [QUIT]?",
        "",
        "",
        "",
        "",
        "",
        "",
        "                                                        FREE SPACE = 345678",
    };
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(trimmed(m.row(r)), expected[r - 1]) << "row " << r;
    EXPECT_EQ(m.terminal.cursor_row(), 18);
    // The prompt fills columns 27 to 50, a blank follows, and the answer is typed in column 52.
    // Trimming removed that blank from the row compared above.
    EXPECT_EQ(m.terminal.cursor_col(), 52);
    EXPECT_EQ(m.terminal.screen().at(7, 27).attr, 0x07);
}

TEST(TallyMainMenu, EnterQuitsWithTheClosingMessage) {
    TallyRig m;
    // Enter takes the answer in brackets, QUIT. As nothing was changed, the program leaves without
    // writing a file.
    RunResult r = m.run(" <Enter>");
    EXPECT_EQ(r.end, RunResult::End::Exited);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(m.terminal.text_at(10, 17, 45), "     M A K E   I T   A   G O O D   D A Y     ");
    EXPECT_EQ(m.files.total_writes(), 0);
}

TEST(TallyMainMenu, QuitWithoutClosingMessageWhenSlotSixteenIsOne) {
    TallyRig m;
    auto p = test::default_parameters();
    p.slot(16) = 1;
    // Replaces the CONTROL file that the rig's constructor installed; this has to happen before
    // the run, which reads it at start-up.
    m.install_control(p);
    RunResult r = m.run(" q");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(m.row(10), std::string(80, ' '));
}

TEST(TallyMainMenu, ZeroAndLettersRepromptNineRedraws) {
    TallyRig m;
    int redraws = 0;
    // Counts the waits at an empty selection prompt with the menu on the screen, whether or not
    // the menu was drawn anew. The notice waits on row 24 and is not counted.
    m.terminal.on_key_wait = [&](const HeadlessTerminal& t) {
        if (t.cursor_row() == 18 && t.text_at(7, 27, 14) == "1 - ACCOUNTING" &&
            t.text_at(18, 52, 2) == "  ")
            ++redraws;
    };
    RunResult r = m.run(" 0x9");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    // "0" and "x" only prompt again (the old answer blanked each time); "9"
    // draws the menu again.
    EXPECT_EQ(redraws, 4);
    EXPECT_EQ(m.terminal.text_at(18, 50, 4), "?   ");
}

TEST(TallyMainMenu, CompanionsMissingOrStarted) {
    TallyRig m;
    RunResult r = m.run(" 6");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_EQ(trimmed(m.row(20)), "                               SETUP CHECK FORMAT");
    EXPECT_EQ(trimmed(m.row(22)), "'TLY_EDIT.EXE' IS MISSING");
    EXPECT_EQ(m.terminal.text_at(25, 40, 25), "PRESS ANY KEY TO CONTINUE");

    TallyRig m2;
    r = m2.run(" I");
    EXPECT_EQ(trimmed(m2.row(19)), "'TLY_INIT.EXE' IS MISSING");
    m2.terminal.type("x");
    r = test::run_tally_headless(m2);  // a fresh run: start-up again
    (void)r;

    TallyRig m3;
    // With the program installed, the same key ends the run with the companion's name as the
    // result, and the loading message is left on the screen.
    m3.launcher.install("TLY_INIT.EXE");
    r = m3.run(" I");
    EXPECT_EQ(r.end, RunResult::End::StartedCompanion);
    EXPECT_EQ(r.companion, "TLY_INIT.EXE");
    EXPECT_EQ(trimmed(m3.row(20)), "         LOADING THE PROGRAM 'TLY_INIT.EXE' . . .");
}

TEST(TallyMainMenu, MissingCompanionMessageIsErasedAfterTheKey) {
    TallyRig m;
    // The x answers the pause under the message and does not count as a selection.
    m.run(" 6x");
    // Back at the menu, drawn again.
    EXPECT_EQ(trimmed(m.row(22)), "");
    EXPECT_EQ(m.terminal.text_at(7, 27, 14), "1 - ACCOUNTING");
}

TEST(TallyMainMenu, MaintenanceTogglesWriteControl) {
    struct Case {
        int code;
        const char* shown;
        int slot;
        int value;  // slot value afterwards; -1 when CONTROL is not written
    } cases[] = {
        {221, "ACTIVATE SCREEN BLANK", 18, -1},  // see below: flips 0 -> 1
        {222, "CANCEL END MESSAGE", 16, 1},
        {229, "CANCEL AUTO RETURN", 23, 1},
        {230, "ACTIVATE COMMAND BEEP", 24, 1},
        {231, "CANCEL PRINT TOTAL", 20, 8192 + 8},
        {232, "FREE FORM TRANS INPUT", 20, 8192 + 16},
        {224, "COLOR BOARD", 0, -1},
        {227, "Having Fun?", 0, -1},
        {240, "2.200   9/16/88", 0, -1},
        {223, " SPACE   345678", 0, -1},
    };
    // Each code gets a fresh machine, so a toggle written by one case cannot affect the next.
    for (const Case& c : cases) {
        TallyRig m;
        auto p = test::default_parameters();
        if (c.code == 221) p.slot(18) = 1;  // 1 -> 0 shows ACTIVATE
        m.install_control(p);
        m.run(" <Code-" + std::to_string(c.code) + ">");
        // The comparison covers exactly the length of the expected text, starting at column 58
        // behind the prompt.
        EXPECT_EQ(m.terminal.text_at(18, 58, static_cast<int>(std::string(c.shown).size())),
                  c.shown)
            << c.code;
        auto after = parse_control(m.files.get("CONTROL"));
        // Code 221 starts from 1 and ends at 0, and CONTROL is written for it. The -1 in its table
        // row therefore does not have the meaning it has in the rows that reach the last branch.
        if (c.code == 221) {
            EXPECT_EQ(m.files.writes("CONTROL"), 1);
            EXPECT_EQ(after.slot(18), 0);
        } else if (c.value >= 0) {
            EXPECT_EQ(m.files.writes("CONTROL"), 1) << c.code;
            // Codes 231 and 232 each add one bit to slot 20 and must leave the 8192 already there:
            // 8192 + 8 = 8200 and 8192 + 16 = 8208.
            EXPECT_EQ(after.slot(c.slot), c.value) << c.code;
        } else {
            EXPECT_EQ(m.files.writes("CONTROL"), 0) << c.code;
        }
    }
}

TEST(TallyMainMenu, ToggleAnswerIsBlankedByTheNextKey) {
    TallyRig m;
    m.run(" <Code-227>0");
    // The 21 columns cover the longest of the answers, "ACTIVATE SCREEN BLANK" and "FREE FORM
    // TRANS INPUT".
    EXPECT_EQ(m.terminal.text_at(18, 58, 21), std::string(21, ' '));
}

TEST(TallyMainMenu, NewDelimiter) {
    TallyRig m;
    m.run(" <Code-228>;");
    // The slot keeps the delimiter as its character code. Enter in place of a character leaves
    // CONTROL unwritten.
    EXPECT_EQ(parse_control(m.files.get("CONTROL")).slot(22), ';');
    TallyRig m2;
    m2.run(" <Code-228><Enter>");
    EXPECT_EQ(m2.files.writes("CONTROL"), 0);
}

TEST(TallyControl, OldLayoutRewrittenAtStartUpByteForByte) {
    TallyRig m;
    // The old layout has no version, directory or slot count in its first line and holds 30 slots.
    // The 5s make a slot that is lost or shifted visible.
    std::string old = "\"A09.88\",\"T09.88\",0,0\r\n";
    for (int n = 1; n <= 30; ++n)
        old += (n == 1 ? "1041" : n == 28 ? "0" : "5") + std::string("\r\n");
    // The end-of-file mark of DOS text files; it must be accepted on reading and is gone from the
    // rewritten file.
    old += "\x1a";
    m.files.put("CONTROL", old);
    // No key is typed, so the rewrite has to happen before the notice is answered.
    m.run("");
    // Slot 28 was 0 and gets its default; the colours are still 0 and 0
    // (they become 7 on 0 only on the screen); slots 31-40 are added.
    std::string expected = "\"Version \",\"2.200\",\"\",40,\"A09.88\",\"T09.88\",0,0\r\n";
    for (int n = 1; n <= 40; ++n) {
        const char* v = n == 1 ? "1041" : n == 28 ? "320" : n <= 30 ? "5" : "0";
        expected += std::string(v) + "\r\n";
    }
    EXPECT_EQ(m.files.get("CONTROL"), expected);
    EXPECT_EQ(m.files.writes("CONTROL"), 1);
}

TEST(TallyControl, ShortFileAndDefaults) {
    TallyRig m;
    std::string text = "\"Version \",\"2.200\",\"C:\\ACCT\\\",40,\"A01.00\",\"T01.00\",0,0\r\n";
    // The first line announces 40 slots but 30 follow, so the last ten have to be filled in on
    // reading. The zeros let the defaults of slots 22, 28, 29 and 30 show.
    for (int n = 1; n <= 30; ++n) text += "0\r\n";
    m.files.put("CONTROL", text);
    m.files.directories.insert("/ACCT");
    m.run(" <Code-222>");  // a toggle makes TALLY write the file
    auto p = parse_control(m.files.get("CONTROL"));
    EXPECT_EQ(p.slot_count, 40);
    // 124 is the code of the bar character, the delimiter used when none is set.
    EXPECT_EQ(p.slot(22), 124);
    EXPECT_EQ(p.slot(28), 320);
    EXPECT_EQ(p.slot(29), 300);
    EXPECT_EQ(p.slot(30), 300);
    EXPECT_EQ(p.data_directory, "C:\\ACCT\\");
    EXPECT_EQ(p.foreground, 7);  // 0 on 0 is shown and saved as 7 on 0
    EXPECT_EQ(p.background, 0);
    const std::string bytes = m.files.get("CONTROL");
    // One first line and 40 slots make 41 lines.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 41);
}

}  // namespace
}  // namespace tw
