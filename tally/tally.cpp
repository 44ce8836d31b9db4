#include "tally/tally.h"

#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <stdexcept>

#include "common/console/termination_signals.h"
#include "common/display/books_opening.h"
#include "common/errors/explanation.h"
#include "common/errors/fatal_path.h"
#include "common/files/over_limit.h"
#include "tally/accounting_commands.h"
#include "tally/main_menu.h"
#include "tally/months/recovery.h"
#include "tally/months/saving.h"
#include "tally/screen/status_line.h"
#include "tally/startup.h"

namespace tw {

Tally::Tally(Machine& m)
    : watched_files(m.files),
      machine(with_files(m, watched_files)),
      console(m.terminal),
      help(m.files, m.program_directory),
      commands(accounting_commands()) {
    console.version_text = version_text;
}

ProgramParameters parameters_to_store(const Tally& t) {
    ProgramParameters p = t.params;
    if (t.colours_in_control) {
        p.foreground = t.colours_in_control->first;
        p.background = t.colours_in_control->second;
    }
    return p;
}

ProgramParameters control_as_named(Tally& t) {
    // A setting written at once leaves CONTROL naming the month it named:
    // the month in memory may be an earlier, closed one that is only being
    // looked at, or one whose files are missing. Only saving or closing the
    // month changes the names.
    ProgramParameters p = parameters_to_store(t);
    if (const auto on_disk = t.machine.files.read(kControlFile)) {
        const ProgramParameters named = parse_control(*on_disk);
        if (!named.account_file.empty()) {
            p.account_file = named.account_file;
            p.transaction_file = named.transaction_file;
        }
    }
    return p;
}

void write_control(Tally& t) {
    t.machine.files.write(kControlFile, control_bytes(control_as_named(t)), Where::WriteControl);
}

namespace {
// The columns of row 25 that the pause takes.
constexpr int kPauseFrom = 30;
constexpr int kPauseWidth = 45;
}  // namespace

void pause(Tally& t) {
    if (t.skip_pause) {
        t.skip_pause = false;
        return;
    }
    Console& c = t.console;
    std::array<Cell, kPauseWidth> under;
    for (int k = 0; k < kPauseWidth; ++k)
        under[static_cast<std::size_t>(k)] = c.screen.at(25, kPauseFrom + k);
    c.screen.blank(25, kPauseFrom, kPauseWidth);
    c.locate(25, 40);
    c.print("PRESS ANY KEY TO CONTINUE");
    const int mode = c.no_newline_mode;
    c.no_newline_mode = 99;
    const bool status_line = t.status_line;
    c.single_key();
    c.no_newline_mode = mode;
    // The key is read: the prompt goes, and what stood under it (the status
    // line's period and date, or blanks) comes back; after an F8 meanwhile,
    // the status line as it is now.
    if (t.status_line != status_line) {
        c.screen.put_text(25, kPauseFrom,
                          t.status_line ? status_line_text(t).substr(kPauseFrom - 1, kPauseWidth)
                                        : std::string(kPauseWidth, ' '));
        return;
    }
    for (int k = 0; k < kPauseWidth; ++k)
        c.screen.at(25, kPauseFrom + k) = under[static_cast<std::size_t>(k)];
}

void message_pause_erase(Tally& t, const std::string& message) {
    Console& c = t.console;
    const int row = c.screen.row(), col = c.screen.col();
    c.print(message);
    pause(t);
    if (col <= 79) c.screen.blank(row, col, 80 - col);
    c.locate(row, col);
}

void missing_file_message(Tally& t, const std::string& name) {
    message_pause_erase(t, "FILE '" + name + "' IS MISSING");
}

void damaged_file_message(Tally& t, const ProgramFailure& failure) {
    Console& c = t.console;
    const int col = c.screen.col();
    const std::vector<std::string> rows = explanation_rows(failure.what(), kCols - col + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            c.new_line();
            c.tab(col);
        }
        c.print(rows[i]);
    }
    const int last_row = c.screen.row();
    pause(t);
    const int first_row = last_row - static_cast<int>(rows.size()) + 1;
    for (int r = std::max(first_row, 1); r <= last_row; ++r)
        c.screen.blank(r, col, kCols - col + 1);
    c.locate(std::max(first_row, 1), col);
}

