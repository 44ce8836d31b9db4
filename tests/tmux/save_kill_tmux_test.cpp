// The real TALLY ended from outside: killed with SIGKILL in the middle of
// saving a large month (the next start finds one whole save), hung up (also
// while a slow printer command is waited for), or its terminal closed under
// the shell it was started from (the unsaved entry is kept); and a second
// TALLY on the same books.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "common/files/commit_set.h"
#include "common/files/program_parameters.h"
#include "common/files/transaction.h"
#include "support/headless_machine.h"
#include "support/month_fixture.h"
#include "support/tmux_session.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

const std::string kTally = std::string(TALLYWISE_BIN_DIR) + "/tally";
// The count must fit the 16-bit record number, whose top is 32767, with room for the entry the
// test adds. The prompts 30001 and 30002 and the expected count line below are written out as
// text, so they have to change together with this value.
constexpr int kRecords = 30000;

struct Books {
    std::string path;
    Books() {
        char tmpl[] = "/tmp/tallywise-kill-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~Books() {
        // A program still ending (giving its lock back) may take a file
        // away meanwhile, which stops one removal short of the folder
        // itself: it is tried again until the folder is gone.
        std::error_code ignored;
        for (int attempt = 0; attempt < 1000 && fs::exists(path, ignored); ++attempt)
            fs::remove_all(path, ignored);
    }
    Books(const Books&) = delete;
    Books& operator=(const Books&) = delete;
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(path + "/" + name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool has(const std::string& name) const {
        struct stat st;
        return ::stat((path + "/" + name).c_str(), &st) == 0;
    }
    // September 1988 with free-form entry, empty lists.
    void put_september_1988() {
        for (const auto& [name, bytes] : test::september_1988_books()) write(name, bytes);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(path)) out.push_back(e.path().filename());
        return out;
    }
};

// Builds the month's file bytes from records that all differ, since the comment carries n. A lost
// or shifted record therefore changes the bytes the test compares.
std::string large_month() {
    TransactionTable table(kRecords);
    for (int n = 1; n <= kRecords; ++n) {
        Transaction t;
        // Amounts run from 1.00 to 500.99 and are never zero. For n = 1234 the parts are 1 + 234 +
        // 0.34, giving 235.34.
        t.amount = 1 + n % 500 + (n % 100) / 100.0;
        t.first_account = 61;
        t.second_account = 12;
        // The date cycles through thirty values, 4260 to 4289; n = 30 wraps back to 4260.
        t.date = static_cast<std::int16_t>(4260 + n % 30);
        t.comment = "GROCERIES AT THE MARKET " + std::to_string(n);
        t.search_code = 3;
        t.number = static_cast<std::int16_t>(n);
        table.append(t);
    }
    return transaction_file_bytes(table);
}

TEST(SaveKilledInTmux, ALargeMonthKilledDuringItsSaveIsOneWholeSaveAtTheNextStart) {
    ASSERT_TRUE(test::tmux_available());
    const std::string transactions = large_month();
    ProgramParameters p = test::default_parameters();
    p.slot(20) = 8192 + 16;  // free-form entry
    p.slot(28) = kRecords + 10;
    const std::string control = control_bytes(p);
    const std::string accounts = test::september_1988_account_bytes();

    // Killed as soon as the save has begun its temporary files, and as soon
    // as its record is written (the renames under way).
    for (const std::string& trigger :
         {std::string("CONTROL.$$$"), std::string(kCommitRecordFile)}) {
        SCOPED_TRACE("killed at " + trigger);
        Books books;
        books.write("CONTROL", control);
        books.write("PAYEES", " 0 \r\n");
        books.write("SRHCODES", " 0 \r\n");
        books.write("A09.88", accounts);
        books.write("T09.88", transactions);
        {
            test::TmuxSession s(kTally, books.path);
            ASSERT_TRUE(test::enter_accounting_screen(s));
            s.send_text("I");
            ASSERT_TRUE(test::enter_free_form(s, "12.5 5 61 GROCERIES", 30001));
            s.send_keys("Enter");
            ASSERT_TRUE(s.wait_for("ENTER COMMAND?")) << s.capture();
            const int pid = s.program_pid();
            ASSERT_GT(pid, 0);

            s.send_text("U");
            for (long i = 0; i < 20000000 && !books.has(trigger); ++i) sched_yield();
            ASSERT_EQ(kill(pid, SIGKILL), 0);
            ASSERT_TRUE(s.wait_for("[exit 137]")) << s.capture();
        }
        {
            // The killed session's lock is taken over after saying so.
            test::TmuxSession s(kTally, books.path);
            ASSERT_TRUE(s.wait_for("WHICH HAS ENDED - TALLY TAKES THEM OVER")) << s.capture();
            s.send_text(" ");
            ASSERT_TRUE(s.wait_for("Press any key")) << s.capture();
            s.send_text(" ");
            ASSERT_TRUE(s.wait_for("ENTER SELECTION")) << s.capture();
        }
        // Nothing of the save's own is left.
        for (const std::string& name : books.names()) {
            EXPECT_FALSE(is_stray_work_file(name)) << name;
            EXPECT_NE(name, kCommitRecordFile);
        }
        // The old month whole, or the new one whole.
        const std::string a = books.read("A09.88"), t = books.read("T09.88");
        const bool old_set = a == accounts && t == transactions && books.read("CONTROL") == control;
        const bool new_set = t.substr(0, 7) == "30001\r\n" && t.size() > transactions.size() &&
                             t.compare(7, transactions.size() - 7, transactions, 7) == 0 &&
                             a.find("\r\n\"\",0,12.5\r\n") != std::string::npos;
        EXPECT_TRUE(old_set || new_set) << "accounts " << (a == accounts ? "old" : "changed")
                                        << ", transactions start " << t.substr(0, 7);
    }
}

