// Unsaved work kept aside when the terminal hangs up or TALLY is told to
// end, and offered back at the next selection 1 of the month.
#include "tally/months/recovery.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/files/transaction.h"
#include "support/accounting_rig.h"
#include "support/headless_machine.h"

namespace tw {
namespace {

using test::RunResult;
using Files = std::map<std::string, std::string>;

const char* const kEntry = "I12.5 5 61 GROCERIES<Enter>Y<Enter>";
const char* const kQuestion = "UNSAVED CHANGES OF 9/16/88 10:00 WERE FOUND";

ProgramParameters free_form() {
    ProgramParameters p = test::default_parameters();
    p.slot(20) = 8192 + 16;
    return p;
}

// A machine with the September 1988 month and free-form entry.
struct Month : test::HeadlessMachine {
    explicit Month(const Files& files = {}) {
        if (files.empty()) {
            install_help_texts();
            install_control(free_form());
            test::install_september_1988(this->files);
        } else {
            for (const auto& [name, bytes] : files) this->files.put(name, bytes);
        }
        terminal.on_key_wait = [this](const HeadlessTerminal& h) { screens.push_back(h.dump()); };
    }
    // The screens shown at key waits.
    std::vector<std::string> screens;
    bool ever_shown(const std::string& text) const {
        for (const std::string& s : screens) {
            if (s.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Runs the keys; the terminal hangs up (or the signal ends TALLY) at
    // the first wait after the last of them when `signal` is given.
    RunResult run(const std::string& keys, int signal = 0) {
        terminal.type(keys);
        if (signal != 0) {
            terminal.terminate_after_keys = static_cast<int>(terminal.keys_left());
            terminal.termination_signal = signal;
        }
        return test::run_tally_headless(*this);
    }
};

// The month after an entry that was never saved, and a hang-up.
Files hung_up_with_an_entry(int signal = 1) {
    Month m;
    const RunResult r = m.run(std::string(" 1<Enter>") + kEntry, signal);
    EXPECT_EQ(r.end, RunResult::End::Exited);
    EXPECT_EQ(r.exit_code, 128 + signal);
    // The month's own files are untouched; the work is beside them.
    EXPECT_EQ(m.files.get("A09.88"), test::september_1988_account_bytes());
    EXPECT_EQ(m.files.get("T09.88"), test::september_1988_transaction_bytes());
    EXPECT_TRUE(m.files.has("R09.88"));
    return m.files.contents();
}

TEST(Recovery, HangUpWithAnUnsavedEntryThenYesTakesItBackAndUSavesIt) {
    for (int signal : {1, 15, 2, 3}) {  // SIGHUP, SIGTERM, SIGINT, SIGQUIT
        SCOPED_TRACE(signal);
        Month m(hung_up_with_an_entry(signal));
        m.run(" 1<Enter>");
        // Below the month question, at the message column.
        EXPECT_EQ(m.terminal.text_at(21, 10, 43), kQuestion);
        EXPECT_EQ(m.terminal.text_at(22, 10, 25), "RESTORE THEM (Y-N)  [Y]? ");

        Month again(hung_up_with_an_entry(signal));
        // Y, then the entry form counts the entry back; U saves it.
        again.run(" 1<Enter>YI<Enter>U");
        EXPECT_TRUE(again.terminal.dump().find("ENTER COMMAND") != std::string::npos);
        const auto saved = read_transactions(again.files.get("T09.88"), "T09.88", 320);
        ASSERT_EQ(saved.table.count(), 6);
        EXPECT_EQ(saved.table.at(6).amount, 12.5);
        EXPECT_EQ(saved.table.at(6).comment, "GROCERIES");
        EXPECT_NE(again.files.get("A09.88").find("\r\n\"\",0,12.5\r\n"), std::string::npos);
        EXPECT_FALSE(again.files.has("R09.88"));
    }
}

TEST(Recovery, TheRestoredEntryIsShownInTheMonth) {
    Month m(hung_up_with_an_entry());
    m.run(" 1<Enter>YI");
    EXPECT_NE(m.terminal.dump().find("ENTERING TRANSACTION # 7"), std::string::npos);
}

TEST(Recovery, NoLeavesTheOldFilesAndRemovesTheRecovery) {
    const Files before = hung_up_with_an_entry();
    Month m(before);
    m.run(" 1<Enter>NI");
    EXPECT_NE(m.terminal.dump().find("ENTERING TRANSACTION # 6"), std::string::npos);
    EXPECT_FALSE(m.files.has("R09.88"));
    EXPECT_EQ(m.files.get("A09.88"), before.at("A09.88"));
    EXPECT_EQ(m.files.get("T09.88"), before.at("T09.88"));
    EXPECT_EQ(m.files.get("CONTROL"), before.at("CONTROL"));
}

TEST(Recovery, AListChangedInItsEditorIsKeptAndSavedWithTheMonth) {
    // A payee or a search code added, and the terminal hangs up before the
    // editor is left; Y at the next selection 1 takes it back, Q writes it.
    struct Case {
        const char* list;
        const char* keys;
        const char* file;
        std::string saved;
    };
    const Case cases[] = {
        {"payees", " 22ACME<Enter>RENT<Enter>", "PAYEES", " 1 \r\n\"ACME\",\"RENT\"\r\n"},
        {"search codes", " 825<Enter>FIVE<Enter>", "SRHCODES", " 1 \r\n\"     5\",\"FIVE\"\r\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.list);
        Month hung_up;
        const Files before = hung_up.files.contents();
        EXPECT_EQ(hung_up.run(k.keys, 1).exit_code, 129);
        ASSERT_TRUE(hung_up.files.has("R09.88"));
        for (const auto& [name, bytes] : before) EXPECT_EQ(hung_up.files.get(name), bytes) << name;

        Month m(hung_up.files.contents());
        m.run(" 1<Enter>YQ");
        EXPECT_TRUE(m.ever_shown(kQuestion));
        EXPECT_EQ(m.files.get(k.file), k.saved);
        EXPECT_FALSE(m.files.has("R09.88"));
        // The month itself had no change and stays as it was.
        EXPECT_EQ(m.files.get("A09.88"), before.at("A09.88"));
        EXPECT_EQ(m.files.get("T09.88"), before.at("T09.88"));
    }
}

TEST(Recovery, TheRestoredMonthHasItsTotalsAndAccountPages) {
    // F2's page after the entry typed, and after it was taken back.
    Month typed;
    typed.run(std::string(" 1<Enter>") + kEntry + "<F2>");
    Month restored(hung_up_with_an_entry());
    restored.run(" 1<Enter>Y<F2>");
    for (int row : {2, 13, 21}) EXPECT_EQ(restored.terminal.row(row), typed.terminal.row(row));
}

TEST(Recovery, NothingUnsavedWritesNothing) {
    // At the menu, in the month without a change, after a save, after a
    // month close (saved, though the changed flag stays set), and with a
    // payee added and written on leaving its editor.
    const std::string in_month = " 1<Enter>";
    for (const std::string& k :
         {std::string(" "), in_month, in_month + kEntry + "U", in_month + kEntry + "MYx",
          std::string(" 22ACME<Enter>RENT<Enter><Enter><Enter>")}) {
        Month m;
        const Files before = m.files.contents();
        const RunResult r = m.run(k, 1);
        EXPECT_EQ(r.exit_code, 129) << k;
        // No file besides the month's own (October's after the close).
        for (const auto& [name, bytes] : m.files.contents()) {
            const bool month_file = name == "A10.88" || name == "T10.88";
            EXPECT_TRUE(before.count(name) || month_file) << k << ": " << name;
        }
    }
}

TEST(Recovery, AFileThatIsNotWholeIsNeitherOfferedNorRemoved) {
    Files files = hung_up_with_an_entry();
    std::string& kept = files.at("R09.88");
    kept.resize(kept.size() - 10);
    Month m(files);
    m.run(" 1<Enter>I");
    EXPECT_EQ(m.terminal.dump().find("UNSAVED CHANGES"), std::string::npos);
    EXPECT_NE(m.terminal.dump().find("ENTERING TRANSACTION # 6"), std::string::npos);
    EXPECT_TRUE(m.files.has("R09.88"));
}

// TALLY started on the files, to its main menu; the files afterwards.
Files started_again(const Files& files) {
    Month m(files);
    m.run(" ");
    EXPECT_EQ(m.terminal.text_at(18, 27, 23), "ENTER SELECTION  [QUIT]");
    return m.files.contents();
}

// The keys, then a hang-up: the month's files untouched and the work
// kept; the next session takes it back at selection 1 and Q saves it. The
// files afterwards.
Files hung_up_then_restored(Month& hung_up, const std::string& keys) {
    const Files before = hung_up.files.contents();
    EXPECT_EQ(hung_up.run(keys, 1).exit_code, 129);
    for (const auto& [name, bytes] : before) EXPECT_EQ(hung_up.files.get(name), bytes) << name;
    EXPECT_TRUE(hung_up.files.has("R09.88"));
    Month m(hung_up.files.contents());
    m.run(" 1<Enter>YQ");
    EXPECT_TRUE(m.ever_shown(kQuestion));
    EXPECT_FALSE(m.files.has("R09.88"));
    return m.files.contents();
}

TEST(Recovery, AHangUpInTheStandardEditorKeepsTheListForTheNextSave) {
    // An entry added to the list of checks, and the terminal hangs up
    // before the editor is left; Y at the next selection 1 takes it back
    // and Q writes the list.
    Month hung_up;
    hung_up.files.put("TRANSCKS", "0\r\n");
    const Files saved = hung_up_then_restored(hung_up, " 31 I25 5 62 INSURANCE<Enter><Enter>");
    const auto list = read_transactions(saved.at("TRANSCKS"), "TRANSCKS", 320);
    ASSERT_EQ(list.table.count(), 1);
    EXPECT_EQ(list.table.at(1).comment, "INSURANCE");
    EXPECT_EQ(saved.at("T09.88"), test::september_1988_transaction_bytes());
}

// The reconcile of account 61 in September 1988, with no statement date
// or balance: the first check asked about is GROCERIES, the second the one
// without a comment.
const char* const kReconcile = " 51N619<Enter>19889<Enter>1988<Enter><Enter>";

TEST(Recovery, AHangUpDuringAReconcileKeepsTheFlagsAnswered) {
    Month hung_up;
    const Files saved = hung_up_then_restored(hung_up, std::string(kReconcile) + "Y");
    EXPECT_TRUE(hung_up.ever_shown("HAS THIS CHECK CLEARED"));
    const auto t = read_transactions(saved.at("T09.88"), "T09.88", 320);
    ASSERT_EQ(t.table.count(), 5);
    EXPECT_EQ(t.table.at(1).cleared, 'x');
    EXPECT_EQ(t.table.at(5).cleared, ' ');
    EXPECT_EQ(saved.at("A09.88"), test::september_1988_account_bytes());
}

TEST(Recovery, WorkKeptBeforeALaterSaveIsOfferedWithNAsTheDefault) {
    // An entry kept aside; the next session reconciles and saves the flags;
    // then selection 1 says that T09.88 was saved again since.
    Month later(hung_up_with_an_entry());
    later.run(std::string(kReconcile) + "YQ<Enter>");
    const std::string reconciled = later.files.get("T09.88");
    ASSERT_NE(reconciled, test::september_1988_transaction_bytes());
    struct Case {
        const char* answer;
        bool restored;
    };
    for (const Case& c : {Case{"<Enter>", false}, Case{"N", false}, Case{"Y", true}}) {
        SCOPED_TRACE(c.answer);
        Month m(later.files.contents());
        m.run(std::string(" 1<Enter>") + c.answer + "Q");
        EXPECT_TRUE(m.ever_shown(kQuestion));
        EXPECT_TRUE(m.ever_shown("T09.88 WAS SAVED AGAIN SINCE: RESTORING UNDOES THAT SAVE"));
        EXPECT_TRUE(m.ever_shown("RESTORE THEM ANYWAY (Y-N)  [N]? "));
        EXPECT_FALSE(m.files.has("R09.88"));
        const auto t = read_transactions(m.files.get("T09.88"), "T09.88", 320);
        EXPECT_EQ(t.table.count(), c.restored ? 6 : 5);
        if (!c.restored) {
            EXPECT_EQ(m.files.get("T09.88"), reconciled);
        }
    }
}

TEST(Recovery, TheRestoredWorkAndTheRemovalOfItsFileAreOneSave) {
    // U after taking the work back, killed at each of its file operations:
    // the next start finds the old month with the recovery file, or the new
    // month without it, never the new month offered again.
    const Files kept = hung_up_with_an_entry();
    Month whole(kept);
    whole.run(" 1<Enter>YU");
    const long long operations = whole.files.operations();
    ASSERT_FALSE(whole.files.has("R09.88"));
    for (long long stop = 1; stop <= operations; ++stop) {
        SCOPED_TRACE("killed at operation " + std::to_string(stop));
        Month m(kept);
        m.files.stop_at_operation = stop;
        m.run(" 1<Enter>YU");
        ASSERT_TRUE(m.files.files_at_stop.has_value());
        const Files after = started_again(*m.files.files_at_stop);
        const bool old_month = after.at("T09.88") == test::september_1988_transaction_bytes();
        EXPECT_EQ(after.count("R09.88") == 1, old_month);
    }
}

TEST(Recovery, BytesReadBackAsWritten) {
    KeptWork w;
    w.day = 4277;
    w.seconds = 45296;
    w.changed = true;
    w.list_changed = true;
    w.check_numbers[1] = 1042;
    w.account_bytes = test::september_1988_account_bytes();
    w.transaction_bytes = test::september_1988_transaction_bytes();
    w.payee_bytes = " 1 \r\n\"A\",\"B\"\r\n";
    w.search_codes_changed = true;
    w.search_code_bytes = " 1 \r\n\"     5\",\"FIVE\"\r\n";
    w.standard_list_name = "TRANSCKS";
    w.standard_list_bytes = "0\r\n";
    w.origins = {{"T09.88", "0123456789ABCDEF"}, {"PAYEES", "-"}};
    const auto back = parse_recovery(recovery_bytes(w));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->day, 4277);
    EXPECT_EQ(back->seconds, 45296);
    EXPECT_TRUE(back->changed);
    EXPECT_FALSE(back->closed_period_changed);
    EXPECT_TRUE(back->list_changed);
    EXPECT_EQ(back->check_numbers[1], 1042);
    EXPECT_EQ(back->account_bytes, w.account_bytes);
    EXPECT_EQ(back->transaction_bytes, w.transaction_bytes);
    EXPECT_EQ(back->payee_bytes, w.payee_bytes);
    EXPECT_TRUE(back->search_codes_changed);
    EXPECT_EQ(back->search_code_bytes, w.search_code_bytes);
    EXPECT_EQ(back->standard_list_name, "TRANSCKS");
    EXPECT_EQ(back->standard_list_bytes, "0\r\n");
    EXPECT_EQ(back->origins, w.origins);
}

}  // namespace
}  // namespace tw
