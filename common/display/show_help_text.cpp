/*
 * Fetches a help text, picks its top left corner from the place and writes it as one block; a
 * missing file leads to the fatal path instead.
 */
#include "common/display/show_help_text.h"

#include "common/errors/fatal_path.h"

namespace tw {

void show_help_text(Console& c, HelpTexts& help, int first, int last, HelpPlace place,
                    const std::function<void()>& save_offer, std::uint8_t attr) {
    const auto text = help.records(first, last);
    if (!text) {
        c.locate(12, 1);
        c.print_line(std::string("FILE '") + kHelpTextFile + "' IS MISSING");
        // This call leaves only by throwing, so text holds a value from here on.
        fatal_path(c, save_offer);
    }
    int row = 5, col = 9;
    if (place == HelpPlace::Query) {
        row = 3;
        col = 18;
    } else if (place == HelpPlace::Cursor) {
        row = c.screen.row();
        col = c.screen.col();
    }
    c.service.write_block(70, *text, row, col, attr);
}

}  // namespace tw