// At the accounting screen of September 1988: the entry of 12.50 for
// groceries, typed and stored, not saved.
::testing::AssertionResult type_an_entry(test::TmuxSession& s) {
    s.send_text("I");
    if (!s.wait_for("ENTERING TRANSACTION # 6"))
        return ::testing::AssertionFailure() << "no entry form\n" << s.capture();
    s.send_text("12.5 5 61 GROCERIES");
    s.send_keys("Enter");
    if (!s.wait_for("IS THE TRANSACTION OKAY"))
        return ::testing::AssertionFailure() << "no question\n" << s.capture();
    s.send_text("Y");
    if (!s.wait_for("ENTERING TRANSACTION # 7"))
        return ::testing::AssertionFailure() << "not stored\n" << s.capture();
    return ::testing::AssertionSuccess();
}

// A new TALLY to selection 1 of the month: the kept work is offered.
::testing::AssertionResult restore_offered(test::TmuxSession& s) {
    const auto steps = test::take_steps(s, {{"Press any key", " "},
                                            {"ENTER SELECTION", "1"},
                                            {"(Q=QUIT) [Y]?", "", true},
                                            {"RESTORE THEM (Y-N)  [Y]?", ""}});
    if (!steps) return steps;
    if (s.capture().find("UNSAVED CHANGES OF") == std::string::npos)
        return ::testing::AssertionFailure() << "no date of the changes\n" << s.capture();
    return ::testing::AssertionSuccess();
}

TEST(SaveKilledInTmux, AHangUpKeepsTheUnsavedEntryForTheNextStart) {
    ASSERT_TRUE(test::tmux_available());
    Books books;
    books.put_september_1988();
    {
        test::TmuxSession s(kTally, books.path);
        ASSERT_TRUE(test::enter_accounting_screen(s));
        ASSERT_TRUE(type_an_entry(s));
        const int pid = s.program_pid();
        ASSERT_GT(pid, 0);
        ASSERT_EQ(kill(pid, SIGHUP), 0);
        ASSERT_TRUE(s.wait_for("[exit 129]")) << s.capture();
    }
    EXPECT_EQ(books.read("T09.88"), test::september_1988_transaction_bytes());
    EXPECT_EQ(books.read("A09.88"), test::september_1988_account_bytes());
    ASSERT_TRUE(books.has("R09.88"));
    {
        test::TmuxSession s(kTally, books.path);
        ASSERT_TRUE(restore_offered(s));
        s.send_text("Y");
        ASSERT_TRUE(s.wait_for("ENTER COMMAND?")) << s.capture();
        s.send_text("U");
        ASSERT_TRUE(s.wait_for("SAVING TRANSACTION DATA")) << s.capture();
        ASSERT_TRUE(s.wait_for("ENTER COMMAND?")) << s.capture();
    }
    EXPECT_EQ(books.read("T09.88").substr(0, 3), "6\r\n");
    EXPECT_FALSE(books.has("R09.88"));
}

