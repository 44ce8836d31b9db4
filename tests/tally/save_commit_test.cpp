// A save lands whole or not at all: U and the month close M are stopped
// (killed) or failed at each of their file operations, and TALLY is started
// again on the files left behind.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/files/account.h"
#include "common/files/commit_set.h"
#include "common/files/program_parameters.h"
#include "support/accounting_rig.h"
#include "support/commit_check.h"
#include "support/headless_machine.h"

namespace tw {
namespace {

using test::AccountingRig;
using test::RunResult;
using Files = std::map<std::string, std::string>;
using test::old_or_new;
using test::start_again;

// A save to be cut short: the month (its file suffix) and the keys that
// change it and save it.
struct Save {
    const char* name;
    const char* suffix;
    const char* keys;
};

// U in September; M in December, so that the year changes too. N renames
// account 1 (setting the changed flag), so the old month's transaction
// file joins M's save as well.
const Save kSaves[] = {
    {"U", "09.88", "NU"},
    {"M in December", "12.88", "NMY"},
};

struct SaveRig : AccountingRig {
    explicit SaveRig(const std::string& suffix) : AccountingRig(parameters(suffix)) {
        files.put("A" + suffix, test::september_1988_account_bytes());
        files.put("T" + suffix, test::september_1988_transaction_bytes());
    }
    static ProgramParameters parameters(const std::string& suffix) {
        ProgramParameters p = test::default_parameters();
        p.account_file = "A" + suffix;
        p.transaction_file = "T" + suffix;
        return p;
    }
};

TEST(SaveCommit, StoppedAtEveryFileOperationLeavesTheOldOrTheNewFiles) {
    for (const Save& save : kSaves) {
        SCOPED_TRACE(save.name);
        SaveRig whole(save.suffix);
        const Files old_set = whole.files.contents();
        whole.run(save.keys);
        const Files new_set = whole.files.contents();
        const long long operations = whole.files.operations();
        ASSERT_NE(old_set, new_set);
        // Every file is written to its temporary file, then the record, the
        // renames, the directory made safe, the record removed.
        ASSERT_GE(operations, save.suffix == std::string("09.88") ? 9 : 13);

        for (long long stop = 1; stop <= operations; ++stop) {
            SCOPED_TRACE("killed at operation " + std::to_string(stop));
            SaveRig m(save.suffix);
            m.files.stop_at_operation = stop;
            m.run(save.keys);
            ASSERT_TRUE(m.files.files_at_stop.has_value());
            // Before the record is whole the old files stand; after it,
            // the new ones, whatever the kill left on the disk.
            EXPECT_TRUE(old_or_new(start_again(*m.files.files_at_stop), old_set, new_set));
        }
    }
}

TEST(SaveCommit, FailingAtEveryFileOperationLeavesTheOldOrTheNewFiles) {
    for (const Save& save : kSaves) {
        SCOPED_TRACE(save.name);
        SaveRig whole(save.suffix);
        const Files old_set = whole.files.contents();
        whole.run(save.keys);
        const Files new_set = whole.files.contents();
        const long long operations = whole.files.operations();

        for (long long fail = 1; fail <= operations; ++fail) {
            SCOPED_TRACE("failed at operation " + std::to_string(fail));
            SaveRig m(save.suffix);
            m.files.fail_at_operation = fail;
            // The failure is reported and the program ends; its offer to
            // save is declined.
            const RunResult& r = m.run(std::string(save.keys) + "Nz");
            // The first operation takes the lock: books whose disk cannot
            // take it are read without one. The last gives the lock back
            // as the run ends: a lock left behind is taken over at the next
            // start.
            if (fail > 1 && fail < operations) {
                EXPECT_EQ(r.end, RunResult::End::Exited);
                EXPECT_EQ(r.exit_code, 1);
                EXPECT_TRUE(m.ever_shown("PROGRAM TERMINATING"));
            }
            EXPECT_TRUE(old_or_new(start_again(m.files.contents()), old_set, new_set));
        }
    }
}

TEST(SaveCommit, AFailedSaveIsSavedWholeFromTheSaveQuestion) {
    // The directory cannot be made safe on disk (the last step but one):
    // the failure is reported, and "Y" at the save question saves again.
    SaveRig whole("09.88");
    whole.run("NU");
    const Files new_set = whole.files.contents();

    SaveRig m("09.88");
    m.files.fail_at_operation = 9;  // the lock, 3 files, the record, 3 renames, the sync
    const RunResult& r = m.run("NUYz");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(m.ever_shown("ERROR 57 IN LINE 110"));
    EXPECT_TRUE(m.ever_shown("DO YOU WANT TO SAVE YOUR ACCOUNTING DATA?"));
    EXPECT_EQ(m.files.contents(), new_set);
    EXPECT_FALSE(m.files.has(kCommitRecordFile));
}

TEST(SaveCommit, AMonthCloseThatFailsAfterItsRecordIsFinishedByTheSaveQuestion) {
    SaveRig whole("12.88");
    whole.run("NMY");
    const Files closed = whole.files.contents();
    const long long operations = whole.files.operations();
    // The lock taken at start, five temporary files (A12.88 sealed, T12.88,
    // CONTROL, A01.89, T01.89), then the record: every later step (the
    // renames, the directory made safe, the record removed) fails with the
    // close standing. The last operation gives the lock back as TALLY ends.
    constexpr long long kRecord = 7;
    for (long long fail = 2; fail < operations; ++fail) {
        SCOPED_TRACE("failed at operation " + std::to_string(fail));
        SaveRig m("12.88");
        m.files.fail_at_operation = fail;
        m.run("NMYYz");
        EXPECT_TRUE(m.ever_shown("DO YOU WANT TO SAVE YOUR ACCOUNTING DATA?"));
        const Files after = start_again(m.files.contents());
        const ProgramParameters control = parse_control(after.at("CONTROL"));
        if (fail > kRecord) {
            // The retry finishes the close: January 1989 is the working
            // month, December stays sealed.
            EXPECT_TRUE(old_or_new(after, closed, closed));
        } else {
            // Nothing of the close had landed: December, renamed account
            // included, is saved open.
            EXPECT_EQ(control.account_file, "A12.88");
            EXPECT_FALSE(read_accounts(after.at("A12.88"), "A12.88").closed);
            EXPECT_EQ(read_accounts(after.at("A12.88"), "A12.88").at(1).name, "WALLET");
            EXPECT_FALSE(after.count("A01.89"));
        }
    }
}

TEST(SaveCommit, StartUpFinishesARecordedSaveAndRemovesOurStrayFilesOnly) {
    // A save killed after its record: two of its three renames done, one
    // hidden temporary file of a replaced file, and files that are not ours.
    test::HeadlessMachine m;
    m.install_help_texts();
    const ProgramParameters p = test::default_parameters();
    m.files.put("CONTROL", control_bytes(p));                     // renamed
    m.files.put("A09.88", test::september_1988_account_bytes());  // renamed
    m.files.put("T09.88", "0\r\n");                               // still the old one
    m.files.put("T09.88.$$$", test::september_1988_transaction_bytes());
    m.files.put(kCommitRecordFile,
                "\"COMMIT\",3\r\n\"CONTROL.$$$\",\"CONTROL\"\r\n\"A09.88.$$$\",\"A09.88\"\r\n"
                "\"T09.88.$$$\",\"T09.88\"\r\n\"END\"\r\n");
    m.files.put(".PAYEES.tmp.a1B2c3", "half a list");
    m.files.put(".ACTLIST.tmp.q1W2e3", "a report cut short");
    m.files.put("PAYEES", "0\r\n");
    m.files.put("SRHCODES", "0\r\n");
    m.files.put("NOTES.$$$", "the user's own");
    m.files.put(".profile.tmp.abcdef", "not ours either");
    m.terminal.type(" 1<Enter>");
    test::run_tally_headless(m);
    EXPECT_EQ(m.files.get("T09.88"), test::september_1988_transaction_bytes());
    EXPECT_FALSE(m.files.has("T09.88.$$$"));
    EXPECT_FALSE(m.files.has(kCommitRecordFile));
    EXPECT_FALSE(m.files.has(".PAYEES.tmp.a1B2c3"));
    EXPECT_FALSE(m.files.has(".ACTLIST.tmp.q1W2e3"));
    EXPECT_TRUE(m.files.has("NOTES.$$$"));
    EXPECT_TRUE(m.files.has(".profile.tmp.abcdef"));
    // The month loads: its files are one save.
    EXPECT_NE(m.terminal.dump().find("ENTER COMMAND"), std::string::npos);
}

TEST(SaveCommit, StrayFilesInTheDataDirectoryAreRemovedAtStartUp) {
    test::HeadlessMachine m;
    m.install_help_texts();
    ProgramParameters p = test::default_parameters();
    p.data_directory = "C:\\ACCT\\";
    m.install_control(p);
    test::install_september_1988(m.files, "C:\\ACCT\\");
    m.files.put("C:\\ACCT\\A09.88.$$$", "a save never recorded");
    m.files.put("C:\\ACCT\\.T09.88.tmp.QwErTy", "a half-written file");
    m.terminal.type(" ");
    test::run_tally_headless(m);
    EXPECT_FALSE(m.files.has("C:\\ACCT\\A09.88.$$$"));
    EXPECT_FALSE(m.files.has("C:\\ACCT\\.T09.88.tmp.QwErTy"));
    EXPECT_EQ(m.files.get("C:\\ACCT\\A09.88"), test::september_1988_account_bytes());
}

TEST(SaveCommit, AWriteProtectedMonthFileStopsTheSaveBeforeAnyFileChanges) {
    // chmod 444 on the account file: the write-protect message, then the
    // fatal path; "Y" after chmod u+w saves the month whole.
    AccountingRig m;
    m.files.set_write_protected("A09.88", true);
    const Files old_set = m.files.contents();
    bool unprotected = false;
    m.on_wait = [&](const HeadlessTerminal& h) {
        if (!unprotected && h.row(h.cursor_row()).rfind("DO YOU WANT TO SAVE", 0) == 0) {
            // Nothing was written by the refused save.
            EXPECT_EQ(m.files.data_contents(), old_set);
            m.files.set_write_protected("A09.88", false);
            unprotected = true;
        }
    };
    const RunResult& r = m.run("NU Yz");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(unprotected);
    const int at =
        m.first_wait_showing("DISK WRITE PROTECTED!    UNPROTECT AND PRESS ANY KEY TO CONTINUE");
    ASSERT_GE(at, 0);
    EXPECT_GE(m.first_wait_showing("PROGRAM TERMINATING", at), at);
    EXPECT_EQ(read_accounts(m.files.get("A09.88"), "A09.88").at(1).name, "WALLET");
    EXPECT_EQ(parse_control(m.files.get("CONTROL")).account_file, "A09.88");
    EXPECT_EQ(m.files.get("T09.88"), test::september_1988_transaction_bytes());
}

}  // namespace
}  // namespace tw
