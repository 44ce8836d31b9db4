/*
 * Sets the console up for this program and wraps its input calls for the menus. Each wrapper
 * returns the console's integer value and leaves the typed text in the console's answer, which
 * callers test for empty to tell Enter alone from a number.
 */
#include "edit/edit_keyboard.h"

#include <optional>
#include <string>
#include <string_view>

namespace tw {

void use_edit_keyboard(CheckEditor& e) {
    Console& c = e.console;
    c.only_function_keys = true;
    c.query_mode = false;
    c.no_newline_mode = 0;
    c.list_window_state = 0;
    c.cursor_scan_line = 7;
    c.version_text = kEditVersion;
    c.answer_hook = [&c] {
        if (c.answer != "^!") return false;
        c.tab(35);
        c.print(std::string("VERSION ") + kEditVersion);
        // A blank is not empty, so prompts that quit on an empty answer do not quit here.
        c.answer = " ";
        return false;
    };
}

int one_key(CheckEditor& e) {
    e.console.single_key();
    return e.console.int_value;
}

int select_to_change(CheckEditor& e, int column, int last) {
    Console& c = e.console;
    static constexpr std::string_view kPrompt = "SELECT TO CHANGE  [QUIT]";
    const int row = c.screen.row();
    for (;;) {
        c.locate(row, column);
        c.print(std::string(kPrompt));
        const int item = one_key(e);
        if (c.answer.empty()) return 0;
        if (item >= 1 && item <= last) return item;
        // The prompt is 24 characters long, so at column 12 the wiping starts at 36.
        c.screen.blank(row, column + static_cast<int>(kPrompt.size()), 8);
    }
}

int number_input(CheckEditor& e, int max_chars) {
    e.console.max_length = max_chars;
    e.console.integer_input();
    return e.console.int_value;
}

int code_input(CheckEditor& e) {
    Console& c = e.console;
    // The destructor removes the translation even when the input throws, so later prompts get
    // plain keys.
    struct Translation {
        Console& c;
        ~Translation() { c.key_translation = nullptr; }
    } guard{c};
    c.key_translation = [](std::uint8_t key) -> std::optional<std::string> {
        // "A" becomes "65"; digits and other lower codes except Escape pass unchanged.
        if (key == kEscape || key > '9') return std::to_string(key);
        return std::nullopt;
    };
    c.max_length = 0;
    c.integer_input();
    return c.int_value;
}

}  // namespace tw
