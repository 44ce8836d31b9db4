// The free-space figure of the main menu stays on the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files/program_parameters.h"
#include "support/headless_machine.h"

namespace tw {
namespace {

TEST(FreeSpaceFigure, ShowsAtTheMenuAndNoDigitOfItUnderTheSelectionsPauses) {
    test::HeadlessMachine m;
    m.memory = FixedMemoryGauge(93152012345);  // eleven digits
    m.install_help_texts();
    m.install_control(test::default_parameters());
    std::vector<std::string> rows_25;
    m.terminal.on_key_wait = [&](const HeadlessTerminal& h) { rows_25.push_back(h.row(25)); };
    // TLY_EDIT is not installed: the selection pauses on row 25.
    m.terminal.type(" 6x");
    test::run_tally_headless(m);
    // The notice, the menu, the pause, the menu.
    ASSERT_EQ(rows_25.size(), 4u);
    EXPECT_EQ(rows_25[1].substr(56), "FREE SPACE = 93152012345");
    EXPECT_EQ(rows_25[2].substr(39), "PRESS ANY KEY TO CONTINUE? " + std::string(14, ' '));
    // Back at the menu, the figure is shown again.
    EXPECT_EQ(rows_25[3].substr(56), "FREE SPACE = 93152012345");
}

}  // namespace
}  // namespace tw
