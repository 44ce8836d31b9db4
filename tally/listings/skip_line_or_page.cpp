#include "tally/listings/skip_line_or_page.h"

#include <algorithm>

#include "tally/output/directed_output.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr const char* kFormFeed = "\f";

// Lines that neither start a printer page nor count on it.
constexpr LineEnd kUncounted{.printer_lines = 0, .page_check = false, .may_pause = false};

// The printer or ACTLIST selected; otherwise the refusal is shown. F7 can
// change the selection while Y asks its questions, so it is tested again
// before anything is written.
bool printer_or_file_selected(Tally& t) {
    if (t.output_direction == 'P' || t.output_direction == 'F') return true;
    Console& c = t.console;
    c.new_line();
    c.tab(c.message_column);
    c.print_line("PRINTER OR FILE MUST BE SELECTED FOR OUTPUT");
    return false;
}

}  // namespace

void skip_line_or_page(Tally& t) {
    Console& c = t.console;
    if (!printer_or_file_selected(t)) return;
    c.tab(c.message_column);
    c.print("ENTER  L  TO SKIP A LINE or  P  TO SKIP A PAGE  [P]");
    c.single_key();
    const std::string choice = c.answer;
    if (choice.empty() || choice == "P" || choice == "p") {
        if (!printer_or_file_selected(t)) return;
        open_output(t);
        output_line(t, kFormFeed, kUncounted);
        release_destination(t);
    } else if (choice == "L" || choice == "l") {
        c.new_line();
        c.tab(c.message_column);
        c.print("SKIP HOW MANY LINES  [1]");
        c.integer_input();
        const int lines = std::max<int>(c.int_value, 1);
        if (!printer_or_file_selected(t)) return;
        open_output(t);
        for (int i = 0; i < lines; ++i) output_line(t, "", kUncounted);
        release_destination(t);
    }
}

}  // namespace tw
