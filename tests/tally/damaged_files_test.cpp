// Damaged month files are reported with their file and line, never read in
// part without a word.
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
    RunResult choose_the_month() {
        terminal.type(" 1<Enter>");
        return test::run_tally_headless(*this);
    }
};

const std::string kTwoRecords =
    "45.5,61,12,4277,\"GROCERIES\",3,1041,\" \"\r\n"
    "1200,2,61,4266,\"PAYCHECK\",1,0,\"x\"\r\n";

TEST(DamagedFiles, ACountBelowTheRecordsIsReportedWithFileAndLine) {
    Month m("2\r\n" + kTwoRecords + "82.13,61,13,4275,\"ELECTRIC BILL\",5,1040,\"x\"\r\n");
    m.choose_the_month();
    const std::string screen = m.terminal.dump();
    EXPECT_NE(screen.find("ERROR 57 IN LINE 320"), std::string::npos) << screen;
    EXPECT_NE(screen.find("while reading file T09.88, line 4: more data than the count"),
              std::string::npos)
        << screen;
    EXPECT_NE(screen.find("PROGRAM TERMINATING"), std::string::npos);
    // Nothing was saved over the file.
    EXPECT_EQ(m.files.get("T09.88").substr(0, 3), "2\r\n");
}

TEST(DamagedFiles, LineEndsBlanksAndEndOfFileBytesAfterTheRecordsLoad) {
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
        std::string tail;
        int line;
    };
    for (const Case& k : {Case{"\x1a junk after", 4},
                          Case{"\x1a\r\n82.13,61,13,4275,\"ELECTRIC BILL\",5,1040,\"x\"\r\n", 5}}) {
        Month m("2\r\n" + kTwoRecords + k.tail);
        m.choose_the_month();
        const std::string screen = m.terminal.dump();
        EXPECT_NE(screen.find("while reading file T09.88, line " + std::to_string(k.line) +
                              ": more data than the count"),
                  std::string::npos)
            << screen;
        EXPECT_NE(screen.find("PROGRAM TERMINATING"), std::string::npos);
    }
}

TEST(DamagedFiles, AFileLargerThanAnyWellFormedOneIsRefusedUnread) {
    // One record and then junk: a file that large is never read in.
    Month m("1\r\n" + kTwoRecords.substr(0, 41) +
            std::string(static_cast<std::size_t>(kLargestListFile), ' '));
    m.choose_the_month();
    const std::string screen = m.terminal.dump();
    EXPECT_NE(screen.find("ERROR 57 IN LINE 320"), std::string::npos) << screen;
    EXPECT_NE(screen.find("while reading file T09.88: "), std::string::npos) << screen;
    EXPECT_EQ(m.files.reads("T09.88"), 0);
}

TEST(DamagedFiles, AnAccountFileWithMoreThanItsLinesIsReported) {
    Month m(test::september_1988_transaction_bytes());
    m.files.put("A09.88", test::september_1988_account_bytes() + "\"EXTRA\",1,1\r\n");
    m.choose_the_month();
    const std::string screen = m.terminal.dump();
    EXPECT_NE(screen.find("ERROR 57 IN LINE 300"), std::string::npos) << screen;
    EXPECT_NE(screen.find("while reading file A09.88, line 77"), std::string::npos) << screen;
}

TEST(ControlLimits, LimitsBelowOneTakeTheDefaultsAndColoursWrapRound) {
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
    test::HeadlessMachine m;
    m.install_help_texts();
    ProgramParameters p = test::default_parameters();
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
