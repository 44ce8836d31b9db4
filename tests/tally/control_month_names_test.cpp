// CONTROL names the month the user works in; looking at an earlier, closed
// month and then changing a setting that writes CONTROL at once keeps it so.
#include <gtest/gtest.h>

#include <string>

#include "common/files/program_parameters.h"
#include "support/headless_machine.h"
#include "support/month_fixture.h"

namespace tw {
namespace {

// September 1988 is open and named by CONTROL; August 1988 is closed.
struct TwoMonths : test::HeadlessMachine {
    TwoMonths() {
        install_help_texts();
        install_control(test::default_parameters());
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

}  // namespace
}  // namespace tw