void over_limit_warning(Tally& t, const char* word, int capacity) {
    Console& c = t.console;
    auto lines = over_limit_lines(word, capacity);
    c.message_line(lines[0]);
    c.tab(c.message_column);
    c.print_line(lines[1]);
    increase_limit_pause(t);
}

void increase_limit_pause(Tally& t) {
    Console& c = t.console;
    c.tab(c.message_column);
    c.print_line(kIncreaseLimitLine);
    c.new_line();
    c.tab(c.message_column);
    c.print("PRESS ANY KEY TO CONTINUE ");
    c.single_key();
}

void offer_save(Tally& t) {
    // A closed month's edited transactions and a changed payee list are
    // offered as well: the save writes them, and they would be lost.
    const bool unsaved =
        t.changed || t.closed_period_changed || t.list_changed || t.search_codes_changed;
    if (t.selection != 1 || !unsaved) return;
    Console& c = t.console;
    // No function key while the program ends: F5 would offer to leave.
    c.fkeys.disable_all();
    for (;;) {
        c.begin_line();
        // The question may land on rows of the screen that was showing.
        c.screen.blank(c.screen.row(), 1, 80);
        c.print("DO YOU WANT TO SAVE YOUR ACCOUNTING DATA?  [Y]");
        c.single_key();
        const std::string& a = c.answer;
        if (a == "N" || a == "n") return;
        if (a.empty() || a == "Y" || a == "y") break;
    }
    save_and_exit(t);
    t.changed = false;
    t.closed_period_changed = false;
}

namespace {

// A fault of the program itself (an entry outside a table, no memory) is
// trapped like any other failure, so that the data can still be saved.
ProgramFailure program_fault(const std::exception& e) {
    return ProgramFailure(FailureKind::Other, Where::Unknown, e.what());
}

}  // namespace

namespace {

// Runs one stretch of the program; a failure it did not handle itself comes
// back as the failure to report. ProgramEnd passes through.
template <class Body>
std::optional<ProgramFailure> trapped(Body body) {
    try {
        body();
    } catch (const ProgramFailure& f) {
        return f;
    } catch (const std::logic_error& e) {
        return program_fault(e);
    } catch (const std::bad_alloc& e) {
        return program_fault(e);
    }
    return std::nullopt;
}

// From start-up to the end; the exit status.
int run_to_the_end(Tally& t) {
    try {
        std::optional<ProgramFailure> failure = trapped([&] {
            start_up(t);
            main_menu(t);
        });
        if (!failure) return 0;
        // Anything the operations did not handle themselves ends the
        // program, still offering to save; a save that fails again comes
        // back here.
        while (failure) {
            failure = trapped([&] {
                report_failure(t.console, *failure);
                fatal_path(t.console, [&] { offer_save(t); });
            });
        }
    } catch (const TerminationRequested& end) {
        // The terminal hung up or TALLY was told to end: unsaved work is
        // kept aside for the next start, never written over the month, and
        // more signals do not cut that short.
        keeping_work_before_the_end();
        write_recovery(t);
        return end.exit_code;
    } catch (const ProgramEnd& end) {
        return end.exit_code;
    }
    return 1;
}

}  // namespace

int run_tally(Tally& t) {
    // A companion program started in TALLY's place holds the books from
    // then on.
    return holding_the_books(t.machine, [&t] { return run_to_the_end(t); });
}

int run_tally(Machine& machine) {
    Tally t(machine);
    return run_tally(t);
}

}  // namespace tw