// TALLY started from an interactive shell, as users start it, and the
// terminal window closed: the shell forwards a hang-up and the kernel sends
// another at once; the entry typed is kept all the same and offered at the
// next selection 1.
TEST(SaveKilledInTmux, ClosingTheTerminalOfTheShellKeepsTheUnsavedEntry) {
    ASSERT_TRUE(test::tmux_available());
    Books books;
    books.put_september_1988();
    for (int trial = 1; trial <= 3; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        {
            test::TmuxSession s(test::TmuxSession::InteractiveShell{}, books.path);
            ASSERT_TRUE(s.wait_for("books>")) << s.capture();
            s.send_text(kTally);
            s.send_keys("Enter");
            ASSERT_TRUE(test::enter_accounting_screen(s));
            ASSERT_TRUE(type_an_entry(s));
            const int pid = s.program_pid();
            ASSERT_GT(pid, 0);
            // The hang-ups come close together (the kernel's, the shell's),
            // and a termination often follows at once: sent here as well,
            // so that they surely arrive before the work is kept.
            kill(pid, SIGHUP);
            kill(pid, SIGHUP);
            kill(pid, SIGTERM);
            s.kill_session();
            // TALLY keeps the entry aside and gives the lock back as it ends.
            for (long i = 0; i < 20000000 && !(books.has("R09.88") && !books.has("INUSE")); ++i)
                sched_yield();
        }
        ASSERT_TRUE(books.has("R09.88"));
        EXPECT_FALSE(books.has("INUSE"));
        EXPECT_EQ(books.read("T09.88"), test::september_1988_transaction_bytes());
        for (const std::string& name : books.names())
            EXPECT_FALSE(is_stray_work_file(name)) << name;
        {
            test::TmuxSession s(kTally, books.path);
            ASSERT_TRUE(restore_offered(s));
            // N gives the kept entry up: the next trial starts as this one.
            s.send_text("N");
            ASSERT_TRUE(s.wait_for("ENTER COMMAND?")) << s.capture();
            s.send_text("Q");
            ASSERT_TRUE(s.wait_for("ENTER SELECTION")) << s.capture();
            s.send_keys("Enter");
            ASSERT_TRUE(s.wait_for("[exit 0]")) << s.capture();
        }
        EXPECT_FALSE(books.has("R09.88"));
    }
}

// Two real TALLY processes on one directory: the second says who holds
// the books and ends after a key, leaving every file as it was.
TEST(BooksInTmux, ASecondTallyOnTheSameBooksIsRefused) {
    ASSERT_TRUE(test::tmux_available());
    Books books;
    books.put_september_1988();
    test::TmuxSession first(kTally, books.path);
    ASSERT_TRUE(test::enter_accounting_screen(first));
    const int holder = first.program_pid();
    ASSERT_GT(holder, 0);
    std::vector<std::pair<std::string, std::string>> before;
    for (const std::string& name : books.names()) before.emplace_back(name, books.read(name));
    {
        test::TmuxSession second(kTally, books.path);
        ASSERT_TRUE(second.wait_for("THE BOOKS IN THIS DIRECTORY ARE IN USE BY"))
            << second.capture();
        EXPECT_NE(second.capture().find("TALLY, PROCESS " + std::to_string(holder) + " ON "),
                  std::string::npos)
            << second.capture();
        EXPECT_NE(second.capture().find("FINISH THAT SESSION FIRST, THEN START TALLY AGAIN"),
                  std::string::npos);
        second.send_text(" ");
        ASSERT_TRUE(second.wait_for("[exit 1]")) << second.capture();
    }
    std::vector<std::pair<std::string, std::string>> after;
    for (const std::string& name : books.names()) after.emplace_back(name, books.read(name));
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    // The first session works on, and gives the books back as it ends.
    first.send_text("Q");
    ASSERT_TRUE(first.wait_for("ENTER SELECTION")) << first.capture();
    first.send_keys("Enter");
    ASSERT_TRUE(first.wait_for("[exit 0]")) << first.capture();
    EXPECT_FALSE(books.has("INUSE"));
}

TEST(SaveKilledInTmux, AHangUpWhileASlowPrinterCommandIsWaitedForKeepsTheEntry) {
    ASSERT_TRUE(test::tmux_available());
    Books books;
    books.put_september_1988();
    const std::string go = books.path + "/go";
    ASSERT_EQ(mkfifo(go.c_str(), 0600), 0);
    // The printer command takes the job only once the test lets it go.
    const std::string command = "cat > printed; read x < go";
    {
        test::TmuxSession s(kTally, books.path, {"TALLYWISE_PRINTER=|" + command});
        ASSERT_TRUE(test::enter_accounting_screen(s));
        s.send_text("I");
        ASSERT_TRUE(test::enter_free_form(s, "12.5 5 61 GROCERIES", 6));
        s.send_keys("Enter");
        ASSERT_TRUE(s.wait_for("ENTER COMMAND?")) << s.capture();
        s.send_keys("F7");
        ASSERT_TRUE(s.wait_for("TO PRINTER")) << s.capture();
        s.send_text("T");
        ASSERT_TRUE(s.wait_for("ENTER TRANSACTION")) << s.capture();
        s.send_text("1-6");
        s.send_keys("Enter");
        ASSERT_TRUE(s.wait_for("WAITING FOR THE PRINTER COMMAND '" + command + "' TO END"))
            << s.capture();
        const int pid = s.program_pid();
        ASSERT_GT(pid, 0);
        ASSERT_EQ(kill(pid, SIGHUP), 0);
        ASSERT_TRUE(s.wait_for("[exit 129]")) << s.capture();
        // TALLY has ended with the command still held; let go (while the
        // session that it runs in stands), the command finishes the job.
        const int fd = ::open(go.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "\n", 1), 1);
        ::close(fd);
    }
    EXPECT_EQ(books.read("T09.88"), test::september_1988_transaction_bytes());
    EXPECT_TRUE(books.has("R09.88"));
    EXPECT_NE(books.read("printed").find("GROCERIES"), std::string::npos);
}

}  // namespace
}  // namespace tw
