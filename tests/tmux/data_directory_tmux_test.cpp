// --data DIR: each program works in DIR as if started there, and the
// companion it starts works there too, whatever TALLYWISE_DATA says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files/program_parameters.h"
#include "support/headless_machine.h"
#include "support/init_files.h"
#include "support/month_fixture.h"
#include "support/temp_dir.h"
#include "support/tmux_session.h"

namespace tw {
namespace {

using test::TempDir;

// Drives the real tly_init and tly_edit binaries in tmux from a start directory that differs from
// the one given with --data, then looks at both directories. Two tests go on from the first
// program into TALLY within the same session and leave through tally_works_on_september_1988; the
// third expects the programs to refuse a missing directory. Each step waits for its screen before
// the next key is sent, and the start directory must end up empty.
const std::string kInit = std::string(TALLYWISE_BIN_DIR) + "/tly_init";
const std::string kEdit = std::string(TALLYWISE_BIN_DIR) + "/tly_edit";

void put_september_1988(const TempDir& dir) {
    dir.write("CONTROL", control_bytes(test::default_parameters()));
    dir.write("PAYEES", "0\r\n");
    dir.write("SRHCODES", "0\r\n");
    dir.write("A09.88", test::september_1988_account_bytes());
    dir.write("T09.88", test::september_1988_transaction_bytes());
}

// From TALLY's opening notice to its accounting screen of September 1988
// and back out.
void tally_works_on_september_1988(test::TmuxSession& s) {
    // A failed ASSERT here returns from this helper alone; the calling test carries on with its
    // file checks.
    ASSERT_TRUE(test::enter_accounting_screen(s));
    EXPECT_NE(s.capture().find("September 1988"), std::string::npos) << s.capture();
    s.send_text("Q");
    ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("[exit 0]")) << s.capture();
}

TEST(DataDirectoryInTmux, TlyInitCreatesTheFilesThereAndStartsTallyThere) {
    ASSERT_TRUE(test::tmux_available());
    // Three separate directories, so that a file written to the wrong place also shows which rule
    // sent it there.
    TempDir data, started_in, named_by_setting;
    test::TmuxSession s(kInit, started_in.path, {"TALLYWISE_DATA=" + named_by_setting.path},
                        {"--data", data.path});
    // The month is typed in, not left to the system date, so the names A09.88 and T09.88 below are
    // fixed.
    ASSERT_TRUE(test::first_run_of_tly_init(s, "9", "88"));
    s.send_keys("F5");
    ASSERT_TRUE(s.wait_for("RUN TALLYWISE  [Y]?")) << s.capture();
    s.send_keys("Enter");
    tally_works_on_september_1988(s);

    EXPECT_EQ(data.read("CONTROL"), test::first_run_control("A09.88", "T09.88"));
    EXPECT_EQ(data.read("A09.88"), test::new_account_file());
    // The count holds only once TALLY has exited: while it runs, its INUSE lock is a ninth file.
    EXPECT_EQ(data.names().size(), 8u);
    EXPECT_TRUE(started_in.names().empty());
    EXPECT_TRUE(named_by_setting.names().empty());
}

TEST(DataDirectoryInTmux, TlyEditWorksThereAndTallyFromItToo) {
    ASSERT_TRUE(test::tmux_available());
    TempDir data, started_in;
    put_september_1988(data);
    test::TmuxSession s(kEdit, started_in.path, {}, {"--data", data.path});
    ASSERT_TRUE(s.wait_for("ENTER CHECKING ACCOUNT NUMBER  (61,75)  [QUIT]?")) << s.capture();
    // No Enter follows: the second digit completes the account number.
    s.send_text("64");
    ASSERT_TRUE(s.wait_for("SELECT  [QUIT]?")) << s.capture();
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("ENTER YOUR SELECTION  [2]?")) << s.capture();
    // Account 64 is marked as a checking account in the data directory's
    // CONTROL.
    EXPECT_EQ(parse_control(data.read("CONTROL")).slot(4), 1);
    // Enter takes the offered 2, which starts TALLY in this session.
    s.send_keys("Enter");
    tally_works_on_september_1988(s);
    EXPECT_TRUE(started_in.names().empty());
}

TEST(DataDirectoryInTmux, ADirectoryThatIsNotThereIsOneLineAndStatusOne) {
    ASSERT_TRUE(test::tmux_available());
    TempDir started_in;
    for (const std::string& program : {kInit, kEdit}) {
        SCOPED_TRACE(program);
        // The missing directory lies inside started_in, so a program that created it would fail
        // the emptiness check after the loop.
        test::TmuxSession s(program, started_in.path, {},
                            {"--data", started_in.path + "/no-such-books"});
        ASSERT_TRUE(s.wait_for("[exit 1]")) << s.capture();
        EXPECT_NE(s.capture().find("cannot work in the data directory"), std::string::npos)
            << s.capture();
    }
    EXPECT_TRUE(started_in.names().empty());
}

}  // namespace
}  // namespace tw
