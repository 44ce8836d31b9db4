// Runs the real tally binary in tmux at 80 x 25.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "common/files/program_parameters.h"
#include "support/headless_machine.h"
#include "support/tmux_session.h"

namespace tw {
namespace {

struct TempDir {
    std::string path;
    TempDir() {
        char tmpl[] = "/tmp/tallywise-tmux-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir() { std::system(("rm -rf '" + path + "'").c_str()); }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(path + "/" + name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) {
        std::ifstream in(path + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

const std::string kTally = std::string(TALLYWISE_BIN_DIR) + "/tally";

TEST(TallyInTmux, StartsShowsTheMainMenuAndQuits) {
    ASSERT_TRUE(test::tmux_available());
    TempDir dir;
    dir.write("CONTROL", control_bytes(test::default_parameters()));
    dir.write("PAYEES", " 0 \r\n");
    dir.write("SRHCODES", " 0 \r\n");
    test::TmuxSession s(kTally, dir.path);
    ASSERT_TRUE(s.wait_for("Press any key")) << s.capture();
    EXPECT_NE(s.capture().find("T A L L Y W I S E"), std::string::npos);
    s.send_text(" ");
    ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
    std::string screen = s.capture();
    EXPECT_NE(screen.find("                          1 - ACCOUNTING"), std::string::npos);
    EXPECT_NE(screen.find("                          I - INITIALIZATION PARAMETERS"),
              std::string::npos);
    EXPECT_NE(screen.find("FREE SPACE ="), std::string::npos);
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("M A K E   I T   A   G O O D   D A Y")) << s.capture();
    for (int i = 0; i < 3000 && !s.ended(); ++i) {
    }
    EXPECT_TRUE(s.ended());
}

TEST(TallyInTmux, MissingControlEndsAfterAKey) {
    ASSERT_TRUE(test::tmux_available());
    TempDir dir;
    test::TmuxSession s(kTally, dir.path);
    ASSERT_TRUE(s.wait_for("PROGRAM TERMINATING")) << s.capture();
    EXPECT_NE(s.capture().find("FILE 'CONTROL' IS MISSING"), std::string::npos);
    s.send_text("x");
    for (int i = 0; i < 3000 && !s.ended(); ++i) {
    }
    EXPECT_TRUE(s.ended());
}

}  // namespace
}  // namespace tw
