// A new layout and the CONTROL mark that makes its account a checking
// account land together or not at all: the save is stopped (killed) or
// failed at each of its file operations, and TLY_EDIT is started again on
// the files left behind.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/files/commit_set.h"
#include "edit_rig.h"
#include "support/commit_check.h"
#include "support/disk_fault.h"

namespace tw {
namespace {

using test::old_or_new;

using test::EditRig;
using test::RunResult;
using Files = std::map<std::string, std::string>;

// Account 61, not yet marked: a check height of 3, then "7" saves the
// layout and the mark and starts again.
const char* const kSaveKeys = "61343<Enter><Enter>7";
const char* const kSaveAgainQuestion = "DO YOU WANT TO SAVE YOUR CHECK FORMAT DATA?  [Y]";

// TLY_EDIT started on the files, to its account question; the files then.
Files start_again(const Files& files) {
    test::HeadlessMachine m;
    for (const auto& [name, bytes] : files) m.files.put(name, bytes);
    const RunResult r = test::run_edit_headless(m.machine);
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_NE(m.terminal.dump().find("ENTER CHECKING ACCOUNT NUMBER"), std::string::npos);
    return m.files.contents();
}

TEST(EditSaveCommit, TheLayoutAndItsMarkAreOneSave) {
    EditRig whole;
    const Files old_set = whole.files.contents();
    whole.run(kSaveKeys);
    const Files new_set = whole.files.contents();
    ASSERT_TRUE(new_set.count("CHECK61"));
    ASSERT_EQ(parse_control(new_set.at("CONTROL"), -1).slot(1), 1);
    const long long operations = whole.files.operations();
    // Two temporary files, the record, two renames, the directory, the
    // record removed.
    ASSERT_GE(operations, 7);

    for (long long stop = 1; stop <= operations; ++stop) {
        SCOPED_TRACE("killed at operation " + std::to_string(stop));
        EditRig m;
        m.files.stop_at_operation = stop;
        m.run(kSaveKeys);
        ASSERT_TRUE(m.files.files_at_stop.has_value());
        EXPECT_TRUE(old_or_new(start_again(*m.files.files_at_stop), old_set, new_set));
    }
    // A failure is reported and the save offered again: "Y" (the fault
    // gone) saves the new set whatever step failed, "N" leaves a whole set;
    // TLY_EDIT goes on to its next check either way. The save's seven steps
    // follow the lock taken at start (operation 1); the operations after
    // them hand the lock to the restarted TLY_EDIT.
    constexpr long long kFirstSaveStep = 2;
    constexpr long long kLastSaveStep = kFirstSaveStep + 6;
    ASSERT_GE(operations, kLastSaveStep);
    for (long long fail = kFirstSaveStep; fail <= kLastSaveStep; ++fail) {
        for (const char* answer : {"Y", "N"}) {
            SCOPED_TRACE("failed at operation " + std::to_string(fail) + ", then " + answer);
            EditRig m;
            m.record_screens();
            m.files.fail_at_operation = fail;
            const RunResult r = m.run(std::string(kSaveKeys) + answer);
            EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
            EXPECT_TRUE(m.showed(kSaveAgainQuestion));
            EXPECT_FALSE(m.showed("PROGRAM TERMINATING"));
            EXPECT_TRUE(m.shows("ENTER CHECKING ACCOUNT NUMBER"));
            const Files after = start_again(m.files.contents());
            if (answer == std::string("Y"))
                EXPECT_TRUE(old_or_new(after, new_set, new_set));
            else
                EXPECT_TRUE(old_or_new(after, old_set, new_set));
        }
    }
}

TEST(EditSaveCommit, AFaultyDiskThenYSavesOnceTheFaultIsGone) {
    EditRig whole;
    whole.run(kSaveKeys);
    for (const test::DiskFault fault : {test::DiskFault::Full, test::DiskFault::ReadOnly}) {
        SCOPED_TRACE(test::fault_name(fault));
        EditRig m;
        test::FaultRemovedAtSecondTry disk(m.files, fault, kSaveAgainQuestion);
        m.terminal.on_key_wait = [&](const HeadlessTerminal&) { disk.at_wait(m.terminal); };
        const RunResult r = m.run(kSaveKeys);
        EXPECT_EQ(disk.asked(), 2);
        EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
        EXPECT_EQ(m.files.contents(), whole.files.contents());
    }
}

TEST(EditSaveCommit, StartUpFinishesARecordedSave) {
    // Killed after the record and the layout's rename: the start renames
    // CONTROL too before it reads it.
    EditRig m;
    ProgramParameters marked = m.params;
    marked.slot(5) = 1;
    m.files.put("CHECK65", check_layout_bytes(test::example_layout(65)));
    m.files.put("CONTROL.$$$", control_bytes(marked));
    m.files.put(kCommitRecordFile,
                "\"COMMIT\",2\r\n\"CHECK65.$$$\",\"CHECK65\"\r\n\"CONTROL.$$$\",\"CONTROL\"\r\n"
                "\"END\"\r\n");
    m.files.put(".PAYEES.tmp.x1Y2z3", "half a list");
    m.run("");
    EXPECT_EQ(m.files.get("CONTROL"), control_bytes(marked));
    EXPECT_FALSE(m.files.has("CONTROL.$$$"));
    EXPECT_FALSE(m.files.has(kCommitRecordFile));
    EXPECT_FALSE(m.files.has(".PAYEES.tmp.x1Y2z3"));
}

}  // namespace
}  // namespace tw
