// The multi-file commit on the host's files, write-protected files, and the
// signals that are noted rather than acted on at once.
#include "common/files/commit_set.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/console/termination_signals.h"
#include "common/platform/memory_file_system.h"
#include "common/platform/system_file_system.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// Works on real files in a directory made for each test. Every test runs with that directory as
// its current one, so bare names such as "CONTROL" handed to SystemFileSystem or chmod land there,
// while put, get and names go through the full path in dir_ and so look at the result without the
// code under test.
class HostFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen letters over the six X's, so this must be a writable array and
        // not a pointer to a literal.
        char name[] = "/tmp/tallywise-commit-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir_ = name;
        // Taken before chdir, because TearDown has to go back to it.
        old_cwd_ = fs::current_path().string();
        ASSERT_EQ(chdir(dir_.c_str()), 0);
    }
    void TearDown() override {
        // Leave the directory before deleting it; otherwise the process would stand in a removed
        // directory and the next SetUp could not read its current path.
        EXPECT_EQ(chdir(old_cwd_.c_str()), 0);
        fs::remove_all(dir_);
    }
    void put(const std::string& name, const std::string& bytes) {
        // The unnamed stream is closed at the end of the statement, so the bytes are in the file
        // before the test goes on. An existing file is cut to nothing first.
        std::ofstream(dir_ + "/" + name, std::ios::binary) << bytes;
    }
    std::string get(const std::string& name) {
        // A file that cannot be opened reads as an empty string, so absence has to be checked
        // through names().
        std::ifstream in(dir_ + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Sorted because the iterator's order is unspecified. Names with a leading dot are listed too,
    // so a temporary file left behind makes a comparison fail.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename());
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string dir_, old_cwd_;
    SystemFileSystem files;
};

TEST_F(HostFiles, ACommitReplacesEveryFileAndLeavesNothingElse) {
    put("CONTROL", "old control");
    put("A09.88", "old accounts");
    CommitSet set(files);
    set.add("CONTROL", "new control", Where::WriteControl);
    set.add("A09.88", "new accounts", Where::WriteAccounts);
    // This target does not exist yet: one commit has to create files as well as replace them.
    set.add("T09.88", "new transactions", Where::WriteTransactions);
    set.commit();
    EXPECT_EQ(get("CONTROL"), "new control");
    EXPECT_EQ(get("A09.88"), "new accounts");
    EXPECT_EQ(get("T09.88"), "new transactions");
    EXPECT_EQ(names(), (std::vector<std::string>{"A09.88", "CONTROL", "T09.88"}));
}

TEST_F(HostFiles, AReplacedFileKeepsItsPermissionBits) {
    put("A09.88", "old accounts");
    // Mode 0600 is narrower than a newly made file gets under a usual umask, so a replacement that
    // did not take over the old mode would show.
    ASSERT_EQ(chmod("A09.88", 0600), 0);
    CommitSet set(files);
    set.add("A09.88", "new accounts", Where::WriteAccounts);
    set.commit();
    struct stat st;
    ASSERT_EQ(::stat("A09.88", &st), 0);
    // The mask drops the file type bits, which st_mode holds as well.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(get("A09.88"), "new accounts");
}

TEST_F(HostFiles, AFileMadeReadOnlyIsWriteProtectedAndNothingChanges) {
    put("CONTROL", "old control");
    put("A09.88", "old accounts");
    // The protected file is added second. CONTROL comes before it in the set and must still be
    // untouched after the refusal, so the check cannot wait until each file's turn comes.
    ASSERT_EQ(chmod("A09.88", 0444), 0);
    EXPECT_TRUE(files.write_protected("A09.88"));
    EXPECT_FALSE(files.write_protected("CONTROL"));
    CommitSet set(files);
    set.add("CONTROL", "new control", Where::WriteControl);
    set.add("A09.88", "new accounts", Where::WriteAccounts);
    try {
        set.commit();
        // FAIL returns from the test, so the checks below run only after the expected exception.
        FAIL() << "the read-only file was replaced";
    } catch (const ProgramFailure& f) {
        EXPECT_EQ(f.kind(), FailureKind::WriteProtected);
        // The failure carries the place given to add for the refused file, not the one of the
        // first file in the set.
        EXPECT_EQ(f.where(), Where::WriteAccounts);
    }
    EXPECT_EQ(get("CONTROL"), "old control");
    EXPECT_EQ(get("A09.88"), "old accounts");
    EXPECT_EQ(names(), (std::vector<std::string>{"A09.88", "CONTROL"}));
    // A single write and a rename onto it are refused the same way.
    EXPECT_THROW(files.write("A09.88", "x", Where::WriteAccounts), ProgramFailure);
    // A writable source, so that the refusal of the rename can come only from its protected
    // target.
    put("B", "b");
    EXPECT_THROW(files.rename("B", "A09.88", Where::WriteAccounts), ProgramFailure);
    EXPECT_EQ(get("A09.88"), "old accounts");
    // Writable again (chmod u+w): the save goes through.
    ASSERT_EQ(chmod("A09.88", 0644), 0);
    // The same set is committed a second time: a refused commit keeps its files, and the caller
    // can try again without adding them anew.
    set.commit();
    EXPECT_EQ(get("A09.88"), "new accounts");
}

TEST_F(HostFiles, ARecordLeftByAKilledSaveIsFinishedAtStartUp) {
    // Killed after the record and the first rename.
    put("CONTROL", "new control");
    // CONTROL has its new contents and no work file any more, while A09.88 still has both.
    // Finishing the save must therefore accept a recorded pair whose work file is gone and carry
    // on with the next.
    put("A09.88", "old accounts");
    put("A09.88.$$$", "new accounts");
    // The record's first line gives the number of pairs, here 2; each pair names the work file and
    // then its target, and an END line closes it.
    put(kCommitRecordFile,
        "\"COMMIT\",2\r\n\"CONTROL.$$$\",\"CONTROL\"\r\n\"A09.88.$$$\",\"A09.88\"\r\n\"END\"\r\n");
    // This half-written file is not named in the record, so it must be gone at the end without
    // ever becoming T09.88.
    put(".T09.88.tmp.Ab12Cd", "half");
    EXPECT_TRUE(finish_interrupted_save(files));
    remove_stray_work_files(files, "");
    EXPECT_EQ(get("A09.88"), "new accounts");
    EXPECT_EQ(names(), (std::vector<std::string>{"A09.88", "CONTROL"}));
    // With the record gone there is nothing to finish, so a further call does no harm and says so.
    EXPECT_FALSE(finish_interrupted_save(files));
}

TEST_F(HostFiles, SizesAndListing) {
    put("T09.88", "12345");
    EXPECT_EQ(files.size("T09.88"), 5u);
    EXPECT_EQ(files.size("t09.88"), 5u);  // names match ignoring case
    // A missing file gives no value, which keeps it apart from an empty file of size 0.
    EXPECT_FALSE(files.size("T10.88").has_value());
    fs::create_directory(dir_ + "/ACCT");
    put("ACCT/A09.88", "");
    // The subdirectory ACCT is left out of the listing. With a directory given, in DOS form with
    // its backslash, the names come back without that directory in front.
    EXPECT_EQ(files.list(""), (std::vector<std::string>{"T09.88"}));
    EXPECT_EQ(files.list("ACCT\\"), (std::vector<std::string>{"A09.88"}));
    // The path names a file, and its directory is what gets synchronised. The check is that
    // nothing is thrown.
    files.sync_directory("ACCT\\A09.88", Where::CommitSave);
}

TEST(CommitSet, OnlyOurOwnWorkFilesAreStray) {
    struct Case {
        const char* name;
        bool stray;
    } cases[] = {
        {"A09.88.$$$", true},
        {"T12.05.$$$", true},
        {"CONTROL.$$$", true},
        {"PAYEES.$$$", true},
        {".T09.88.tmp.x1Y2z3", true},
        {".CONTROL.tmp.ABCDEF", true},
        {".A09.88.$$$.tmp.qwerty", true},
        {".COMMIT.$$$.tmp.abcdef", true},
        {"R09.88.$$$", true},
        {"A09.88", false},
        {"CONTROL", false},
        {"NOTES.$$$", false},
        {".profile.tmp.abcdef", false},
        {"A9.88.$$$", false},
        {".T09.88.tmp.x", false},
        {"CHECK61.$$$", true},
        {"CHECKS.$$$", false},
        {"BANKIDS.$$$", true},
        {".FITID61.$$$.tmp.abcdef", true},
        {"CSV75.$$$", true},
        {"CSVFILE.$$$", false},
    };
    // The refused names miss an accepted one by a detail: A9.88 has one digit for the month,
    // CHECKS and CSVFILE have letters where CHECK61 and CSV75 have a number, and ".T09.88.tmp.x"
    // ends in one character where the accepted temporary names end in six. NOTES and .profile
    // could be a user's own files.
    for (const Case& c : cases) EXPECT_EQ(is_stray_work_file(c.name), c.stray) << c.name;
}

TEST_F(HostFiles, ANewFileIsMadeOnlyWhenTheNameIsFree) {
    // The lock's way of making a file: whole, once, and no temporary file
    // left beside it.
    EXPECT_TRUE(files.create_new("INUSE", "first", Where::BooksLock));
    // The second call reports false and leaves the first contents, so of two programs asking for
    // the name one gets it.
    EXPECT_FALSE(files.create_new("INUSE", "second", Where::BooksLock));
    EXPECT_EQ(get("INUSE"), "first");
    EXPECT_EQ(names(), (std::vector<std::string>{"INUSE"}));
}

TEST(CommitSet, AFileRemovedWithTheSaveGoesInTheSameCommit) {
    // Killed at each operation: the removed file is there exactly while the
    // old contents stand.
    auto fresh = [] {
        MemoryFileSystem m;
        m.put("T09.88", "old");
        m.put("R09.88", "kept work");
        return m;
    };
    // An undisturbed run first: it shows the expected end state, and its operation count sets how
    // many stopping points the loop below has to try.
    MemoryFileSystem whole = fresh();
    CommitSet set(whole);
    set.add("T09.88", "new", Where::WriteTransactions);
    set.remove_with("R09.88");
    set.commit();
    EXPECT_EQ(whole.names(), (std::vector<std::string>{"T09.88"}));
    for (long long stop = 1; stop <= whole.operations(); ++stop) {
        SCOPED_TRACE(stop);
        MemoryFileSystem m = fresh();
        // The commit below still runs to its end; files_at_stop keeps a copy of the files as they
        // stood at this operation.
        m.stop_at_operation = stop;
        CommitSet again(m);
        again.add("T09.88", "new", Where::WriteTransactions);
        again.remove_with("R09.88");
        again.commit();
        // A new file system filled from that copy plays the restarted program, which knows nothing
        // but what was on the disk.
        MemoryFileSystem after;
        for (const auto& [name, bytes] : *m.files_at_stop) after.put(name, bytes);
        finish_interrupted_save(after);
        remove_stray_work_files(after, "");
        // Both sides must agree: old contents with R09.88 still there, or new contents with it
        // gone. Either mixture fails.
        EXPECT_EQ(after.has("R09.88"), after.get("T09.88") == "old");
    }
}

TEST(CommitSet, ARecordWhoseFilesCannotBeSeenIsKeptUnlessItsDirectoryIsPlainlyThere) {
    // A09.88 and its new file are both gone: on an empty mount point the
    // record waits for the disk; in a directory with other files it was
    // renamed and removed since, and the rest of the save is finished.
    for (const bool others : {false, true}) {
        SCOPED_TRACE(others ? "other files there" : "an empty directory");
        MemoryFileSystem m;
        // The directory itself exists in both rounds, so what differs is only whether another file
        // can be seen in it.
        m.directories.insert("/BOOKS");
        m.put("CONTROL.$$$", "new control");
        if (others) m.put("/BOOKS/A08.88", "August");
        m.put(kCommitRecordFile,
              "\"COMMIT\",2\r\n\"CONTROL.$$$\",\"CONTROL\"\r\n"
              "\"/BOOKS/A09.88.$$$\",\"/BOOKS/A09.88\"\r\n\"END\"\r\n");
        if (others) {
            EXPECT_TRUE(finish_interrupted_save(m));
            EXPECT_EQ(m.get("CONTROL"), "new control");
            EXPECT_FALSE(m.has(kCommitRecordFile));
        } else {
            // The record and CONTROL's work file both stay, so a later start with the disk mounted
            // can still finish the save.
            EXPECT_THROW(finish_interrupted_save(m), SaveOutOfReach);
            EXPECT_TRUE(m.has(kCommitRecordFile));
            EXPECT_TRUE(m.has("CONTROL.$$$"));
        }
    }
}

TEST(CommitSet, ATargetInADirectoryThatIsNotThereIsRefusedBeforeAnyWrite) {
    MemoryFileSystem m;
    m.put("CONTROL", "old");
    CommitSet set(m);
    set.add("CONTROL", "new", Where::WriteControl);
    // The unreachable target comes second, so a commit that checked each file just before writing
    // it would already have touched CONTROL.
    set.add("/MNT/BOOKS/A09.88", "accounts", Where::WriteAccounts);
    try {
        set.commit();
        ADD_FAILURE() << "no failure";
    } catch (const ProgramFailure& f) {
        // The directory in the message is the target up to and including its last slash:
        // "/MNT/BOOKS/A09.88" gives "/MNT/BOOKS/".
        EXPECT_EQ(
            std::string(f.what()),
            "DIRECTORY '/MNT/BOOKS/' IS MISSING - MOUNT ITS DISK OR CREATE IT, THEN SAVE AGAIN");
    }
    EXPECT_EQ(m.operations(), 0);
}

TEST(CommitSet, ASecondFileForATargetReplacesTheFirst) {
    MemoryFileSystem m;
    CommitSet set(m);
    set.add("T09.88", "first", Where::WriteTransactions);
    set.add("CONTROL", "c", Where::WriteControl);
    set.add("T09.88", "second", Where::WriteTransactions);
    // Three calls leave two entries, and the second T09.88 stands behind CONTROL at index 1.
    ASSERT_EQ(set.files().size(), 2u);
    EXPECT_EQ(set.files()[1].bytes, "second");
    set.commit();
    EXPECT_EQ(m.get("T09.88"), "second");
    EXPECT_EQ(m.names(), (std::vector<std::string>{"CONTROL", "T09.88"}));
}

TEST(TerminationSignals, RepeatedSignalsAreNotedAndEndNothingUnlessTheProgramNoLongerListens) {
    // A child process takes the signals: closing a terminal sends SIGHUP
    // twice, and SIGTERM, SIGINT and SIGQUIT from kill follow. With the
    // usual patience they are all noted (the first is kept) and the program
    // goes on to keep its work; with no patience left a second signal ends
    // it at once, unless the work is being kept already.
    struct Case {
        const char* name;
        int patience;
        bool keeping;
        int status;  // the child's exit status
    };
    const Case cases[] = {
        {"usual patience", kTerminationPatienceSeconds, false, 3},
        {"no patience", 0, false, 128 + SIGHUP},
        {"no patience, keeping the work", 0, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int to_parent[2];
        ASSERT_EQ(pipe(to_parent), 0);
        // The signals go to a child because one case ends the process. The child leaves through
        // _exit, which skips the test runner's exit handlers and its copied output buffers.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            install_termination_handlers(nullptr, c.patience);
            raise(SIGHUP);
            // Still running, with the signal noted.
            const char noted = static_cast<char>(pending_termination());
            // This byte proves that the child outlived the first signal; without it, exit status
            // 129 could as well have come from that one.
            if (write(to_parent[1], &noted, 1) != 1) _exit(2);
            if (c.keeping) keeping_work_before_the_end();
            for (int sig : {SIGHUP, SIGTERM, SIGINT, SIGQUIT}) raise(sig);
            // Status 3 means the first signal is still the one kept, 4 that a later one took its
            // place; 2 above is a failed write to the pipe.
            _exit(pending_termination() == SIGHUP ? 3 : 4);
        }
        // With the parent's copy of the writing end closed, the read below returns 0 if the child
        // dies early instead of waiting forever.
        close(to_parent[1]);
        char noted = 0;
        EXPECT_EQ(read(to_parent[0], &noted, 1), 1);
        close(to_parent[0]);
        EXPECT_EQ(noted, SIGHUP);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Even without patience the child ends by exiting with 128 plus the signal number, so it
        // does not count as killed by a signal.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.status);
    }
}

TEST(TerminationSignals, InterruptAndQuitAreNotedAsTermination) {
    for (int sig : {SIGINT, SIGQUIT}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            install_termination_handlers(nullptr);
            // raise returns after the handler has run, so the signal can be looked up on the next
            // line.
            raise(sig);
            _exit(pending_termination() == sig ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << sig;
        EXPECT_EQ(WEXITSTATUS(status), 0) << sig;
    }
}

}  // namespace
}  // namespace tw
