/*
 * Shows a fixed list of key assignments in place of the interrupted screen until a key is pressed.
 * Page 0 holds that screen, so it is saved before the clear and restored after the wait, all
 * between handler_entry and handler_exit.
 */
#include "tally/screen/function_key_list.h"

namespace tw {

namespace {

constexpr int kBlockWidth = 52;

}  // namespace

const std::vector<std::string>& function_key_lines() {
    static const std::vector<std::string> lines = {
        "     FUNCTION KEY ASSIGNMENTS",
        " ",
        " ",
        " 1 - DISPLAY ACCOUNTS  1 TO 40",
        " 2 - DISPLAY ACCOUNTS 41 TO 75",
        " 3 - DISPLAY CALENDAR",
        " 4 - DISPLAY FUNCTION KEY LIST",
        " 5 - SPECIAL EXIT MODES",
        " 6 - CHANGE SCREEN COLORS",
        " 7 - TOGGLE OUTPUT - SCREEN, PRINTER, FILE, 123.PRN",
        " 8 - TOGGLE STATUS LINE ON/OFF",
        " 9 - SCROLL WINDOWS DOWN",
        "10 - SCROLL WINDOWS UP",
    };
    return lines;
}

void show_function_key_list(Tally& t) {
    Console& c = t.console;
    const Console::HandlerState state = c.handler_entry();
    c.service.save_page(0);
    c.clear();
    std::string block;
    for (std::string line : function_key_lines()) {
        // The block has no line breaks, so each line must be exactly 52 characters: 13 lines make
        // 676 and fill rows 5 to 17.
        line.resize(kBlockWidth, ' ');
        block += line;
    }
    c.service.write_block(kBlockWidth, block, 5, 26);
    c.screen.put_text(23, 52, "ANY KEY TO RETURN");
    c.locate(23, 70);
    c.wait_key();
    c.service.restore_page(0);
    c.handler_exit(state);
}

}  // namespace tw
