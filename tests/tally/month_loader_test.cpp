/*
 * Runs the program from start-up through the menu and month dialog to the reading of a month, with
 * all keys typed in advance. When the keys run out the run stops at the next wait, so the terminal
 * still shows the prompt or message under test. The rig supplies CONTROL and the help texts but no
 * month files; tests add those they need, and the missing ones produce the messages to check. Read
 * counts show which files were tried and whether a month was kept in memory. The choice of files
 * to read is also tested directly on a Tally.
 */
#include "tally/months/month_loader.h"

#include <gtest/gtest.h>

#include "common/files/program_parameters.h"
#include "support/headless_machine.h"
#include "support/month_fixture.h"
#include "tally/tally.h"

namespace tw {
namespace {

using test::RunResult;

// Removes trailing spaces only. The left margin stays, because many checks depend on the column
// where a message starts.
std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

struct LoaderRig : test::HeadlessMachine {
    explicit LoaderRig(const std::string& account_file = "A09.88") {
        install_help_texts();
        auto p = test::default_parameters();
        p.account_file = account_file;
        // Keeps both names on the same month: "A01.00" gives "T01.00". The argument must therefore
        // begin with the one letter that is replaced.
        p.transaction_file = "T" + account_file.substr(1);
        install_control(p);
    }
    RunResult run(std::string_view keys) {
        terminal.type(keys);
        return test::run_tally_headless(*this);
    }
    // The rows from the menu prompt down, trimmed, joined by "|".
    std::string dialog() {
        std::string out;
        // Blank rows still add their "|", so the joined text also fixes how far apart the lines
        // stand.
        for (int r = 19; r <= 25; ++r) out += trimmed(terminal.row(r)) + "|";
        return out;
    }
};

TEST(StartupLists, MissingListsShowMessagesAndGoOn) {
    test::HeadlessMachine m;
    m.install_help_texts();
    m.files.put("CONTROL", control_bytes(test::default_parameters()));
    std::vector<std::string> seen;
    // Notes the message row and the pause text at each wait, because a notice is gone once its key
    // has been pressed.
    m.terminal.on_key_wait = [&](const HeadlessTerminal& t) {
        seen.push_back(trimmed(t.row(14)) + "|" + t.text_at(25, 40, 25));
    };
    // The first two keys dismiss the two missing-file messages, and the space passes the notice
    // that comes before the menu.
    m.terminal.type("ab ");
    test::run_tally_headless(m);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "FILE 'PAYEES' IS MISSING|PRESS ANY KEY TO CONTINUE");
    EXPECT_EQ(seen[1], "FILE 'SRHCODES' IS MISSING|PRESS ANY KEY TO CONTINUE");
    // After the notice, the menu works with empty lists.
    EXPECT_EQ(m.terminal.text_at(7, 27, 14), "1 - ACCOUNTING");
}

TEST(StartupLists, OverLimitWarningReadsTheFirstEntries) {
    LoaderRig m;
    auto p = test::default_parameters();
    // Slot 29 holds the payee limit. With 2 here, the three records below are one too many.
    p.slot(29) = 2;
    m.install_control(p);
    using namespace std::string_literals;
    // The s suffix keeps the whole literal, which would otherwise be cut at the NUL byte inside
    // the second record. The final \x1a is the DOS end-of-file mark.
    m.files.put("PAYEES", " 3 \r\n\"A\",\"x\"\r\n\"B\",\"\0\"\r\n\"C\",\"z\"\r\n\x1a"s);
    // With no keys at all the run stops at its first pause, which leaves the warning on screen.
    m.run("");
    EXPECT_EQ(trimmed(m.terminal.row(14)),
              "         THE PAYEES FILE HAS MORE RECORDS THAN ALLOWED");
    EXPECT_EQ(trimmed(m.terminal.row(15)), "         ONLY 2  WILL BE READ");
    // Every line at the left margin, the message column.
    EXPECT_EQ(trimmed(m.terminal.row(16)),
              "         INCREASE THE NUMBER ALLOWED WITH TLY_INIT.EXE");
    EXPECT_EQ(trimmed(m.terminal.row(18)), "         PRESS ANY KEY TO CONTINUE ?");
}

TEST(MonthDialog, QuestionAndAnswers) {
    LoaderRig m;
    test::install_september_1988(m.files);
    m.run(" 1");
    // Row 19 is blank, the question stands on row 20, four blank rows follow, and row 25 is the
    // status line.
    EXPECT_EQ(m.dialog(),
              "|               DO YOU WANT THE FILES FOR September 1988   (Q=QUIT) [Y]?|||||"
              "                                      September 1988        9/16/88|");
    // Q returns to the menu; other keys ask again.
    LoaderRig q;
    q.run(" 1xq");
    EXPECT_EQ(q.terminal.text_at(7, 27, 14), "1 - ACCOUNTING");
    // Leaving the dialog with Q must not touch the month files.
    EXPECT_EQ(q.files.reads("A09.88"), 0);
    LoaderRig again;
    again.run(" 1x");
    // The repeated question comes two rows below the first, which stood on row 20.
    EXPECT_EQ(trimmed(again.terminal.row(22)),
              "               DO YOU WANT THE FILES FOR September 1988   (Q=QUIT) [Y]?");
}

TEST(MonthDialog, AnotherMonthDefaults) {
    // The month offered is the one before CONTROL's, so January 1989 offers 12. The year then
    // follows from the month chosen: with September 1988 in CONTROL, 8 offers 1988, but 11 offers
    // 1987 because November 1988 would lie ahead. Two digits complete the month at once, while a
    // single digit needs Enter.
    struct Case {
        const char* control_month;
        const char* keys;
        const char* month_prompt;
        const char* year_prompt;  // "" when not reached
    } cases[] = {
        {"A01.89", " 1N", "ENTER THE  MONTH NUMBER  [12]?", ""},
        {"A01.89", " 1N<Enter>", "ENTER THE  MONTH NUMBER  [12]? ", "ENTER THE  YEAR  [1988]?"},
        {"A09.88", " 1n11", "ENTER THE  MONTH NUMBER  [8]? 11", "ENTER THE  YEAR  [1987]?"},
        {"A09.88", " 1N8<Enter>", "ENTER THE  MONTH NUMBER  [8]? 8", "ENTER THE  YEAR  [1988]?"},
    };
    for (const Case& c : cases) {
        LoaderRig m(c.control_month);
        m.run(c.keys);
        std::string screen = m.terminal.dump();
        EXPECT_NE(screen.find(std::string(25, ' ') + c.month_prompt), std::string::npos)
            << c.keys << "\n"
            << screen;
        // An empty string marks the case whose keys end at the month prompt, so there is no year
        // question to look for.
        if (*c.year_prompt) {
            EXPECT_NE(screen.find(std::string(25, ' ') + c.year_prompt), std::string::npos)
                << c.keys << "\n"
                << screen;
        }
    }
}

TEST(MonthDialog, MonthOutOfRangeAsksAgain) {
    LoaderRig m;
    // The second digit completes the answer, so 13 is judged without Enter and the question
    // returns two rows down, with the same default.
    m.run(" 1N13");
    EXPECT_EQ(trimmed(m.terminal.row(22)),
              "                         ENTER THE  MONTH NUMBER  [8]? 13")
        << m.terminal.dump();
    EXPECT_EQ(trimmed(m.terminal.row(24)),
              "                         ENTER THE  MONTH NUMBER  [8]?");
}

TEST(MonthDialog, YearsAndFileNames) {
    // No month files exist here, so the missing-file message reveals the name built from the
    // answer. Four digits end the year without Enter, shorter answers need it. The name keeps just
    // the last two digits: 5 becomes 05 and 2013 becomes 13.
    struct Case {
        const char* year_answer;
        const char* account_file;
    } cases[] = {{"5<Enter>", "A03.05"},
                 {"88<Enter>", "A03.88"},
                 {"2013", "A03.13"},
                 {"77<Enter>", "A03.77"},
                 {"76<Enter>", "A03.76"}};
    for (const Case& c : cases) {
        LoaderRig m;
        m.run(std::string(" 1N3<Enter>") + c.year_answer);
        // The missing account file names the chosen month.
        EXPECT_NE(m.terminal.dump().find(std::string("FILE '") + c.account_file + "' IS MISSING"),
                  std::string::npos)
            << c.year_answer;
        EXPECT_NE(m.terminal.dump().find("PRESS ANY KEY TO CONTINUE"), std::string::npos);
    }
}

TEST(MonthDialog, YearOutsideWhatFileNamesHoldAsksAgain) {
    // Each refused year is followed by 2013, which must answer a second question. Cut to two
    // digits, 3000 would have given A03.00 and 1976 A03.76, so neither name may appear. A plain 76
    // is accepted in the test above, so it does not stand for 1976.
    for (const char* wrong : {"3000", "1976", "-5<Enter>"}) {
        LoaderRig m;
        m.run(std::string(" 1N3<Enter>") + wrong + "2013");
        const std::string screen = m.terminal.dump();
        EXPECT_NE(screen.find("FILE 'A03.13' IS MISSING"), std::string::npos) << wrong << screen;
        EXPECT_EQ(screen.find("FILE 'A03.00' IS MISSING"), std::string::npos) << wrong;
        EXPECT_EQ(screen.find("FILE 'A03.76' IS MISSING"), std::string::npos) << wrong;
    }
}

TEST(MonthLoader, MissingAccountFileReturnsToTheMenu) {
    LoaderRig m;
    m.run(" 1<Enter>x");
    EXPECT_EQ(m.terminal.text_at(7, 27, 14), "1 - ACCOUNTING");
    // Attempts on missing files are counted as well, so zero means the transaction file was not
    // even tried once the account file had failed.
    EXPECT_EQ(m.files.reads("T09.88"), 0);
}

TEST(MonthLoader, MissingTransactionFileLeavesAnEmptyMonth) {
    LoaderRig m;
    m.files.put("A09.88", test::september_1988_account_bytes());
    m.run(" 1<Enter>");
    EXPECT_NE(m.terminal.dump().find("FILE 'T09.88' IS MISSING"), std::string::npos);
    // Back at the menu; "Y" again enters the screen without reading again.
    LoaderRig again;
    again.files.put("A09.88", test::september_1988_account_bytes());
    // Enter accepts the month, x dismisses the message, and 1 with y chooses the same month again.
    // Since neither file is tried a second time, a month without a transaction file counts as
    // loaded.
    again.run(" 1<Enter>x1y");
    EXPECT_EQ(again.terminal.text_at(12, 20, 13), "ENTER COMMAND");
    EXPECT_EQ(again.files.reads("A09.88"), 1);
    EXPECT_EQ(again.files.reads("T09.88"), 1);
}

TEST(MonthLoader, MonthTwoDigitYearsFromControl) {
    // The century is worked out from the two digits in the file name: 00 is read as 2000 and 99 as
    // 1999. The balances inside are September's and play no part in it.
    LoaderRig m("A01.00");
    m.files.put("A01.00", test::september_1988_account_bytes());
    m.files.put("T01.00", "0\r\n");
    m.run(" 1");
    EXPECT_NE(m.terminal.dump().find("DO YOU WANT THE FILES FOR January 2000   (Q=QUIT) [Y]?"),
              std::string::npos);
    LoaderRig december("A12.99");
    december.run(" 1");
    EXPECT_NE(
        december.terminal.dump().find("DO YOU WANT THE FILES FOR December 1999   (Q=QUIT) [Y]?"),
        std::string::npos);
    LoaderRig m2("A01.00");
    m2.files.put("A01.00", test::september_1988_account_bytes());
    m2.files.put("T01.00", "0\r\n");
    m2.run(" 1Y");
    EXPECT_EQ(m2.terminal.text_at(12, 20, 13), "ENTER COMMAND");
    EXPECT_EQ(m2.files.reads("A01.00"), 1);
    EXPECT_EQ(m2.files.reads("T01.00"), 1);
}

TEST(MonthLoader, DataDirectoryPrefixForMonthFilesOnly) {
    LoaderRig m;
    auto p = test::default_parameters();
    p.data_directory = "C:\\ACCT\\";
    m.install_control(p);
    // Only the month files are placed in the directory. CONTROL and the help texts stay where they
    // were, and the run still has to find them there.
    test::install_september_1988(m.files, "C:\\ACCT\\");
    m.run(" 1<Enter>");
    EXPECT_EQ(m.terminal.text_at(12, 20, 13), "ENTER COMMAND");
    // The lookups leave out the drive, use forward slashes and, for the second, lower case. They
    // must still find the counts of the files opened under the DOS path.
    EXPECT_EQ(m.files.reads("/ACCT/A09.88"), 1);
    EXPECT_EQ(m.files.reads("/acct/t09.88"), 1);
}

TEST(MonthLoader, TransactionsOverTheLimit) {
    LoaderRig m;
    auto p = test::default_parameters();
    p.slot(28) = 0;  // no limit in CONTROL: the table holds 320
    m.install_control(p);
    m.files.put("A09.88", test::september_1988_account_bytes());
    // The count line agrees with the 400 records that follow, so the limit of 320 is the only
    // thing wrong with this file.
    std::string t = "400\r\n";
    for (int i = 0; i < 400; ++i) t += "1.25,61,12,4277,\"T\",0,0,\" \"\r\n";
    m.files.put("T09.88", t);
    m.run(" 1<Enter>");
    std::string screen = m.terminal.dump();
    EXPECT_NE(screen.find("         THE TRANSACTION FILE HAS MORE RECORDS THAN ALLOWED"),
              std::string::npos)
        << screen;
    EXPECT_NE(screen.find("         ONLY 320  WILL BE READ"), std::string::npos);
}

TEST(MonthLoader, ReadingStepsFollowTheSelection) {
    struct Case {
        int selection;
        bool files_loaded;
        int account_reads, transaction_reads;
    } cases[] = {
        {1, false, 1, 1},  // the accounting selection reads both
        {1, true, 0, 0},   // the month in memory is kept
        {4, false, 0, 1},  // the many-months search and the analysis need
        {5, true, 0, 1},   // only the transactions, loaded flag or not
    };
    for (const Case& c : cases) {
        // A new machine for each case starts the read counts at zero.
        test::HeadlessMachine m;
        test::install_september_1988(m.files);
        Tally t(m.machine);
        t.selection = c.selection;
        t.files_loaded = c.files_loaded;
        // The names must be built before the reading, which takes the files from them.
        build_month_file_names(t, 9, 1988);
        EXPECT_TRUE(read_month(t)) << c.selection;
        EXPECT_EQ(m.files.reads("A09.88"), c.account_reads) << c.selection;
        EXPECT_EQ(m.files.reads("T09.88"), c.transaction_reads) << c.selection;
        if (c.transaction_reads == 1) {
            EXPECT_EQ(t.transactions.count(), test::kFixtureTransactionCount);
        }
        // The flag tells whether the account file was read by this call, so it stays false when
        // the month in memory is kept.
        EXPECT_EQ(t.accounts_read, c.account_reads == 1) << c.selection;
        // The table holds another month's transactions afterwards: the
        // accounting month is no longer in memory.
        if (c.selection != 1) {
            EXPECT_FALSE(t.files_loaded) << c.selection;
        }
    }
    // The account file alone, for the account names.
    test::HeadlessMachine m;
    test::install_september_1988(m.files);
    Tally t(m.machine);
    build_month_file_names(t, 9, 1988);
    EXPECT_TRUE(read_accounts_only(t));
    EXPECT_TRUE(t.accounts_read);
    // Account names alone do not make a month. Were this flag set, the accounting selection would
    // skip both files, as the second case above does.
    EXPECT_FALSE(t.files_loaded);
    EXPECT_EQ(m.files.reads("T09.88"), 0);
    EXPECT_EQ(t.accounts.at(1).name.substr(0, 4), "CASH");
}

// The fixture's file with one line replaced (1 is the first line).
std::string with_line(std::string bytes, int line, const std::string& text) {
    std::size_t start = 0;
    for (int n = 1; n < line; ++n) start = bytes.find("\r\n", start) + 2;
    const std::size_t end = bytes.find("\r\n", start);
    // The line end itself is kept, so the lines after this one keep their numbers.
    return bytes.replace(start, end - start, text);
}

TEST(MonthLoader, DamagedMonthFilesAreReportedAndTallyGoesOnAtTheMenu) {
    struct Case {
        const char* file;
        std::string bytes;
        std::vector<std::string> message;  // the rows of the explanation
    };
    const Case cases[] = {
        {"A09.88",
         with_line(test::september_1988_account_bytes(), 2, "\"SAVINGS\",1000,22OO"),
         {"while reading file A09.88, line 2, item 3: '22OO' is not a number"}},
        {"T09.88",
         with_line(test::september_1988_transaction_bytes(), 3,
                   "1200,99,61,4266,\"PAY\",1,0,\"x\""),
         {"while reading file T09.88, line 3, item 2: the first account 99 is not 1 to 75",
          "(record 2 of 5)"}},
    };
    for (const Case& c : cases) {
        LoaderRig m;
        m.files.put("A09.88", test::september_1988_account_bytes());
        m.files.put("T09.88", test::september_1988_transaction_bytes());
        // Overwrites one of the two good files, so each case has exactly one damaged file.
        m.files.put(c.file, c.bytes);
        std::vector<std::string> at_pause;
        // The screens are kept at the pause because the run ends at the menu, where the message is
        // gone.
        m.terminal.on_key_wait = [&](const HeadlessTerminal& h) {
            if (h.row(25).find("PRESS ANY KEY TO CONTINUE") != std::string::npos)
                at_pause.push_back(h.dump());
        };
        // The pause, then selection 1 again: the month is read again.
        const RunResult r = m.run(" 1<Enter>x1<Enter>x");
        SCOPED_TRACE(c.file);
        EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
        ASSERT_EQ(at_pause.size(), 2u);
        std::string rows;
        for (const std::string& row : c.message) rows += "|" + row;
        std::string shown;
        const std::string& screen = at_pause[0];
        for (int row = 1; row <= 24; ++row) {
            // A dumped row takes 81 characters, 80 columns and a line break, so row 3 starts at
            // 162. Collecting begins at "while reading" and then takes each row with text,
            // stopping before the pause on row 25.
            std::string text = trimmed(screen.substr(static_cast<std::size_t>(row - 1) * 81, 80));
            if (text.rfind("while reading", 0) == 0 || (!shown.empty() && !text.empty()))
                shown += "|" + text;
        }
        EXPECT_EQ(shown, rows);
        // Back at the menu with the message gone; nothing was written.
        EXPECT_EQ(m.terminal.text_at(18, 27, 25), "ENTER SELECTION  [QUIT]? ");
        EXPECT_EQ(m.terminal.dump().find("while reading"), std::string::npos);
        // A failed reading must not count as a loaded month. Even when only the transactions are
        // damaged, the second selection reads the accounts again.
        EXPECT_EQ(m.files.reads("A09.88"), 2);
        EXPECT_EQ(m.files.writes("A09.88"), 0);
        EXPECT_EQ(m.files.writes("T09.88"), 0);
        EXPECT_EQ(m.files.get(c.file), c.bytes);
    }
}

}  // namespace
}  // namespace tw
