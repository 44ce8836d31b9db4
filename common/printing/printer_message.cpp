/*
 * Shows what the printer reports at the bottom of the screen, waits for one key, then puts back
 * the cells, cursor position and cursor shape.
 */
#include "common/printing/printer_message.h"

namespace tw {

void show_printer_message(Console& console, Printer& printer) {
    const std::string message = printer.take_message();
    if (message.empty()) return;
    Screen& screen = console.screen;
    // Held by value, so blanking the two rows below cannot alter the saved cells.
    const Page saved = screen.cells();
    const Screen::Position position = screen.position();
    const CursorShape shape = screen.cursor_shape();
    screen.blank(24, 1, 80);
    screen.blank(25, 1, 80);
    screen.put_text(24, 10, message);
    screen.put_text(25, 10, "PRESS ANY KEY TO CONTINUE");
    screen.set_cursor_shape(CursorShape::Hidden);
    console.show();
    console.wait_key();
    screen.cells() = saved;
    screen.set_position(position);
    screen.set_cursor_shape(shape);
    console.show();
}

}  // namespace tw
