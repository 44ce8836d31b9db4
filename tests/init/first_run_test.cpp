// TLY_INIT's first run: no CONTROL in the directory.
#include <gtest/gtest.h>

#include "common/files/books_lock.h"
#include "init_rig.h"

namespace tw {
namespace {

using test::dump_row;
using test::InitRig;
using test::RunResult;

// Plays TLY_INIT's first run from an empty directory and compares screens, file contents and the
// way the run ends. The tests begin with the title, the monitor questions and the help screens,
// mostly through kFirstRunToSequence, and then answer start month, year and data path in that
// order. Screens recorded at earlier waits are searched by index, while row() and shows() look at
// the final screen. Nothing is written until the path is answered, so a script that stops sooner
// must leave no files.
std::string blanks(int n) {
    return std::string(n, ' ');
}

TEST(InitFirstRun, TitleQuestionsHelpScreensThenTheCreationSequence) {
    InitRig m;
    RunResult r = m.run(test::kFirstRunToSequence);
    const std::vector<std::string>& seen = m.screens;
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    // Five keys give six waits: title, card question, colour question, two help screens, and the
    // start month question at which the script runs out.
    ASSERT_EQ(seen.size(), 6u);

    // The title block from row 3, column 8; "Version 2.20" indented by 15.
    EXPECT_EQ(dump_row(seen[0], 3).rfind(blanks(8) + "██████", 0), 0u);
    // dump_row and row() drop trailing blanks, so a prompt that ends in a blank is compared here
    // without it.
    EXPECT_EQ(dump_row(seen[0], 10), blanks(22) + "Version 2.20");
    EXPECT_EQ(dump_row(seen[0], 14), blanks(26) + "SYSTEM INITIALIZATION AND");
    EXPECT_EQ(dump_row(seen[0], 16), blanks(29) + "FEATURE EDIT PROGRAM");
    EXPECT_EQ(dump_row(seen[0], 22), blanks(39) + "PRESS ANY KEY TO CONTINUE");
    EXPECT_EQ(dump_row(seen[1], 11), blanks(15) + "Are you using a Hercules monitor board  [N]?");
    EXPECT_EQ(dump_row(seen[2], 11), blanks(22) + "ARE YOU USING A COLOR MONITOR  [Y]?");
    // The help screens, each with its key.
    EXPECT_EQ(dump_row(seen[3], 2),
              blanks(12) + "     This program will create eight files necessary for");
    EXPECT_EQ(dump_row(seen[3], 4), "");
    EXPECT_EQ(dump_row(seen[3], 20), blanks(12) + "is named 'PAYEES'.");
    EXPECT_EQ(dump_row(seen[3], 22), blanks(39) + "PRESS ANY KEY TO CONTINUE");
    EXPECT_EQ(dump_row(seen[4], 2),
              blanks(12) + "4.  A file to contain search codes and their nomenclature.");
    EXPECT_EQ(dump_row(seen[4], 7),
              blanks(12) + "These files are named 'TRANSCKS', 'TRANSDIS' AND 'TRANSOTR'.");
    EXPECT_EQ(dump_row(seen[4], 21),
              blanks(12) + "executing this program by pressing function keys 1 or 2.");
    EXPECT_EQ(dump_row(seen[4], 23), blanks(39) + "PRESS ANY KEY TO CONTINUE");

    // The sequence starts with CONTROL, without asking whether to delete it.
    EXPECT_EQ(m.row(1), blanks(24) + "CREATE SYSTEM FILES   (Q=QUIT)");
    EXPECT_EQ(m.row(3), blanks(9) + "     THE CONTROL FILE CONTAINS THE NAMES OF THE CURRENT");
    EXPECT_EQ(m.row(5), blanks(9) + "ACCOUNT AND TRANSACTION FILES, THE SCREEN COLOR CODES AND");
    EXPECT_EQ(m.row(7), blanks(9) + "THE LAST CHECK NUMBER FOR EACH CHECKING ACCOUNT, AND");
    EXPECT_EQ(m.row(9), blanks(9) + "OTHER PROGRAM PARAMETERS.");
    EXPECT_EQ(m.row(11), blanks(25) + "ENTER THE START MONTH NUMBER  [9]?");
    EXPECT_FALSE(m.shows("ALREADY EXISTS"));
    // Not even the lock has been written while the first question is still open.
    EXPECT_EQ(m.files.total_writes(), 0);
    // The colour monitor's colours are in force: 7 on 1.
    EXPECT_EQ(m.terminal.screen().at(11, 26).attr, 0x17);
}

TEST(InitFirstRun, EnterAtEveryDefaultCreatesTheEightFilesThenF5StartsTally) {
    InitRig m;
    const double before = m.clock.seconds_since_midnight();
    // The start month, the year and the path by Enter; at the key that
    // ends the sequence, F5 and Enter to its question.
    RunResult r =
        m.run(std::string(test::kFirstRunToSequence) + "<Enter><Enter><Enter><Wait><F5><Enter>");
    EXPECT_EQ(r.end, RunResult::End::StartedCompanion);
    EXPECT_EQ(r.companion, "TALLY.EXE");
    // The 44 blanks tell this prompt from the one on the title and help screens, which is indented
    // by 39.
    const int done = m.first_wait_showing(blanks(44) + "PRESS ANY KEY TO CONTINUE");
    ASSERT_GE(done, 0);
    const std::string& s = m.screens[done];
    EXPECT_EQ(dump_row(s, 5), blanks(19) + "CREATING THE CONTROL FILE      'CONTROL'");
    EXPECT_EQ(dump_row(s, 7), blanks(19) + "CREATING THE ACCOUNT FILE      'A09.88'");
    EXPECT_EQ(dump_row(s, 9), blanks(19) + "CREATING THE TRANSACTION FILE  'T09.88'");
    EXPECT_EQ(dump_row(s, 11), blanks(19) + "CREATING THE FILE              'PAYEES'");
    EXPECT_EQ(dump_row(s, 19), blanks(19) + "CREATING THE FILE              'SRHCODES'");
    EXPECT_EQ(dump_row(s, 21), blanks(44) + "PRESS ANY KEY TO CONTINUE");
    // The pause before the monthly pair waited on the clock.
    EXPECT_GE(m.clock.seconds_since_midnight() - before, 3);
    EXPECT_GT(m.clock.idles(), 0);

    // The lines are compared byte for byte, so the line ends must be CR LF on every platform.
    EXPECT_EQ(m.files.get("CONTROL"), test::first_run_control("A09.88", "T09.88"));
    EXPECT_EQ(m.files.get("A09.88"), test::new_account_file());
    EXPECT_EQ(m.files.get("T09.88"), "0\r\n");
    for (std::string_view list : test::kListNames)
        EXPECT_EQ(m.files.get(std::string(list)), "0\r\n");
    // And the lock, which TALLY started in TLY_INIT's place takes over.
    EXPECT_EQ(m.files.names().size(), 9u);
    EXPECT_EQ(parse_lock(m.files.get(kBooksLockFile))->program, "TLY_INIT");
    // Each written once (the monthly pair through its commit's renames).
    for (const std::string& name : m.files.names()) EXPECT_EQ(m.files.writes(name), 1) << name;

    const int question = m.first_wait_showing(blanks(26) + "RUN TALLYWISE  [Y]? ", done);
    // The search starts at the end of the sequence and must hit the very next wait, so no other
    // screen comes between F5 and its question.
    EXPECT_EQ(question, done + 1);
    EXPECT_TRUE(m.shows(blanks(9) + "LOADING THE PROGRAM " + blanks(21) + "'TALLY.EXE' . . ."));
}

TEST(InitFirstRun, QuitAtTheStartMonthOrYearEndsWithNoFileWritten) {
    // The first two scripts quit at the month, in either case of the letter; the third accepts the
    // month by Enter and quits at the year.
    for (const char* keys : {"Q<Enter>", "q<Enter>", "<Enter>Q<Enter>"}) {
        SCOPED_TRACE(keys);
        InitRig m;
        RunResult r = m.run(std::string(test::kFirstRunToSequence) + keys);
        EXPECT_EQ(r.end, RunResult::End::Exited);
        EXPECT_EQ(r.exit_code, 0);
        EXPECT_EQ(m.files.total_writes(), 0);
        // An empty directory also rules out a lock left behind by the run.
        EXPECT_TRUE(m.files.names().empty());
    }
}

TEST(InitFirstRun, StartMonthAndYearFormTheFileNames) {
    // A reply that fills its field ends without Enter: in "11<Enter>" the month is complete after
    // two digits and the Enter accepts the year, and "1986" needs none. A single digit must be
    // ended by Enter, and is padded in the file name, so 3 and 5 give A03.05.
    const struct {
        CalendarDate today;
        const char* keys;
        // The year offered depends on both the date and the month typed. In March 1988, month 11
        // is later than 3 and offers 87; in March 2026, month 3 is not later and offers 26.
        const char* year_prompt;
        const char* account;
        const char* transactions;
    } cases[] = {
        {{1988, 9, 16}, "1<Enter>86<Enter>", "ENTER THE START YEAR  [88]?", "A01.86", "T01.86"},
        {{1988, 9, 16}, "1<Enter>1986", "ENTER THE START YEAR  [88]?", "A01.86", "T01.86"},
        // A start month later in the year than March offers the year before.
        {{1988, 3, 2}, "11<Enter>", "ENTER THE START YEAR  [87]?", "A11.87", "T11.87"},
        {{2026, 3, 2}, "12<Enter>", "ENTER THE START YEAR  [25]?", "A12.25", "T12.25"},
        {{2026, 3, 2}, "3<Enter>5<Enter>", "ENTER THE START YEAR  [26]?", "A03.05", "T03.05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        InitRig m;
        // The date must be set before the run, because the year offered is worked out from the
        // clock.
        m.clock.set_date(c.today);
        // The added Enter accepts the default path, the last question before the files are
        // created.
        m.run(std::string(test::kFirstRunToSequence) + c.keys + "<Enter>");
        EXPECT_GE(m.first_wait_showing(blanks(25) + c.year_prompt), 0);
        EXPECT_EQ(m.files.get("CONTROL"), test::first_run_control(c.account, c.transactions));
        EXPECT_TRUE(m.files.has(c.account));
        EXPECT_TRUE(m.files.has(c.transactions));
    }
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

using test::dump_row;
using test::InitRig;
using test::RunResult;

std::string spaces(int n) {
    return std::string(n, ' ');
}

TEST(InitFirstRun, HerculesAndMonochromeAnswersGoIntoControl) {
    // After the title's key come x, Y for the card and n for the colour monitor, a key for each
    // help screen, three Enters for month, year and path, and a key to end the sequence. Y and n
    // count at once, without Enter, and in either case.
    InitRig m;
    // "x" is no answer to the card question: asked again on a cleared screen.
    m.run(" xYn  <Enter><Enter><Enter> ");
    const int again = m.first_wait_showing("Hercules");
    ASSERT_GE(again, 0);
    // The x was given at the wait found above, so the next entry is the repeated question. Row 12
    // must be empty for the screen to count as cleared.
    EXPECT_EQ(dump_row(m.screens[again + 1], 11),
              spaces(15) + "Are you using a Hercules monitor board  [N]?");
    EXPECT_EQ(dump_row(m.screens[again + 1], 12), "");
    // The last two arguments are the reverse of the 1, 0 expected when both monitor questions are
    // answered by Enter.
    EXPECT_EQ(m.files.get("CONTROL"), test::first_run_control("A09.88", "T09.88", 0, 1));
}

TEST(InitFirstRun, F1WhileTypingTheMonthShowsHelpAndGivesTheDigitsBack) {
    InitRig m;
    // The run stops inside the help screen, so the final screen is the help text and not the
    // question.
    RunResult r = m.run(std::string(test::kFirstRunToSequence) + "1<F1>");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_EQ(m.row(2), spaces(12) + "     This program will create eight files necessary for");
    EXPECT_EQ(m.row(22), spaces(39) + "PRESS ANY KEY TO CONTINUE");

    InitRig back;
    // F2 opens help as F1 does, and the x is spent on leaving it; it must not reach the reply.
    back.run(std::string(test::kFirstRunToSequence) + "1<F2>x");
    EXPECT_EQ(back.row(11), spaces(25) + "ENTER THE START MONTH NUMBER  [9]? 1");
    EXPECT_EQ(back.terminal.cursor_row(), 11);
    // 25 blanks and 36 characters of prompt and reply end at column 61, so the cursor stands on
    // 62, ready for a second digit.
    EXPECT_EQ(back.terminal.cursor_col(), 62);
    // One more digit fills the reply: the cursor is a full block.
    EXPECT_EQ(back.terminal.cursor_shape(), CursorShape::Block);

    InitRig done;
    // The 2 joins the 1 kept across the help screen and makes 12, which fills the field. The two
    // Enters then take the year and the path, and 12 is later than September, so the year is 87.
    done.run(std::string(test::kFirstRunToSequence) + "1<F2>x2<Enter><Enter>");
    EXPECT_EQ(done.files.get("CONTROL"), test::first_run_control("A12.87", "T12.87"));
}

TEST(InitFirstRun, CaretShowsTheVersionAndAsksAgain) {
    InitRig m;
    m.run(std::string(test::kFirstRunToSequence) + "^<Enter>");
    EXPECT_EQ(m.row(11), spaces(25) + "ENTER THE START MONTH NUMBER  [9]? ^");
    EXPECT_EQ(m.row(12), "");
    EXPECT_EQ(m.row(13), spaces(34) + "VERSION  2.20");
    EXPECT_EQ(m.row(14), "");
    // The question mark stands alone because row() drops the blank after it; the full prompt is
    // not repeated.
    EXPECT_EQ(m.row(15), "?");
    EXPECT_EQ(m.files.total_writes(), 0);
}

TEST(InitFirstRun, ADataPathThatIsNotThereSkipsTheMonthlyPair) {
    InitRig m;
    // The path is typed as c:\acct. It is put in capitals and given a closing backslash before it
    // is shown and stored.
    m.run(std::string(test::kFirstRunToSequence) + "<Enter><Enter>c:\\acct<Enter>");
    EXPECT_EQ(m.terminal.beeps(), 1);
    // The leading line break ties the text to the start of a row, so the indent must be exactly
    // nine blanks.
    EXPECT_TRUE(m.shows("\n" + spaces(9) + "PATH ERROR .  .  .  C:\\ACCT\\ "));
    EXPECT_TRUE(m.shows("\n" + spaces(9) + "CHANGE PATH IN PROGRAM PARAMETERS"));
    EXPECT_TRUE(m.shows("\n" + spaces(9) + "ACCOUNT AND TRANSACTION FILES NOT CREATED"));
    // CONTROL keeps the path although the directory is missing, which is why the message points to
    // the program parameters.
    EXPECT_EQ(m.files.get("CONTROL"),
              test::first_run_control("A09.88", "T09.88", 1, 0, "C:\\ACCT\\"));
    EXPECT_FALSE(m.files.has("C:\\ACCT\\A09.88"));
    // The monthly pair must not fall back to the current directory, while the lists below are
    // still created there.
    EXPECT_FALSE(m.files.has("A09.88"));
    for (std::string_view list : test::kListNames) EXPECT_TRUE(m.files.has(std::string(list)));

    // With the directory there, the pair goes into it.
    InitRig ok;
    // The rig's file system knows the directory as /ACCT. The names read below reach it with the
    // drive letter and without it.
    ok.files.directories.insert("/ACCT");
    ok.run(std::string(test::kFirstRunToSequence) + "<Enter><Enter>c:\\acct<Enter>");
    EXPECT_EQ(ok.files.get("C:\\ACCT\\A09.88"), test::new_account_file());
    EXPECT_EQ(ok.files.get("\\ACCT\\T09.88"), "0\r\n");
    EXPECT_TRUE(ok.shows("'C:\\ACCT\\A09.88'"));
}

TEST(InitFirstRun, AnErroneousPathIsAskedAgain) {
    InitRig m;
    // This path has a drive but no backslash after the colon, unlike the c:\acct accepted
    // elsewhere.
    m.run(std::string(test::kFirstRunToSequence) + "<Enter><Enter>B:ACCT<Enter>");
    EXPECT_EQ(m.row(15), spaces(9) + "ENTER THE NEW PATH (0 = NO PATH)  [NO PATH]? B:ACCT");
    EXPECT_EQ(m.row(16), spaces(9) + "ERRONEOUS PATH .  .  .");
    EXPECT_EQ(m.row(23), spaces(39) + "PRESS ANY KEY TO CONTINUE");
    InitRig again;
    // One more key leaves the error message. The question returns on its old row with the reply,
    // the message and the key prompt wiped, and still nothing is written.
    again.run(std::string(test::kFirstRunToSequence) + "<Enter><Enter>B:ACCT<Enter> ");
    EXPECT_EQ(again.row(14), "");
    EXPECT_EQ(again.row(15), spaces(9) + "ENTER THE NEW PATH (0 = NO PATH)  [NO PATH]?");
    EXPECT_EQ(again.row(16), "");
    EXPECT_EQ(again.row(23), "");
    EXPECT_EQ(again.files.total_writes(), 0);
}

}  // namespace
}  // namespace tw
