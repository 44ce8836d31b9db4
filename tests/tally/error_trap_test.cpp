#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/errors/failure.h"
#include "common/files/account.h"
#include "common/files/program_parameters.h"
#include "support/accounting_rig.h"

namespace tw {
namespace {

using test::AccountingRig;
using test::dump_row;
using test::row_of;
using test::RunResult;
using Names = std::vector<std::string>;

const char* const kWriteProtected =
    "DISK WRITE PROTECTED!    UNPROTECT AND PRESS ANY KEY TO CONTINUE";
const char* const kSaveQuestion = "DO YOU WANT TO SAVE YOUR ACCOUNTING DATA?  [Y]? ";

// The texts shown one after another, each found after the one before in
// the screens of the key waits.
::testing::AssertionResult shown_in_order(const AccountingRig& m,
                                          const std::vector<std::string>& texts) {
    int at = 0;
    for (const std::string& text : texts) {
        at = m.first_wait_showing(text, at);
        if (at < 0) return ::testing::AssertionFailure() << "not shown in order: " << text;
    }
    return ::testing::AssertionSuccess();
}

// Counts the key waits at the save question, and makes the disk writable
// again at the n-th.
struct Unprotect {
    AccountingRig& m;
    int at_wait;
    int waits = 0;
    void install() {
        m.on_wait = [this](const HeadlessTerminal& h) {
            const std::string last_row = h.row(h.cursor_row());
            if (last_row.rfind(kSaveQuestion, 0) == 0 && ++waits == at_wait)
                m.files.read_only = false;
        };
    }
};

TEST(ErrorTrap, WriteProtectedSaveThenYesAfterUnprotecting) {
    // The disk made writable at the first question, or only at the second
    // (the first "Y" fails again and the failure is shown again).
    for (int writable_at : {1, 2}) {
        AccountingRig m;
        m.files.read_only = true;
        Unprotect unprotect{m, writable_at};
        unprotect.install();
        std::string keys =
            "NU"
            "x";  // the key after the write-protect message
        for (int i = 1; i < writable_at; ++i) keys += "Yx";
        keys += "Yz";  // "z" after the last "PRESS ANY KEY TO CONTINUE "
        const RunResult& r = m.run(keys);
        SCOPED_TRACE(writable_at);
        EXPECT_EQ(r.end, RunResult::End::Exited);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(unprotect.waits, writable_at);
        std::vector<std::string> expected;
        for (int i = 0; i < writable_at; ++i) {
            for (const char* text :
                 {kWriteProtected, "ERROR 70 IN LINE 110", "PROGRAM TERMINATING", kSaveQuestion})
                expected.push_back(text);
        }
        expected.push_back("         PRESS ANY KEY TO CONTINUE ");
        EXPECT_TRUE(shown_in_order(m, expected));
        EXPECT_EQ(m.logged.written, (Names{"CONTROL", "A09.88", "T09.88"}));
        EXPECT_EQ(read_accounts(m.files.get("A09.88"), "A09.88").at(1).name, "WALLET");
        EXPECT_EQ(m.terminal.keys_left(), 0u);
    }
}

TEST(ErrorTrap, SaveQuestionAnswers) {
    struct Case {
        const char* answers;
        int waits_at_question;  // one per key read there
        bool saves;
    };
    const Case cases[] = {
        {"N", 1, false}, {"n", 1, false},   {"<Enter>", 1, true},
        {"y", 1, true},  {"q7N", 3, false}, {"<F5>Y", 2, true},  // F5 is off there
    };
    for (const Case& c : cases) {
        AccountingRig m;
        m.files.read_only = true;
        Unprotect unprotect{m, 1};
        unprotect.install();
        const RunResult& r = m.run(std::string("NUx") + c.answers + "z");
        SCOPED_TRACE(c.answers);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.end, RunResult::End::Exited);
        EXPECT_EQ(unprotect.waits, c.waits_at_question);
        EXPECT_EQ(m.logged.written.size(), c.saves ? 3u : 0u);
        EXPECT_FALSE(m.ever_shown("ENTER 'Q' TO QUIT WITHOUT SAVING DATA"));
    }
}

TEST(ErrorTrap, FullDiskHalfWayLeavesTheOldFilesAsTheyWere) {
    AccountingRig m;
    // Room for CONTROL only.
    m.command('N') = [&m](Tally& t) {
        t.accounts.at(1).name = "WALLET";
        t.changed = true;
        m.files.bytes_until_full = static_cast<long long>(control_bytes(t.params).size());
    };
    const RunResult& r = m.run("NUNz");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(shown_in_order(m, {"ERROR 57 IN LINE 310", "PROGRAM TERMINATING", kSaveQuestion}));
    EXPECT_FALSE(m.ever_shown(kWriteProtected));
    // The save is one commit: with no room for all of it, no file changed.
    EXPECT_EQ(m.logged.written, (Names{}));
    EXPECT_EQ(m.files.get("CONTROL"), control_bytes(test::default_parameters()));
    EXPECT_EQ(m.files.get("A09.88"), test::september_1988_account_bytes());
    EXPECT_EQ(m.files.get("T09.88"), test::september_1988_transaction_bytes());
}

TEST(ErrorTrap, FullDiskThenYesAfterMakingRoom) {
    AccountingRig m;
    // Room for the lock only.
    m.files.bytes_until_full =
        static_cast<long long>(lock_bytes(this_session(m.processes, m.clock, "TALLY")).size());
    m.on_wait = [&m](const HeadlessTerminal& h) {
        if (h.row(h.cursor_row()).rfind(kSaveQuestion, 0) == 0) m.files.bytes_until_full = -1;
    };
    const RunResult& r = m.run("NUYz");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(shown_in_order(m, {"ERROR 57 IN LINE 110", kSaveQuestion}));
    EXPECT_EQ(m.logged.written, (Names{"CONTROL", "A09.88", "T09.88"}));
}

TEST(ErrorTrap, FailedMonthCloseLeavesTheMonthOpenForTheSave) {
    AccountingRig m;
    m.files.read_only = true;
    Unprotect unprotect{m, 1};
    unprotect.install();
    const RunResult& r = m.run("NMYxYz");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(shown_in_order(m, {kWriteProtected, "ERROR 70 IN LINE 310", kSaveQuestion}));
    // The save wrote the month as it was, open, under its own names.
    EXPECT_EQ(m.logged.written, (Names{"CONTROL", "A09.88", "T09.88"}));
    const AccountTable saved = read_accounts(m.files.get("A09.88"), "A09.88");
    EXPECT_FALSE(saved.closed);
    EXPECT_EQ(saved.at(1).name, "WALLET");
    EXPECT_EQ(parse_control(m.files.get("CONTROL")).account_file, "A09.88");
}

TEST(ErrorTrap, WhichFailuresOfferTheSave) {
    struct Case {
        const char* keys;
        const char* error;
        bool question;
    };
    const Case cases[] = {
        {"J", "ERROR 57 IN LINE 500", false},  // nothing changed
        {"NJ", "ERROR 57 IN LINE 500", true},  // the month changed
        {"EJ", "ERROR 57 IN LINE 500", true},  // a closed month's transactions edited
        {"NL", "ERROR 57 IN LINE 0", true},    // a fault of the program itself
        {"L", "ERROR 57 IN LINE 0", false},
    };
    for (const Case& c : cases) {
        AccountingRig m;
        m.command('J') = [](Tally&) {
            throw ProgramFailure(FailureKind::Other, Where::Printer, "printer not ready");
        };
        m.command('L') = [](Tally& t) { t.transactions.at(99); };
        const RunResult& r = m.run(std::string(c.keys) + "Nz");
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(r.end, RunResult::End::Exited);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_TRUE(shown_in_order(m, {c.error, "PROGRAM TERMINATING"}));
        EXPECT_EQ(m.ever_shown(kSaveQuestion), c.question);
        EXPECT_EQ(m.files.total_writes(), 0);
    }
}

TEST(ErrorTrap, OverflowAtAnIntegerPromptAsksAgain) {
    struct Case {
        const char* menu_keys;
        const char* keys;
        const char* prompt;  // on the row of the overflowing answer
        const char* then;    // shown once the next answer is taken
    };
    // With automatic end off (slot 23 = 1) a prompt takes any length.
    const Case cases[] = {
        {" ", "40000<Enter>1<Enter>", "ENTER SELECTION  [QUIT]? 40000",
         "DO YOU WANT THE FILES FOR"},
        {" 1<Enter>N<Enter>", "-32769<Enter>12<Enter>", "ENTER THE  MONTH NUMBER  [8]? -32769",
         "ENTER THE  YEAR  [1987]? "},
    };
    for (const Case& c : cases) {
        auto p = test::default_parameters();
        p.slot(23) = 1;
        AccountingRig m(p);
        m.run(c.keys, c.menu_keys);
        SCOPED_TRACE(c.prompt);
        const int message = m.first_wait_showing("VALUE MUST BE LESS THAN 32768 - REENTER");
        ASSERT_GE(message, 0);
        const std::string& s = m.screens[static_cast<std::size_t>(message)];
        int row = 1;
        while (row <= 25 && dump_row(s, row).find(c.prompt) == std::string::npos) ++row;
        ASSERT_LT(row, 24);
        EXPECT_EQ(dump_row(s, row + 1), row_of({{1, "VALUE MUST BE LESS THAN 32768 - REENTER"}}));
        EXPECT_EQ(dump_row(s, row + 2), row_of({{1, "? "}}));
        EXPECT_TRUE(m.ever_shown(c.then));
        EXPECT_EQ(m.files.total_writes(), 0);
    }
}

}  // namespace
}  // namespace tw
