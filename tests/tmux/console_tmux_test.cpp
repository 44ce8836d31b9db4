// The screen as a terminal shows it: PC box characters, colours and the
// colour change, through the real tally binary in tmux at 80 x 25.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/files/program_parameters.h"
#include "support/headless_machine.h"
#include "support/temp_dir.h"
#include "support/tmux_session.h"

namespace tw {
namespace {

using test::TempDir;

const std::string kTally = std::string(TALLYWISE_BIN_DIR) + "/tally";

std::vector<std::string> rows_of(const std::string& text) {
    std::vector<std::string> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) rows.push_back(line);
    return rows;
}

// The text of a captured row with its escape sequences left out.
std::string plain(const std::string& row) {
    std::string out;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] == '\x1b') {
            while (i < row.size() && row[i] != 'm') ++i;
            continue;
        }
        out += row[i];
    }
    return out;
}

TEST(ConsoleInTmux, FrameCharactersColoursAndTheColourChange) {
    ASSERT_TRUE(test::tmux_available());
    TempDir dir;
    dir.write("CONTROL", control_bytes(test::default_parameters()));
    dir.write("PAYEES", " 0 \r\n");
    dir.write("SRHCODES", " 0 \r\n");
    test::TmuxSession s(kTally, dir.path);
    ASSERT_TRUE(s.wait_for("Press any key")) << s.capture();

    // The notice's double-line frame in red on blue, in the box characters
    // of the PC character set.
    const std::vector<std::string> notice = rows_of(s.capture_with_attributes());
    ASSERT_GE(notice.size(), 25u);
    EXPECT_EQ(notice[0].rfind("\x1b[31m\x1b[44m\u2554\u2550\u2550", 0), 0u) << notice[0];
    EXPECT_EQ(
        plain(notice[0]), "\u2554" + [] {
            std::string line;
            for (int i = 0; i < 78; ++i) line += "\u2550";
            return line;
        }() + "\u2557");
    EXPECT_EQ(plain(notice[10]).rfind("\u2551", 0), 0u);
    EXPECT_EQ(plain(notice[24]).rfind("\u255a\u2550", 0), 0u);

    s.send_text(" ");
    ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
    // F6: colour 1 is blue and colour 4 red on the terminal (the PC counts
    // blue, green, red; the terminal red, green, blue).
    s.send_keys("F6");
    ASSERT_TRUE(s.wait_for("ENTER FOREGROUND COLOR  [7]")) << s.capture();
    const std::vector<std::string> chart = rows_of(s.capture_with_attributes());
    ASSERT_GE(chart.size(), 19u);
    const std::string blocks = [] {
        std::string b;
        for (int i = 0; i < 20; ++i) b += "\u2588";
        return b;
    }();
    EXPECT_EQ(plain(chart[1]), std::string(27, ' ') + "1   " + blocks) << chart[1];
    EXPECT_NE(chart[1].find("\x1b[34m\u2588"), std::string::npos) << chart[1];
    EXPECT_NE(chart[4].find("\x1b[31m\u2588"), std::string::npos) << chart[4];
    EXPECT_EQ(plain(chart[18]), std::string(21, ' ') + "ENTER FOREGROUND COLOR  [7]");

    // Yellow on blue: the menu comes back in the new colours and CONTROL
    // holds them.
    s.send_text("14");
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("ENTER BACKGROUND COLOR  (0-7)  [0]")) << s.capture();
    s.send_text("1");
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
    const std::vector<std::string> menu = rows_of(s.capture_with_attributes());
    ASSERT_GE(menu.size(), 7u);
    EXPECT_NE(menu[0].find("\x1b[44m"), std::string::npos) << menu[0];
    EXPECT_NE(menu[6].find("1 - ACCOUNTING"), std::string::npos);
    const std::string control = dir.read("CONTROL");
    EXPECT_NE(control.find(",14,1\r\n"), std::string::npos) << control.substr(0, 60);
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("[exit 0]")) << s.capture();
}

}  // namespace
}  // namespace tw
