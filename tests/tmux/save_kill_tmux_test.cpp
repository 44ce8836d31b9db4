// The real TALLY killed with SIGKILL in the middle of saving a large month:
// the next start finds one whole save. A hang-up keeps unsaved work aside,
// also while a slow printer command is waited for.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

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
constexpr int kRecords = 30000;

struct Books {
    std::string path;
    Books() {
        char tmpl[] = "/tmp/tallywise-kill-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~Books() { fs::remove_all(path); }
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
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(path)) out.push_back(e.path().filename());
        return out;
    }
};

// The September 1988 fixture month with free-form entry.
void write_september(Books& books) {
    ProgramParameters p = test::default_parameters();
    p.slot(20) = 8192 + 16;  // free-form entry
    books.write("CONTROL", control_bytes(p));
    books.write("PAYEES", " 0 \r\n");
    books.write("SRHCODES", " 0 \r\n");
    books.write("A09.88", test::september_1988_account_bytes());
    books.write("T09.88", test::september_1988_transaction_bytes());
}

std::string large_month() {
    TransactionTable table(kRecords);
    for (int n = 1; n <= kRecords; ++n) {
        Transaction t;
        t.amount = 1 + n % 500 + (n % 100) / 100.0;
        t.first_account = 61;
        t.second_account = 12;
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
            test::TmuxSession s(kTally, books.path);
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

TEST(SaveKilledInTmux, AHangUpKeepsTheUnsavedEntryForTheNextStart) {
    ASSERT_TRUE(test::tmux_available());
    Books books;
    write_september(books);
    {
        test::TmuxSession s(kTally, books.path);
        ASSERT_TRUE(test::enter_accounting_screen(s));
        s.send_text("I");
        ASSERT_TRUE(test::enter_free_form(s, "12.5 5 61 GROCERIES", 6));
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
        ASSERT_TRUE(s.wait_for("Press any key")) << s.capture();
        s.send_text(" ");
        ASSERT_TRUE(s.wait_for("ENTER SELECTION")) << s.capture();
        s.send_text("1");
        ASSERT_TRUE(s.wait_for("(Q=QUIT) [Y]?")) << s.capture();
        s.send_keys("Enter");
        ASSERT_TRUE(s.wait_for("RESTORE THEM (Y-N)  [Y]?")) << s.capture();
        EXPECT_NE(s.capture().find("UNSAVED CHANGES OF"), std::string::npos);
        s.send_text("Y");
        ASSERT_TRUE(s.wait_for("ENTER COMMAND?")) << s.capture();
        s.send_text("U");
        ASSERT_TRUE(s.wait_for("SAVING TRANSACTION DATA")) << s.capture();
        ASSERT_TRUE(s.wait_for("ENTER COMMAND?")) << s.capture();
    }
    EXPECT_EQ(books.read("T09.88").substr(0, 3), "6\r\n");
    EXPECT_FALSE(books.has("R09.88"));
}

TEST(SaveKilledInTmux, AHangUpWhileASlowPrinterCommandIsWaitedForKeepsTheEntry) {
    ASSERT_TRUE(test::tmux_available());
    Books books;
    write_september(books);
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
