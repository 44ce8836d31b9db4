// A screen without colours (NO_COLOR): TALLY works as with a monochrome
// adapter, in 7 on 0 whatever CONTROL says, and CONTROL keeps the colours
// it holds unless F6 chooses others.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "common/files/program_parameters.h"
#include "support/accounting_rig.h"
#include "support/headless_machine.h"

namespace tw {
namespace {

using test::HeadlessMachine;
using test::RunResult;

ProgramParameters yellow_on_blue() {
    ProgramParameters p = test::default_parameters();
    p.foreground = 14;
    p.background = 1;
    return p;
}

std::string repeated(const std::string& two_hex_digits, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += two_hex_digits;
    return s;
}

TEST(NoColor, MainMenuAsOnAMonochromeAdapter) {
    struct Case {
        bool monochrome;
        const char* keys;
        const char* answer;  // at row 18, column 58
        const char* attribute;
        std::optional<std::pair<int, int>> stored;  // CONTROL's colours; none: not written
    };
    const Case cases[] = {
        {false, "x<Code-224>", "COLOR BOARD", "1E", std::nullopt},
        {true, "x<Code-224>", "MONOCHROME BOARD", "07", std::nullopt},
        // A toggle writes CONTROL at once: with the colours it held.
        {true, "x<Code-222>", "CANCEL END MESSAGE", "07", std::make_pair(14, 1)},
        // Colours chosen with F6 are shown and stored.
        {true, "x<F6>2<Enter>0<Enter>", "", "02", std::make_pair(2, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        HeadlessMachine m;
        m.install_help_texts();
        m.install_control(yellow_on_blue());
        m.terminal.monochrome_screen = c.monochrome;
        m.terminal.type(c.keys);
        EXPECT_EQ(test::run_tally_headless(m).end, RunResult::End::WaitingForKey);
        EXPECT_EQ(m.terminal.text_at(7, 27, 14), "1 - ACCOUNTING");
        std::string answer = m.terminal.text_at(18, 58, 21);
        while (!answer.empty() && answer.back() == ' ') answer.pop_back();
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(m.terminal.attributes(7), repeated(c.attribute, 80));
        if (c.stored) {
            const ProgramParameters p = parse_control(m.files.get("CONTROL"));
            EXPECT_EQ(std::make_pair(p.foreground, p.background), *c.stored);
        } else {
            EXPECT_EQ(m.files.writes("CONTROL"), 0);
        }
    }
}

TEST(NoColor, SavingTheMonthKeepsTheColoursOfControl) {
    test::AccountingRig m(yellow_on_blue());
    m.terminal.monochrome_screen = true;
    m.run("NU");
    ASSERT_EQ(m.files.writes("CONTROL"), 1);
    const ProgramParameters p = parse_control(m.files.get("CONTROL"));
    EXPECT_EQ(p.foreground, 14);
    EXPECT_EQ(p.background, 1);
    EXPECT_EQ(p.account_file, "A09.88");
}

}  // namespace
}  // namespace tw
