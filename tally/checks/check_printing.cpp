/*
 * Walks the user through feeding one check and sends it as a print job. print_check only reads
 * t.checks, so the layout, amount, payee and check number must be in place before the call;
 * print_check_command fills them first and skips the call when no_layout is set.
 */
#include "tally/checks/check_printing.h"

#include <string>

#include "common/checks/check_print.h"
#include "common/display/text_attribute.h"
#include "common/printing/printer_message.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr int kLeftMargin = 10;

void show_to_printer(Tally& t) {
    Console& c = t.console;
    const int fg = t.params.foreground;
    c.screen.set_cursor_shape(CursorShape::Hidden);
    c.screen.put_text(25, 10, "TO PRINTER",
                      make_attribute(blinking_foreground(fg), t.params.background));
    c.show();
}

}  // namespace

bool print_check(Tally& t, int day_number) {
    Console& c = t.console;
    const CheckState& k = t.checks;
    c.new_line();
    c.tab(kLeftMargin);
    c.print_line("INSERT CHECK....");
    c.new_line();
    c.print_line(k.layout.alignment_message());
    c.new_line();
    c.tab(kLeftMargin);
    c.print("TURN PRINTER ON AND HIT RETURN WHEN READY  (Q=QUIT)");
    c.single_key();
    // Any key other than Q goes on to print, not just Return.
    if (c.answer == "Q" || c.answer == "q") return false;
    show_to_printer(t);
    const std::string bytes = check_print_bytes(k.layout, k.amount, day_number, k.payee.name,
                                                k.payee.memo, k.check_number);
    const int number = k.check_number;
    // The number also names the job: 1042 gives "check-1042", while 0 gives plain "check".
    print_job(t.machine.printer, number > 0 ? "check-" + std::to_string(number) : "check",
              bytes);
    show_printer_message(c, t.machine.printer);
    return true;
}

}  // namespace tw
