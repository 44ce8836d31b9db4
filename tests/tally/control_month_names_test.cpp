// CONTROL while an earlier, closed month is shown: it keeps naming the month
// the user works in, and it takes the check numbers of checks printed.
#include <gtest/gtest.h>

#include <string>

#include "common/files/program_parameters.h"
#include "support/headless_machine.h"
#include "support/month_fixture.h"

namespace tw {
namespace {

// September 1988 is open and named by CONTROL; August 1988 is closed.
struct TwoMonths : test::HeadlessMachine {
    explicit TwoMonths(const ProgramParameters& p = test::default_parameters()) {
        install_help_texts();
        install_control(p);
        test::install_september_1988(files);
        std::string august = test::september_1988_account_bytes();
        august.replace(august.size() - 3, 1, "1");
        files.put("A08.88", august);
        files.put("T08.88", "0\r\n");
    }
    void run(const std::string& keys) {
        terminal.type(keys);
        test::run_tally_headless(*this);
    }
};

// The notice, accounting, "N" and Enter twice for August 1988.
const std::string kOpenAugust = "x1N<Enter><Enter>";

TEST(ControlMonthNames, SettingsChangedWhileAClosedMonthIsShownKeepTheWorkingMonth) {
    struct Case {
        const char* what;
        std::string keys;
        int foreground, end_message;
    };
    const Case cases[] = {
        // F6 with a new foreground colour, in the accounting screen.
        {"colours", kOpenAugust + "<F6>15<Enter><Enter>Q<Enter>", 15, 0},
        // Back at the main menu, the end-message toggle.
        {"toggle", kOpenAugust + "Q<Code-222><Enter>", 7, 1},
    };
    for (const Case& c : cases) {
        TwoMonths m;
        m.run(c.keys);
        ASSERT_GE(m.files.writes("CONTROL"), 1) << c.what;
        const ProgramParameters p = parse_control(m.files.get("CONTROL"));
        EXPECT_EQ(p.account_file, "A09.88") << c.what;
        EXPECT_EQ(p.transaction_file, "T09.88") << c.what;
        EXPECT_EQ(p.foreground, c.foreground) << c.what;
        EXPECT_EQ(p.slot(16), c.end_message) << c.what;
        // The closed month was only looked at.
        EXPECT_EQ(m.files.writes("A08.88"), 0) << c.what;
    }
}

TEST(ControlMonthNames, ACheckPrintedWhileAClosedMonthIsShownKeepsItsNumber) {
    auto p = test::default_parameters();
    p.slot(1) = 1049;  // account 61 prints checks; its last check was 1049
    TwoMonths m(p);
    // One print line: the check number at column 60.
    std::string layout = "61,0,1,0,0,0,0,0,\"99999.99\"\r\n3,0,0\r\n0,0,\"\"\r\n0,0,\"\"\r\n"
                         "60,0,\"ALIGN\"\r\n";
    for (int k = 4; k <= 13; ++k) layout += "0,0,\"\"\r\n";
    m.files.put("CHECK61", layout);
    const std::string august = m.files.get("A08.88");
    // P: a payee typed by name and added to the list, 42.00 on account 61,
    // the offered number 1050, printed; then Q and the end.
    m.run(kOpenAugust + "PACME<Enter><Enter>YY42<Enter>61<Enter><Enter><Enter>Q<Enter>");
    EXPECT_EQ(m.printer.output(), std::string(59, ' ') + "1050\r\n");
    const ProgramParameters saved = parse_control(m.files.get("CONTROL"));
    EXPECT_EQ(saved.slot(1), 1050);
    EXPECT_EQ(saved.account_file, "A09.88");
    EXPECT_EQ(m.files.get("A08.88"), august);
    EXPECT_EQ(m.files.get("T08.88"), "0\r\n");
    EXPECT_NE(m.files.get("PAYEES").find("\"ACME\""), std::string::npos);
}

}  // namespace
}  // namespace tw
