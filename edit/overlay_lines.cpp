/*
 * Shows and changes the settings for printing check overlay lines, and sends the overlay to the
 * printer as one job. overlay_lines redraws the menu before each selection, so a change made in
 * e.overlay shows at once. overlay_bytes builds the job from the settings alone, without touching
 * console or printer. Nothing here sets layout_changed or control_changed.
 */
#include "edit/overlay_lines.h"

#include "common/checks/check_layout.h"
#include "common/checks/picture_format.h"
#include "common/files/number_text.h"
#include "common/printing/printer_message.h"
#include "edit/edit_keyboard.h"
#include "edit/printer_parameters.h"

namespace tw {

namespace {

constexpr const char* kLineEnd = "\r\n";

void item(CheckEditor& e, const std::string& label, const std::string& value) {
    Console& c = e.console;
    c.tab(22);
    c.print(label);
    if (!value.empty()) {
        c.tab(42);
        c.print(value);
    }
    c.new_line();
}

void show_overlay_menu(CheckEditor& e) {
    Console& c = e.console;
    const OverlaySettings& o = e.overlay;
    c.clear();
    c.locate(4, 1);
    c.new_line();
    c.tab(12);
    c.print_line("PRINTER PARAMETERS FOR PRINTING CHECK OVERLAY LINES");
    c.new_line();
    item(e, "1 - SETUP CODES", code_numbers(o.setup_codes));
    item(e, "2 - RESET CODES", code_numbers(o.reset_codes));
    c.tab(22);
    c.print("3 - NUMBER OF LINES IN CHECK HEIGHT  ");
    if (o.height > 0) c.print(FormatPicture("####", o.height));
    c.new_line();
    item(e, "4 - PRINT OVERLAY LINES", "");
    c.new_line();
}

// A reply outside 0 to kMaxCheckHeight is asked again without a message; row 13 is blanked first
// so that the refused reply is gone. A height of 0 is accepted, and print_overlay then refuses to
// print.
void enter_overlay_height(CheckEditor& e) {
    Console& c = e.console;
    for (;;) {
        c.screen.blank(13, 1, 79);
        c.locate(13, 12);
        c.print("ENTER THE NUMBER OF THESE LINES ON THE CHECK  (110 MAX)");
        const int height = number_input(e, 3);
        if (height >= 0 && height <= kMaxCheckHeight) {
            e.overlay.height = height;
            return;
        }
    }
}

void print_overlay(CheckEditor& e) {
    Console& c = e.console;
    if (e.overlay.height <= 0) {
        text_line(e, "YOU MUST SPECIFY THE NUMBER OF LINES THAT YOU WANT PRINTED");
        text_line(e, "FOR THE OVERLAY.  USE ITEM 3 IN THIS MENU.");
        c.beep();
        c.new_line();
        c.new_line();
        c.new_line();
        c.tab(35);
        c.print("PRESS ANY KEY TO CONTINUE");
        one_key(e);
        return;
    }
    print_job(e.machine.printer, "overlay", overlay_bytes(e.overlay));
    show_printer_message(c, e.machine.printer);
}

}  // namespace

std::string overlay_bytes(const OverlaySettings& overlay) {
    std::string out;
    // Each code goes out as one raw byte, so 27 becomes the ESC character and not the digits 2 and
    // 7.
    for (std::int16_t code : overlay.setup_codes)
        out += static_cast<char>(static_cast<std::uint8_t>(code));
    out += kLineEnd;
    out += number_item(overlay.height) + kLineEnd;
    for (int i = 1; i <= overlay.height; ++i)
        out += std::string(static_cast<std::size_t>((2 * i) % 41 + 30), '_') + number_item(i) +
               kLineEnd;
    // No line end is added after these, so the job ends with the last reset code.
    for (std::int16_t code : overlay.reset_codes)
        out += static_cast<char>(static_cast<std::uint8_t>(code));
    return out;
}

void overlay_lines(CheckEditor& e) {
    for (;;) {
        show_overlay_menu(e);
        const int selection = select_to_change(e, 22, 4);
        if (selection == 0) return;
        switch (selection) {
            case 1:
                enter_printer_codes(e, e.overlay.setup_codes, true, 22);
                break;
            case 2:
                enter_printer_codes(e, e.overlay.reset_codes, false, 22);
                break;
            case 3:
                enter_overlay_height(e);
                break;
            default:
                print_overlay(e);
                break;
        }
    }
}

}  // namespace tw
