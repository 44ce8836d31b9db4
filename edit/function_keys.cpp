/*
 * Supplies what the editor does on F4, F5, F6, F9 and F10. A handler can run while another screen
 * waits for input, so the F4 to F6 handlers work inside a Frame: begin_frame keeps the interrupted
 * state, and restore_frame puts it back. F9 and F10 go straight to the payee window, which draws
 * on the current screen and needs no frame. Once bound, the keys are made live again through the
 * console's after_handler hook.
 */
#include "edit/function_keys.h"

#include <functional>
#include <optional>
#include <string>

#include "common/checks/picture_format.h"
#include "common/files/number_text.h"
#include "edit/edit_keyboard.h"
#include "edit/leaving.h"
#include "edit/payee_window.h"

namespace tw {

namespace {

// The frame around the screens of F4, F5 and F6: the input in progress,
// the screen and the code input's translation are kept and given back.
struct Frame {
    Console::HandlerState input;
    std::function<std::optional<std::string>(std::uint8_t)> translation;
};

// Keeps the input state, translation and page before it changes any of them; the clear must come
// after save_page, or the interrupted screen would be lost.
Frame begin_frame(CheckEditor& e) {
    Console& c = e.console;
    Frame f{c.handler_entry(), c.key_translation};
    // Replies typed here, such as Y or an account number, must not pass through the translation of
    // a code input that was interrupted.
    c.key_translation = nullptr;
    c.service.save_page(0);
    c.color(e.foreground, e.background);
    c.clear();
    c.locate(4, 1);
    return f;
}

void restore_frame(CheckEditor& e, const Frame& f) {
    Console& c = e.console;
    c.service.restore_page(0);
    c.key_translation = f.translation;
    c.handler_exit(f.input);
}

void end_frame(CheckEditor& e, const Frame& f) {
    Console& c = e.console;
    c.screen.blank(23, 1, 79);
    c.locate(23, 52);
    c.screen.set_cursor_shape(CursorShape::Underline);
    c.print("ANY KEY TO RETURN");
    one_key(e);
    restore_frame(e, f);
}

void show_function_key_list(CheckEditor& e) {
    Console& c = e.console;
    const Frame f = begin_frame(e);
    c.locate(9, 25);
    c.print_line("FUNCTION KEY ASSIGNMENTS");
    c.new_line();
    for (const char* line : {" 4 - DISPLAY FUNCTION KEY LIST", " 5 - QUIT WITHOUT SAVING DATA",
                             " 6 - CHANGE ACCOUNT NUMBER - RETAIN CURRENT DATA",
                             " 9 - SCROLL PAYEES DOWN", "10 - SCROLL PAYEES UP"}) {
        c.tab(20);
        c.print_line(line);
    }
    c.new_line();
    end_frame(e, f);
}

void quit_without_saving(CheckEditor& e) {
    Console& c = e.console;
    const Frame f = begin_frame(e);
    c.locate(13, 20);
    c.print("QUIT WITHOUT SAVING DATA  [N]");
    one_key(e);
    const std::string& a = c.answer;
    if (a == "Y" || a == "y") {
        // exit_menu saves nothing and never comes back, so layout changes still in memory are
        // dropped. The restore at the end is reached only when the reply was not Y.
        e.menu_in_use = kMenuMaster;
        restore_frame(e, f);
        c.clear();
        exit_menu(e);
    }
    restore_frame(e, f);
}

void change_account_number(CheckEditor& e) {
    Console& c = e.console;
    const Frame f = begin_frame(e);
    c.new_line();
    text_line(e, "THIS FUNCTION PERMITS YOU TO COPY THE PARAMETERS FROM");
    text_line(e, "ONE ACCOUNT TO ANOTHER.  YOU ARE CURRENTLY WORKING WITH");
    text_line(e, "ACCOUNT NUMBER" + FormatPicture("###", e.account) +
                     ".  THIS FUNCTION DOES NOT LOAD OR SAVE");
    text_line(e, "ANY DATA.  HOWEVER, WHEN YOU EXIT THE PROGRAM IN THE NORMAL");
    text_line(e, "WAY, THE DATA WILL BE SAVED IN THE FILE FOR THE THEN CURRENT");
    text_line(e, "ACCOUNT NUMBER.");
    c.new_line();
    const int row = c.screen.row();
    int number = 0;
    for (;;) {
        c.locate(row, 22);
        c.print("ENTER CHECKING ACCOUNT NUMBER  (61,75)");
        number = number_input(e, 2);
        if (number >= kFirstCheckingAccount && number <= kLastCheckingAccount) break;
        // The prompt fills columns 22 to 59, so the refused reply starts at column 60; only that
        // part is wiped before asking again.
        c.screen.blank(row, 60, 18);
    }
    // Before an account is chosen (account 0) there is no layout to move:
    // the blank new one must overwrite no file, so nothing changes.
    if (e.account != 0) {
        // Entering the current number again leaves the flag as it was. A different number marks
        // the layout as changed, so that save_and_leave writes it to the new account's file.
        if (number != e.account) e.layout_changed = true;
        e.account = number;
        e.layout.account = static_cast<std::int16_t>(number);
    }
    // This brings back the saved page with the old account number on it, so the two writes below
    // must follow it.
    end_frame(e, f);
    // The screens that show the account number show the new one.
    if (e.menu_in_use == kMenuLayoutEditor) c.screen.put_text(1, 76, number_item(number));
    if (e.menu_in_use == kMenuPrinterParameters) c.screen.put_text(5, 56, number_item(number));
}

}  // namespace

void bind_edit_function_keys(CheckEditor& e) {
    FunctionKeys& keys = e.console.fkeys;
    keys.disable_all();
    // The handlers hold a reference to e, so e must outlive these bindings.
    keys.bind(4, [&e] { show_function_key_list(e); });
    keys.bind(5, [&e] { quit_without_saving(e); });
    keys.bind(6, [&e] { change_account_number(e); });
    keys.bind(9, [&e] { scroll_payees_down(e); });
    keys.bind(10, [&e] { scroll_payees_up(e); });
    e.console.after_handler = [&e] { enable_edit_function_keys(e); };
    enable_edit_function_keys(e);
}

void enable_edit_function_keys(CheckEditor& e) {
    FunctionKeys& keys = e.console.fkeys;
    keys.enable_range(4, 6);
    keys.enable_range(9, 10, e.payee_window.shown);
}

}  // namespace tw
