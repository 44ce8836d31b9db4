#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/console/headless_terminal.h"
#include "common/errors/failure.h"
#include "common/files/books_lock.h"
#include "common/files/commit_set.h"
#include "common/platform/memory_file_system.h"
#include "support/headless_machine.h"
#include "support/month_fixture.h"
#include "tally/command_screen/command_table.h"
#include "tally/tally.h"

namespace tw::test {

// The in-memory files with a record of the order in which files were
// written (successful writes, appends and renames, by the name given) and
// of the files read. The temporary files and the record of a save's commit
// are left out of the writes: a file counts as written when its new
// contents are in place.
class LoggedFiles : public FileSystem {
  public:
    explicit LoggedFiles(MemoryFileSystem& files) : files_(files) {}

    std::optional<std::string> read(const std::string& name) override {
        // The lock, which every run looks at, is left out.
        if (name != kBooksLockFile) read_log.push_back(name);
        return files_.read(name);
    }
    bool exists(const std::string& name) override { return files_.exists(name); }
    void write(const std::string& name, std::string_view bytes, Where where) override {
        files_.write(name, bytes, where);
        if (!is_commit_work_file(name)) written.push_back(name);
    }
    bool create_new(const std::string& name, std::string_view bytes, Where where) override {
        return files_.create_new(name, bytes, where);
    }
    void append(const std::string& name, std::string_view bytes, Where where) override {
        files_.append(name, bytes, where);
        written.push_back(name);
    }
    bool remove(const std::string& name, Where where) override {
        return files_.remove(name, where);
    }
    void rename(const std::string& from, const std::string& to, Where where) override {
        files_.rename(from, to, where);
        written.push_back(to);
    }
    std::string current_directory() override { return files_.current_directory(); }
    bool change_directory(const std::string& dir) override { return files_.change_directory(dir); }
    std::vector<std::string> list(const std::string& dir) override { return files_.list(dir); }
    void sync_directory(const std::string& name, Where where) override {
        files_.sync_directory(name, where);
    }
    bool write_protected(const std::string& name) override { return files_.write_protected(name); }
    bool directory_exists(const std::string& dir) override { return files_.directory_exists(dir); }
    void check_unchanged(const std::string& name, Where where) override {
        files_.check_unchanged(name, where);
    }
    std::optional<std::uintmax_t> size(const std::string& name) override {
        return files_.size(name);
    }

    std::vector<std::string> written;
    // Every file read, in order, by the name given.
    std::vector<std::string> read_log;

  private:
    static bool is_commit_work_file(const std::string& name) {
        return name == kCommitRecordFile || (name.ends_with(".$$$") && name != kRewriteWorkFile);
    }
    MemoryFileSystem& files_;
};

// TALLY run through its error trap (run_tally) on a headless machine with
// the September 1988 fixture month, on a state whose commands a test can
// replace. Two stand-ins are installed for commands that change the month:
// N names account 1 "WALLET" and sets the changed flag; E sets the comment
// of transaction 1 to "EDITED" and sets the closed-period-changed flag, as
// the edit command does in a closed month.
struct AccountingRig : HeadlessMachine {
    LoggedFiles logged{files};
    Machine logged_machine{terminal, clock,  logged,           printer,  shell,
                           launcher, memory, "/opt/tallywise", processes};
    Tally t{logged_machine};
    // The screen as shown at each key wait.
    std::vector<std::string> screens;
    // Called at each key wait, after the screen is recorded.
    std::function<void(const HeadlessTerminal&)> on_wait;
    RunResult result;

    explicit AccountingRig(const ProgramParameters& p = default_parameters()) {
        install_help_texts();
        install_control(p);
        install_september_1988(files);
        terminal.on_key_wait = [this](const HeadlessTerminal& h) {
            screens.push_back(h.dump());
            if (on_wait) on_wait(h);
        };
        command('N') = [](Tally& s) {
            s.accounts.at(1).name = "WALLET";
            s.changed = true;
        };
        command('E') = [](Tally& s) {
            s.transactions.at(1).comment = "EDITED";
            s.closed_period_changed = true;
        };
    }

    CommandRoutine& command(char letter) {
        return t.commands[static_cast<std::size_t>(command_letter(letter) - 1)];
    }

    // `menu_keys` leave the notice, choose accounting and keep the month.
    RunResult& run(std::string_view keys, std::string_view menu_keys = " 1<Enter>") {
        terminal.type(menu_keys);
        terminal.type(keys);
        try {
            result.exit_code = run_tally(t);
            result.end = RunResult::End::Exited;
        } catch (const KeysExhausted&) {
            result.end = RunResult::End::WaitingForKey;
        } catch (const CompanionStarted& c) {
            result.end = RunResult::End::StartedCompanion;
            result.companion = c.program;
        }
        return result;
    }

    // The index of the first key wait whose screen shows the text; -1 for
    // none.
    int first_wait_showing(std::string_view text, int from = 0) const {
        for (std::size_t i = static_cast<std::size_t>(from); i < screens.size(); ++i) {
            if (screens[i].find(text) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    }
    bool ever_shown(std::string_view text) const { return first_wait_showing(text) >= 0; }
};

// An 80-column row with texts placed at columns.
inline std::string row_of(std::initializer_list<std::pair<int, std::string>> texts) {
    std::string row(80, ' ');
    for (const auto& [col, text] : texts)
        row.replace(static_cast<std::size_t>(col - 1), text.size(), text);
    return row;
}

// Row r (1-25) of a screen dump.
inline std::string dump_row(const std::string& dump, int r) {
    std::size_t at = 0;
    for (int i = 1; i < r; ++i) at = dump.find('\n', at) + 1;
    return dump.substr(at, dump.find('\n', at) - at);
}

}  // namespace tw::test
