#include "edit/leaving.h"

#include <string>

#include "common/errors/save_retry.h"
#include "common/files/commit_set.h"
#include "common/files/number_text.h"
#include "edit/edit_keyboard.h"
#include "edit/layout_editor.h"

namespace tw {

namespace {

void announce(CheckEditor& e, const std::string& file_name, int text_column) {
    Console& c = e.console;
    c.new_line();
    c.tab(text_column);
    c.print("WRITING FILE '" + file_name + "'");
    c.show();
}

// CONTROL joins the files being saved, after its line.
void add_control(CheckEditor& e, CommitSet& set, int text_column) {
    announce(e, kControlFile, text_column);
    // With old_layout set, the file gets kEditVersion; otherwise it keeps the version it already
    // carries.
    const std::string version = e.params.old_layout ? kEditVersion : e.params.version;
    set.add(kControlFile, control_bytes(e.params, version), Where::WriteControl);
}

constexpr const char* kSaveAgainQuestion = "DO YOU WANT TO SAVE YOUR CHECK FORMAT DATA?  [Y]";

// The files go out together, F5 held off meanwhile. When they cannot be
// written, the changes stay in memory while the user frees the disk and
// saves again, or gives them up (nothing is written then).
void commit_files(CheckEditor& e, CommitSet& set) {
    FunctionKeys& keys = e.console.fkeys;
    const bool quit_live = keys.enabled(5);
    keys.disable(5);
    save_with_retry(e.console, kSaveAgainQuestion, [&set] { set.commit(); });
    keys.enable(5, quit_live);
}

}  // namespace

void show_crowded_line(CheckEditor& e, int line) {
    Console& c = e.console;
    c.beep();
    c.begin_line();
    text_line(e, kCrowdedLineMessage1);
    text_line(e, kCrowdedLineMessage2 + number_item(line));
    c.tab(12);
    c.print("PRESS ANY KEY TO CONTINUE");
    one_key(e);
}

void write_control_if_changed(CheckEditor& e, int text_column) {
    if (!e.control_changed) return;
    CommitSet set(e.machine.files);
    add_control(e, set, text_column);
    commit_files(e, set);
    e.control_changed = false;
}

bool save_and_leave(CheckEditor& e, int text_column) {
    // The layout and the mark that makes its account a checking account
    // are one save: on disk both are new or both old.
    CommitSet set(e.machine.files);
    if (e.layout_changed) {
        // The number inside the layout must match the account that names the file.
        e.layout.account = static_cast<std::int16_t>(e.account);
        // The check comes before anything joins the set, so a refusal returns with no file
        // written.
        if (std::optional<int> crowded = rebuild_line_table(e.layout)) {
            show_crowded_line(e, *crowded);
            // F6 reads menu_in_use to find where the account number stands on the screen, so it
            // must name the layout editor while that is shown.
            e.menu_in_use = kMenuLayoutEditor;
            layout_editor(e);
            e.menu_in_use = kMenuMaster;
            return false;
        }
        announce(e, check_layout_file_name(e.account), text_column);
        set.add(check_layout_file_name(e.account), check_layout_bytes(e.layout),
                Where::WriteCheckLayout);
        // Only an account not yet marked needs CONTROL rewritten; for one already marked, the
        // layout file goes out alone unless another mark changed.
        if (e.mark(e.account) < 1) {
            e.mark(e.account) = 1;
            e.control_changed = true;
        }
    }
    if (e.control_changed) add_control(e, set, text_column);
    commit_files(e, set);
    e.layout_changed = false;
    e.control_changed = false;
    // Set by the master menu for its item 7; a plain quit goes on to the exit menu.
    if (e.another_check) throw RestartEditor{};
    exit_menu(e);
}

void exit_menu(CheckEditor& e) {
    Console& c = e.console;
    c.new_line();
    c.new_line();
    c.new_line();
    for (const char* line :
         {"1 - EDIT ANOTHER CHECK", "2 - RETURN TO THE ACCOUNTING PROGRAM", "3 - STOP THE SYSTEM"})
        text_line(e, line, 27);
    c.new_line();
    int selection = 0;
    for (;;) {
        c.tab(27);
        c.print("ENTER YOUR SELECTION  [2]");
        selection = one_key(e);
        // RETURN takes the default, 2; other replies outside 1 to 3 are asked for again.
        if (c.answer.empty()) selection = 2;
        if (selection >= 1 && selection <= 3) break;
        c.new_line();
    }
    if (selection == 1) throw RestartEditor{};
    if (selection == 2) {
        Launcher& launcher = e.machine.launcher;
        if (launcher.exists("TALLY.EXE")) {
            c.new_line();
            c.tab(27);
            c.print("LOADING THE PROGRAM `TALLY'  .  .  .");
            c.show();
            launcher.start("TALLY.EXE");
        }
        // Not there, or it could not be started.
        text_line(e, "DID NOT FIND TALLY.EXE", 27);
        c.new_line();
        fatal_end(e);
    }
    c.color(7, 0);
    c.clear();
    c.show();
    throw ProgramEnd{0};
}

}  // namespace tw
