// Failures TLY_INIT does not handle itself end the program.
#include <gtest/gtest.h>

#include "init_rig.h"

namespace tw {
namespace {

using test::InitRig;
using test::RunResult;

TEST(InitFailure, AWriteProtectedDiskEndsTheProgramAfterItsMessages) {
    InitRig m;
    m.files.read_only = true;
    // After the three Enters for month, year and path, x answers the wait under the write-protect
    // message and y the one under the error text. keys_left() at 0 shows that both were taken.
    RunResult r = m.run(std::string(test::kFirstRunToSequence) + "<Enter><Enter><Enter>xy");
    EXPECT_EQ(r.end, RunResult::End::Exited);
    EXPECT_EQ(r.exit_code, 1);
    const int key = m.first_wait_showing("DISK WRITE PROTECTED!");
    ASSERT_GE(key, 0);
    // A screen is saved at each wait, so the next entry is what the program showed after x.
    const std::string& s = m.screens[key + 1];
    EXPECT_NE(s.find("\nERROR 70 IN LINE 110"), std::string::npos) << s;
    EXPECT_NE(s.find("\nPROGRAM TERMINATING"), std::string::npos);
    EXPECT_EQ(test::dump_row(s, 22), std::string(39, ' ') + "PRESS ANY KEY TO CONTINUE");
    EXPECT_EQ(m.terminal.keys_left(), 0u);
    EXPECT_FALSE(m.files.has("CONTROL"));
}

TEST(InitFailure, ADamagedControlEndsTheProgram) {
    InitRig m;
    // The word seven stands in the foreground colour's place, where CONTROL holds a number.
    m.files.put("CONTROL", "\"Version \",\"\",\"\",40,\"A09.88\",\"T09.88\",seven,0\r\n");
    RunResult r = m.run("x");
    EXPECT_EQ(r.end, RunResult::End::Exited);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(m.shows("ERROR "));
    EXPECT_TRUE(m.shows(" IN LINE 100"));
    EXPECT_TRUE(m.shows("PROGRAM TERMINATING"));
}

}  // namespace
}  // namespace tw
