// Failures TLY_INIT does not handle itself end the program.
#include <gtest/gtest.h>

#include "common/files/program_parameters.h"
#include "init_rig.h"

namespace tw {
namespace {

using test::InitRig;
using test::RunResult;

// Runs TLY_INIT from scripted keys against a disk that refuses writes and against a CONTROL that
// cannot be read, then checks messages, exit codes and the files left behind. A test prepares the
// rig's files before run(), since the program looks at them during that call. The rig stores the
// screen at each wait for a key, so the entry after a found index shows what the next key led to.
TEST(InitFailure, AWriteProtectedDiskEndsTheProgramAfterItsMessages) {
    InitRig m;
    m.files.read_only = true;
    RunResult r = m.run(std::string(test::kFirstRunToSequence) + "<Enter><Enter><Enter>xy");
    EXPECT_EQ(r.end, RunResult::End::Exited);
    EXPECT_EQ(r.exit_code, 1);
    // A result of -1 would turn key + 1 into 0, the title screen, so the search must succeed
    // before the index is used. The x answers this wait and the y the one after it.
    const int key = m.first_wait_showing("DISK WRITE PROTECTED!");
    ASSERT_GE(key, 0);
    const std::string& s = m.screens[key + 1];
    EXPECT_NE(s.find("\nERROR 70 IN LINE 110"), std::string::npos) << s;
    EXPECT_NE(s.find("\nPROGRAM TERMINATING"), std::string::npos);
    EXPECT_EQ(test::dump_row(s, 22), std::string(39, ' ') + "PRESS ANY KEY TO CONTINUE");
    EXPECT_EQ(m.terminal.keys_left(), 0u);
    EXPECT_FALSE(m.files.has("CONTROL"));
}

// CONTROL with the last check numbers of accounts 61 and 62 (slots 1 and 2)
// and the given text in place of slot 25.
std::string control_damaged_at_slot_25(std::string_view slot_25) {
    // The 40 matches the number of slot lines that follow. The damaged line keeps its place, so
    // slots 1 to 24 can still be read before the bad one is met.
    std::string s = "\"Version \",\"\",\"\",40,\"A09.88\",\"T09.88\",7,1\r\n";
    for (int slot = 1; slot <= 40; ++slot) {
        if (slot == 25) {
            s += std::string(slot_25) + "\r\n";
            continue;
        }
        // Slot 28 lies past the damage, so its 500 shows whether a value behind the bad line is
        // carried over.
        const int v = slot == 1 ? 1041 : slot == 2 ? 377 : slot == 28 ? 500 : 0;
        s += std::to_string(v) + "\r\n";
    }
    return s;
}

TEST(InitFailure, ADamagedOrEmptyControlIsNamedAndRecreatedOnlyOnYes) {
    for (const std::string& damaged : {control_damaged_at_slot_25("seven"), std::string()}) {
        SCOPED_TRACE(damaged.empty() ? "empty CONTROL" : "slot 25 damaged");
        // "N": the main menu, nothing written, quit.
        InitRig no;
        no.files.put("CONTROL", damaged);
        // The title's key, N to the offer, a key for each help screen, then Q at the menu.
        RunResult r = no.run(" N  Q");
        EXPECT_EQ(r.end, RunResult::End::Exited);
        EXPECT_EQ(r.exit_code, 0);
        const int offer = no.first_wait_showing("RECREATE THE CONTROL FILE NOW  [Y]? ");
        ASSERT_GE(offer, 0);
        const std::string& s = no.screens[offer];
        EXPECT_EQ(test::dump_row(s, 6),
                  std::string(9, ' ') + "FILE 'CONTROL' CANNOT BE READ AS IT STANDS:");
        EXPECT_NE(s.find("WHILE READING FILE CONTROL, LINE "), std::string::npos) << s;
        EXPECT_GE(no.first_wait_showing("3 - RUN TALLYWISE"), 0);
        EXPECT_EQ(no.files.get("CONTROL"), damaged);
        // CONTROL is still the one file there: refusing the offer leaves no lock and no new data
        // file.
        EXPECT_EQ(no.files.names().size(), 1u);

        // Enter: after the help screens the creation sequence writes CONTROL
        // anew (no question about the old one), keeping what could be read.
        InitRig yes;
        yes.files.put("CONTROL", damaged);
        r = yes.run(" <Enter>  <Enter><Enter><Enter>");
        EXPECT_GE(yes.first_wait_showing("CREATING THE CONTROL FILE"), 0);
        EXPECT_LT(yes.first_wait_showing("ALREADY EXISTS"), 0);
        const ProgramParameters p = parse_control(yes.files.get("CONTROL"));
        // Slots 1 and 2 stand before the bad line and survive; an empty file has nothing to give,
        // so both become 0.
        EXPECT_EQ(p.slot(1), damaged.empty() ? 0 : 1041);
        EXPECT_EQ(p.slot(2), damaged.empty() ? 0 : 377);
        EXPECT_EQ(p.slot(25), 0);
        // 320 is expected for both inputs, so the 500 behind the damaged line is dropped. Slot 22
        // likewise gets 124 although the damaged text held 0 there.
        EXPECT_EQ(p.slot(28), 320);
        EXPECT_EQ(p.slot(22), 124);
    }
}

TEST(InitFailure, F5WhileControlCannotBeReadSaysSoAndTallyIsNotStarted) {
    InitRig m;
    m.files.put("CONTROL", control_damaged_at_slot_25("seven"));
    // F5 is pressed at the main menu, Enter answers its question, and the last key leaves the
    // message.
    m.run(" N  <F5><Enter> ");
    EXPECT_GE(m.first_wait_showing("FILE 'CONTROL' CANNOT BE READ: RECREATE IT FIRST"), 0);
    EXPECT_EQ(m.launcher.started().size(), 0u);
    EXPECT_TRUE(m.shows("SELECT  [2]? "));
}

}  // namespace
}  // namespace tw
