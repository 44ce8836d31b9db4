// Damaged month files are reported with their file and line, never read in
// part without a word: the report, a key, and TALLY goes on at the menu
// with the file as it was.
#include <gtest/gtest.h>

#include <string>

#include "common/files/file_size_limit.h"
#include "common/files/program_parameters.h"
#include "support/headless_machine.h"
#include "support/month_fixture.h"

namespace tw {
namespace {

using test::RunResult;

struct Month : test::HeadlessMachine {
    explicit Month(const std::string& transactions) {
        install_help_texts();
        install_control(test::default_parameters());
        files.put("A09.88", test::september_1988_account_bytes());
        files.put("T09.88", transactions);
    }
    // The blank leaves the opening notice, and 1 with Enter goes on to the month. With nothing in
    // then, the keys run out at the next wait and the screen stays as it was there. Keys typed
    // before this call are used up first.
    RunResult choose_the_month(const std::string& then = "") {
        terminal.type(" 1<Enter>" + then);
        return test::run_tally_headless(*this);
    }
    // The screen's rows, trimmed and joined by one blank, so that a
    // message wrapped onto a second row reads as one text.
    std::string joined_rows() const {
        std::string out;
        for (int r = 1; r <= 25; ++r) {
            std::string row = terminal.row(r);
            while (!row.empty() && row.back() == ' ') row.pop_back();
            // Leading blanks go as well and an empty row is skipped, so neither puts extra blanks
            // into the joined text.
            const auto first = row.find_first_not_of(' ');
            if (first == std::string::npos) continue;
            out += (out.empty() ? "" : " ") + row.substr(first);
        }
        return out;
    }
};

// The month chosen: the report shown at the pause, then a key leads back
// to the main menu with the files as they were.
void expect_reported(const std::string& transactions, const std::string& accounts,
                     const std::string& report) {
    // Two machines with the same files are run: this one gets no further key, so its screen still
    // holds the report, and the second gets a key to show where the pause leads.
    Month m(transactions);
    m.files.put("A09.88", accounts);
    // Taken once the damaged bytes are in place and before the run, so the comparison at the end
    // notices a rewritten file as well as a lost or an added one.
    const auto before = m.files.contents();
    m.choose_the_month();
    const std::string shown = m.joined_rows();
    EXPECT_NE(shown.find(report), std::string::npos) << shown;
    EXPECT_NE(m.terminal.row(25).find("PRESS ANY KEY TO CONTINUE"), std::string::npos);
    EXPECT_EQ(shown.find("PROGRAM TERMINATING"), std::string::npos);

    Month again(transactions);
    again.files.put("A09.88", accounts);
    again.choose_the_month("x");
    EXPECT_EQ(again.terminal.text_at(18, 27, 25), "ENTER SELECTION  [QUIT]? ");
    EXPECT_EQ(again.files.contents(), before);
}

const std::string kTwoRecords =
    "45.5,61,12,4277,\"GROCERIES\",3,1041,\" \"\r\n"
    "1200,2,61,4266,\"PAYCHECK\",1,0,\"x\"\r\n";

TEST(DamagedFiles, ACountBelowTheRecordsIsReportedWithFileAndLine) {
    expect_reported("2\r\n" + kTwoRecords + "82.13,61,13,4275,\"ELECTRIC BILL\",5,1040,\"x\"\r\n",
                    test::september_1988_account_bytes(),
                    "while reading file T09.88, line 4: more data than the count of records says");
}

TEST(DamagedFiles, LineEndsBlanksAndEndOfFileBytesAfterTheRecordsLoad) {
    // The tails mix line ends, blanks and 1A bytes, also with blank lines behind a 1A. None of
    // that is data, so the count of 2 still agrees with the file.
    for (const std::string& tail : {std::string("\x1a"), std::string("\r\n\r\n   \r\n\x1a"),
                                    std::string("\n\n\x1a\x1a"), std::string("\x1a\r\n \x1a")}) {
        Month m("2\r\n" + kTwoRecords + tail);
        m.choose_the_month();
        const std::string screen = m.terminal.dump();
        EXPECT_NE(screen.find("ENTER COMMAND"), std::string::npos) << screen;
        EXPECT_EQ(screen.find("ERROR"), std::string::npos) << screen;
    }
}

TEST(DamagedFiles, RecordsBehindAnEndOfFileByteAreReported) {
    // Junk, or a record the count leaves out, after the end-of-file byte
    // would be lost by the next save.
    struct Case {
        // What follows the two records, and the line where the first surplus data stands.
        std::string tail;
        int line;
    };
    for (const Case& k : {Case{"\x1a junk after", 4},
                          Case{"\x1a\r\n82.13,61,13,4275,\"ELECTRIC BILL\",5,1040,\"x\"\r\n", 5}}) {
        expect_reported("2\r\n" + kTwoRecords + k.tail, test::september_1988_account_bytes(),
                        "while reading file T09.88, line " + std::to_string(k.line) +
                            ": more data than the count");
    }
}

TEST(DamagedFiles, AFileLargerThanAnyWellFormedOneIsRefusedUnread) {
    // One record and then junk: a file that large is never read in.
    const std::string large = "1\r\n" + kTwoRecords.substr(0, 41) +
                              std::string(static_cast<std::size_t>(kLargestListFile), ' ');
    // The message gives the size and no line number, because the size alone decides. The blanks by
    // themselves come to kLargestListFile bytes, and the text in front of them takes the file over
    // that limit.
    expect_reported(large, test::september_1988_account_bytes(),
                    "while reading file T09.88: " + std::to_string(large.size()) +
                        " bytes is more than such a file can hold");
    // A run of its own, since expect_reported keeps its machines to itself and the read count is
    // needed here.
    Month m(large);
    m.choose_the_month();
    EXPECT_EQ(m.files.reads("T09.88"), 0);
}

TEST(DamagedFiles, AnAccountFileWithMoreThanItsLinesIsReported) {
    expect_reported(test::september_1988_transaction_bytes(),
                    test::september_1988_account_bytes() + "\"EXTRA\",1,1\r\n",
                    "while reading file A09.88, line 77");
}

TEST(DamagedFiles, AListLargerThanAnyIsReportedAtTheStartAndTallyGoesOn) {
    Month m(test::september_1988_transaction_bytes());
    // A count of zero with nothing but blanks behind it: the size is what gets this list reported.
    m.files.put("PAYEES", " 0 \r\n" + std::string(static_cast<std::size_t>(kLargestListFile), ' '));
    std::string first_wait;
    m.terminal.on_key_wait = [&](const HeadlessTerminal& h) {
        // Only the first wait is kept, as later screens replace the report. The string being empty
        // serves as the sign that no wait has come yet.
        if (first_wait.empty()) first_wait = h.dump();
    };
    // A key for the report's pause; then the month is chosen.
    m.terminal.type("x");
    m.choose_the_month();
    EXPECT_NE(first_wait.find("PAYEES"), std::string::npos) << first_wait;
    // This is a plain dump with its rows not joined, so the file name and a short piece of the
    // message are looked for separately.
    EXPECT_NE(first_wait.find("bytes is more than such a file can"), std::string::npos)
        << first_wait;
    EXPECT_EQ(m.files.reads("PAYEES"), 0);
    EXPECT_NE(m.joined_rows().find("ENTER COMMAND"), std::string::npos) << m.joined_rows();
}

TEST(ControlLimits, LimitsBelowOneTakeTheDefaultsAndColoursWrapRound) {
    // A limit below 1 becomes 320, 300 or 300, while 1 and values above the default, such as 500,
    // are kept. Foregrounds wrap at 16 and backgrounds at 8: 23 gives 7, 9 gives 1, and -1 gives
    // 15 and 7.
    struct Case {
        int slot28, slot29, slot30, fg, bg;
        int want28, want29, want30, want_fg, want_bg;
    } cases[] = {
        {0, 0, 0, 7, 0, 320, 300, 300, 7, 0},
        {-5, -1, -32768, 23, 9, 320, 300, 300, 7, 1},
        {1, 2, 3, -1, -1, 1, 2, 3, 15, 7},
        {500, 20, 30, 16, 8, 500, 20, 30, 0, 0},
    };
    for (const Case& c : cases) {
        ProgramParameters p = test::default_parameters();
        p.slot(28) = static_cast<std::int16_t>(c.slot28);
        p.slot(29) = static_cast<std::int16_t>(c.slot29);
        p.slot(30) = static_cast<std::int16_t>(c.slot30);
        p.foreground = c.fg;
        p.background = c.bg;
        // The values go through the bytes of CONTROL first, so negative numbers must survive being
        // written and parsed. The wanted values hold after apply_control_defaults, not necessarily
        // after parse_control alone.
        ProgramParameters read = parse_control(control_bytes(p));
        apply_control_defaults(read);
        EXPECT_EQ(read.slot(28), c.want28) << c.slot28;
        EXPECT_EQ(read.slot(29), c.want29) << c.slot29;
        EXPECT_EQ(read.slot(30), c.want30) << c.slot30;
        EXPECT_EQ(read.foreground, c.want_fg) << c.fg;
        EXPECT_EQ(read.background, c.want_bg) << c.bg;
    }
}

TEST(ControlLimits, ANegativeTransactionLimitStillLoadsTheMonth) {
    // The machine is set up by hand because Month installs the default parameters, and this case
    // needs its own CONTROL.
    test::HeadlessMachine m;
    m.install_help_texts();
    ProgramParameters p = test::default_parameters();
    // Taken as it stands, a limit of -3 would be below any number of records; the default of 320
    // leaves room for the month.
    p.slot(28) = -3;
    m.install_control(p);
    test::install_september_1988(m.files);
    m.terminal.type(" 1<Enter>");
    test::run_tally_headless(m);
    const std::string screen = m.terminal.dump();
    EXPECT_NE(screen.find("ENTER COMMAND"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("MORE RECORDS THAN ALLOWED"), std::string::npos) << screen;
}

}  // namespace
}  // namespace tw
