// One session at a time on the books: the lock beside CONTROL, a second
// start refused, a lock left by a session that ended, a file changed by
// another program before a save, and a recorded save whose directory is
// not there.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/files/books_lock.h"
#include "common/files/commit_set.h"
#include "common/files/program_parameters.h"
#include "common/files/transaction.h"
#include "support/headless_machine.h"
#include "support/month_fixture.h"
#include "tally/tally.h"

namespace tw {
namespace {

using test::RunResult;
using Files = std::map<std::string, std::string>;

// September 1988 in free-form entry; the screens shown at key waits.
struct Books : test::HeadlessMachine {
    explicit Books(const ProgramParameters& p = free_form()) {
        install_help_texts();
        install_control(p);
        test::install_september_1988(files, p.data_directory);
        terminal.on_key_wait = [this](const HeadlessTerminal& h) {
            screens.push_back(h.dump());
            if (at_wait) at_wait();
        };
    }
    static ProgramParameters free_form() {
        ProgramParameters p = test::default_parameters();
        p.slot(20) = 8192 + 16;
        return p;
    }
    RunResult run(const std::string& keys) {
        terminal.type(keys);
        return test::run_tally_headless(*this);
    }
    bool ever_shown(const std::string& text) const {
        for (const std::string& s : screens) {
            if (s.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> screens;
    std::function<void()> at_wait;
};

LockHolder holder(const std::string& program, int process, const std::string& host) {
    // 15 September 1988, 18:30.
    return LockHolder{program, process, host, 4276, 66600};
}

TEST(Books, ASecondStartSaysWhoHoldsTheBooksAndTouchesNoFile) {
    // The other session is in the middle of a save: its record and its
    // temporary files stay as they are.
    struct Case {
        const char* name;
        LockHolder held;
        const char* shown;
    };
    const Case cases[] = {
        {"a session on this machine", holder("TALLY", 77, "BOOKKEEPER"),
         "TALLY, PROCESS 77 ON BOOKKEEPER, SINCE 9/15/88 18:30"},
        {"a session on another machine", holder("TLY_EDIT", 4242, "KITCHEN-PC"),
         "TLY_EDIT, PROCESS 4242 ON KITCHEN-PC, SINCE 9/15/88 18:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Books m;
        m.processes.alive = {77};
        m.files.put(kBooksLockFile, lock_bytes(c.held));
        m.files.put("A09.88.$$$", "new accounts");
        m.files.put("T09.88.$$$", "new transactions");
        m.files.put(kCommitRecordFile,
                    "\"COMMIT\",2\r\n\"A09.88.$$$\",\"A09.88\"\r\n\"T09.88.$$$\",\"T09.88\"\r\n"
                    "\"END\"\r\n");
        const Files before = m.files.contents();
        const RunResult r = m.run("x");
        EXPECT_EQ(r.end, RunResult::End::Exited);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(m.terminal.text_at(14, 10, 41), "THE BOOKS IN THIS DIRECTORY ARE IN USE BY");
        EXPECT_EQ(m.terminal.text_at(15, 10, 60).find(c.shown), 0u) << m.terminal.row(15);
        EXPECT_EQ(m.terminal.text_at(16, 10, 49),
                  "FINISH THAT SESSION FIRST, THEN START TALLY AGAIN");
        const bool elsewhere = c.held.host != m.processes.host();
        EXPECT_EQ(m.terminal.text_at(17, 10, 52),
                  elsewhere ? "IF IT ENDED WITHOUT GIVING THEM BACK, DELETE 'INUSE'"
                            : std::string(52, ' '));
        EXPECT_EQ(m.terminal.text_at(elsewhere ? 19 : 18, 10, 26), "PRESS ANY KEY TO CONTINUE ");
        EXPECT_EQ(m.files.contents(), before);
        EXPECT_EQ(m.files.total_writes(), 0);
    }
}

TEST(Books, TwoTallySessionsOnOneDirectory) {
    // The first session has typed an entry and not saved it; a second
    // TALLY (another process) starts on the same files and is refused.
    test::HeadlessMachine first;
    first.install_help_texts();
    first.install_control(Books::free_form());
    test::install_september_1988(first.files);
    Tally working(first.machine);
    first.terminal.type(" 1<Enter>I12.5 5 61 GROCERIES<Enter>Y<Enter>");
    test::drive_tally(working);
    ASSERT_EQ(working.transactions.count(), 6);

    Books second;
    for (const auto& [name, bytes] : first.files.contents()) second.files.put(name, bytes);
    second.processes.id = 5151;
    second.processes.alive = {4242};
    const Files before = second.files.contents();
    EXPECT_EQ(second.run("x").exit_code, 1);
    EXPECT_EQ(second.terminal.text_at(15, 10, 54),
              "TALLY, PROCESS 4242 ON BOOKKEEPER, SINCE 9/16/88 10:00");
    EXPECT_EQ(second.files.contents(), before);
}

TEST(Books, ALockLeftBehindIsTakenOverAfterSayingSo) {
    struct Case {
        const char* name;
        std::string lock;
        std::vector<std::string> rows;  // from row 14, column 10
    };
    const Case cases[] = {
        {"its process ended",
         lock_bytes(holder("TLY_INIT", 77, "BOOKKEEPER")),
         {"THE BOOKS WERE LEFT IN USE BY",
          "TLY_INIT, PROCESS 77 ON BOOKKEEPER, SINCE 9/15/88 18:30",
          "WHICH HAS ENDED - TALLY TAKES THEM OVER"}},
        {"damaged",
         "\"INUSE\",\"TALLY\"\r\n",
         {"THE LOCK FILE 'INUSE' WAS DAMAGED - TALLY TAKES THE BOOKS OVER"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Books m;
        m.files.put(kBooksLockFile, c.lock);
        std::string held_at_the_menu;
        m.at_wait = [&] {
            if (m.terminal.dump().find("ENTER SELECTION") != std::string::npos)
                held_at_the_menu = m.files.get(kBooksLockFile);
        };
        // The key after the message, the notice's key, Enter quits.
        const RunResult r = m.run("  <Enter>");
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_TRUE(m.screens.front().find(c.rows[i]) != std::string::npos) << c.rows[i];
        EXPECT_EQ(r.end, RunResult::End::Exited);
        EXPECT_EQ(r.exit_code, 0);
        // Held by this session while it runs.
        const auto held = parse_lock(held_at_the_menu);
        ASSERT_TRUE(held.has_value());
        EXPECT_EQ(held->program, "TALLY");
        EXPECT_EQ(held->process, 4242);
        // Given back at the end.
        EXPECT_FALSE(m.files.has(kBooksLockFile));
    }
}

TEST(Books, TheLockIsLeftForTheCompanionProgramStartedInTallysPlace) {
    Books m;
    m.launcher.install("TLY_EDIT.EXE");
    const RunResult r = m.run(" 6");
    EXPECT_EQ(r.end, RunResult::End::StartedCompanion);
    const auto held = parse_lock(m.files.get(kBooksLockFile));
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->program, "TALLY");
    EXPECT_EQ(held->process, m.processes.id);
}

TEST(Books, AFileChangedByAnotherProgramSinceItWasReadIsNotWrittenOverSilently) {
    // Another program writes T09.88 while the month is at the accounting
    // screen; U reports it and writes nothing; the save question then
    // decides: N keeps the other program's file, Y writes ours over it.
    const std::string theirs = "1\r\n99,61,12,4277,\"THEIRS\",0,0,\" \"\r\n";
    for (const char* answer : {"N", "Y"}) {
        SCOPED_TRACE(answer);
        Books m;
        bool written = false;
        m.at_wait = [&] {
            if (!written && m.terminal.dump().find("ENTER COMMAND") != std::string::npos) {
                m.files.put("T09.88", theirs);
                written = true;
            }
        };
        const RunResult r =
            m.run(std::string(" 1<Enter>I12.5 5 61 GROCERIES<Enter>Y<Enter>U") + answer + "z");
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_TRUE(m.ever_shown("FILE 'T09.88' WAS CHANGED ON DISK SINCE IT WAS READ"));
        EXPECT_TRUE(m.ever_shown("PROGRAM TERMINATING"));
        EXPECT_TRUE(m.ever_shown("DO YOU WANT TO SAVE YOUR ACCOUNTING DATA?"));
        if (std::string(answer) == "N") {
            EXPECT_EQ(m.files.get("T09.88"), theirs);
            EXPECT_EQ(m.files.get("A09.88"), test::september_1988_account_bytes());
        } else {
            EXPECT_EQ(read_transactions(m.files.get("T09.88"), "T09.88", 320).table.count(), 6);
        }
    }
}

// CONTROL naming a data directory on another disk.
ProgramParameters on_another_disk() {
    ProgramParameters p = Books::free_form();
    p.data_directory = "/MNT/BOOKS/";
    return p;
}

TEST(Books, ASaveRecordedWhileTheDataDiskWasThereWaitsForIt) {
    // The save of a month close was cut short; the disk is then away
    // (its directory missing, or an empty mount point): nothing of the
    // save is done, the record stays, and the next start with the disk
    // back finishes it.
    for (const bool mount_point : {false, true}) {
        SCOPED_TRACE(mount_point ? "an empty mount point" : "no directory");
        Books m(on_another_disk());
        ProgramParameters october = on_another_disk();
        october.account_file = "A10.88";
        october.transaction_file = "T10.88";
        const std::string new_control = control_bytes(october);
        m.files.put("CONTROL.$$$", new_control);
        m.files.put(kCommitRecordFile,
                    "\"COMMIT\",2\r\n\"CONTROL.$$$\",\"CONTROL\"\r\n"
                    "\"/MNT/BOOKS/A10.88.$$$\",\"/MNT/BOOKS/A10.88\"\r\n\"END\"\r\n");
        Files away = m.files.contents();
        away.erase("/MNT/BOOKS/A09.88");
        away.erase("/MNT/BOOKS/T09.88");
        Books unmounted(on_another_disk());
        for (const auto& name : unmounted.files.names())
            unmounted.files.remove(name, Where::Unknown);
        for (const auto& [name, bytes] : away) unmounted.files.put(name, bytes);
        if (mount_point) unmounted.files.directories.insert("/MNT/BOOKS");
        const RunResult r = unmounted.run("x");
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(unmounted.terminal.text_at(14, 10, 38), "A SAVE WAS CUT SHORT, AND ITS FILES IN");
        EXPECT_EQ(unmounted.terminal.text_at(15, 10, 13), "'/MNT/BOOKS/'");
        EXPECT_EQ(unmounted.terminal.text_at(16, 10, 64),
                  "CANNOT BE FOUND: IS THAT DISK MOUNTED? NOTHING HAS BEEN CHANGED.");
        EXPECT_EQ(unmounted.terminal.text_at(17, 10, 49),
                  "MOUNT IT AND START TALLY AGAIN TO FINISH THE SAVE");
        EXPECT_EQ(unmounted.files.contents(), away);

        // The disk back: the save is finished before CONTROL is read.
        Books back(on_another_disk());
        for (const auto& [name, bytes] : unmounted.files.contents()) back.files.put(name, bytes);
        back.files.put("/MNT/BOOKS/A10.88.$$$", "the new October accounts");
        back.run(" ");
        EXPECT_TRUE(back.ever_shown("ENTER SELECTION"));
        EXPECT_FALSE(back.files.has(kCommitRecordFile));
        EXPECT_EQ(back.files.get("CONTROL"), new_control);
        EXPECT_EQ(back.files.get("/MNT/BOOKS/A10.88"), "the new October accounts");
    }
}

TEST(Books, AMissingDataDirectoryIsNamedWithWhatToDo) {
    Books m(on_another_disk());
    m.files.remove("/MNT/BOOKS/A09.88", Where::Unknown);
    m.files.remove("/MNT/BOOKS/T09.88", Where::Unknown);
    m.run("  ");
    EXPECT_NE(m.screens.front().find("DATA DIRECTORY '/MNT/BOOKS/' IS MISSING"), std::string::npos);
    EXPECT_TRUE(m.ever_shown("MOUNT ITS DISK, OR GIVE ANOTHER DATA PATH WITH SELECTION I"));
    EXPECT_TRUE(m.ever_shown("ENTER SELECTION"));
}

}  // namespace
}  // namespace tw
