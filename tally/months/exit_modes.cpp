#include "tally/months/exit_modes.h"

#include "common/display/show_help_text.h"
#include "common/files/number_text.h"
#include "tally/months/saving.h"

namespace tw {

namespace {

constexpr int kChoiceColumn = 15;
constexpr const char* kReturnChoice = "ENTER 'R' TO RETURN TO TALLYWISE  [R]";
// Where the answer to the choice goes: after the choice and its "? ".
constexpr int kAnswerColumn = kChoiceColumn + 37;

// The instructions shown before the shell starts: records 66-72, or 73-82
// when the directory is not changed back afterwards.
constexpr int kShellTextFirst = 66, kShellTextLast = 72;
constexpr int kNoRestoreTextFirst = 73, kNoRestoreTextLast = 82;

void show_instructions(Tally& t, int first, int last) {
    show_help_text(t.console, t.help, first, last, HelpPlace::Window, [&t] { offer_save(t); });
}

// A failure of the system around the shell: a beep and the message, held
// until a key so that it is seen before the screen comes back.
void system_error(Tally& t, int number) {
    Console& c = t.console;
    c.beep();
    c.begin_line();
    c.print("OTHER ERROR . . . ?" + number_item(number));
    pause(t);
}

// The terminal belongs to the shell while it runs, and comes back even when
// the shell cannot be started.
void run_shell(Tally& t) {
    Terminal& terminal = t.machine.terminal;
    t.console.show();
    struct Handover {
        Terminal& terminal;
        explicit Handover(Terminal& term) : terminal(term) { terminal.suspend(); }
        ~Handover() { terminal.resume(); }
        Handover(const Handover&) = delete;
        Handover& operator=(const Handover&) = delete;
    };
    try {
        Handover handover(terminal);
        t.machine.shell.run_interactive();
    } catch (const ProgramFailure& f) {
        // No shell could be started: TALLY goes on as it was.
        system_error(t, f.number());
    }
}

}  // namespace

void leave_to_system(Tally& t, bool restore_directory) {
    Console& c = t.console;
    FileSystem& fs = t.machine.files;
    c.new_line();
    if (t.selection == 1) {
        save_month(t);
        t.changed = false;
        t.closed_period_changed = false;
    }
    c.clear();
    show_instructions(t, kShellTextFirst, kShellTextLast);
    c.new_line();

    std::string directory;
    if (restore_directory) {
        directory = fs.current_directory();
        if (directory.empty()) restore_directory = false;
    }
    if (!restore_directory) show_instructions(t, kNoRestoreTextFirst, kNoRestoreTextLast);

    c.locate(17, 1);
    run_shell(t);

    if (restore_directory && !fs.change_directory(directory)) {
        c.locate(17, 1);
        system_error(t, failure_number(FailureKind::Other));
    }
}

void quit_tally(Tally& t) {
    t.console.closing_screen(t.params.slot(16) == 0);
    throw ProgramEnd{0};
}

void exit_modes(Tally& t) {
    Console& c = t.console;
    const Console::HandlerState state = c.handler_entry();
    c.service.save_page(0);
    c.clear();
    c.screen.put_text(6, kChoiceColumn, "ENTER 'D' TO JUMP TO DOS AND LEAVE TALLYWISE RESIDENT");
    c.screen.put_text(8, kChoiceColumn, "ENTER 'Q' TO QUIT WITHOUT SAVING DATA");
    for (;;) {
        c.locate(10, kChoiceColumn);
        c.print(kReturnChoice);
        c.single_key();
        const std::string a = c.answer;
        if (a == "Q" || a == "q") quit_tally(t);
        if (a == "D" || a == "d" || a == "S" || a == "s") {
            leave_to_system(t, true);
            break;
        }
        if (a == "W" || a == "w") {
            leave_to_system(t, false);
            break;
        }
        if (a.empty() || a == "R" || a == "r") break;
        c.beep();
        c.screen.blank(16, 50, 8);
        c.screen.blank(10, kAnswerColumn, 3);
    }
    c.service.restore_page(0);
    c.handler_exit(state);
}

}  // namespace tw
