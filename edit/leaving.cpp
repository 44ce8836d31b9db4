#include "edit/leaving.h"

#include <string>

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
    FunctionKeys& keys = e.console.fkeys;
    const bool quit_live = keys.enabled(5);
    keys.disable(5);
    announce(e, kControlFile, text_column);
    const std::string version = e.params.old_layout ? kEditVersion : e.params.version;
    e.machine.files.write(kControlFile, control_bytes(e.params, version), Where::WriteControl);
    e.control_changed = false;
    keys.enable(5, quit_live);
}

bool save_and_leave(CheckEditor& e, int text_column) {
    if (e.layout_changed) {
        e.layout.account = static_cast<std::int16_t>(e.account);
        if (std::optional<int> crowded = rebuild_line_table(e.layout)) {
            show_crowded_line(e, *crowded);
            e.menu_in_use = kMenuLayoutEditor;
            layout_editor(e);
            e.menu_in_use = kMenuMaster;
            return false;
        }
        announce(e, check_layout_file_name(e.account), text_column);
        e.machine.files.write(check_layout_file_name(e.account), check_layout_bytes(e.layout),
                              Where::WriteCheckLayout);
        e.layout_changed = false;
        if (e.mark(e.account) < 1) {
            e.mark(e.account) = 1;
            e.control_changed = true;
        }
    }
    write_control_if_changed(e, text_column);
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
