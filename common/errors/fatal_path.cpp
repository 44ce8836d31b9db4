#include "common/errors/fatal_path.h"

#include <string>

#include "common/errors/explanation.h"

namespace tw {

namespace {

// A line of the fatal path: whatever the row showed before is blanked, so
// the message never runs into older text.
void print_message_line(Console& console, const std::string& text) {
    const int row = console.screen.row(), col = console.screen.col();
    console.screen.blank(row, col, kCols - col + 1);
    console.print_line(text);
}

}  // namespace

void report_failure(Console& console, const ProgramFailure& failure) {
    if (failure.kind() == FailureKind::WriteProtected) {
        console.new_line();
        console.print("DISK WRITE PROTECTED!    UNPROTECT AND PRESS ANY KEY TO CONTINUE");
        console.wait_key();
        console.new_line();
    }
    console.begin_line();
    print_message_line(console, "ERROR " + std::to_string(failure.number()) + " IN LINE " +
                                    std::to_string(failure.location()));
    // What went wrong and where, so that a damaged file can be found.
    for (const std::string& row : explanation_rows(failure.what(), kCols - 1))
        print_message_line(console, row);
}

void fatal_path(Console& console, const std::function<void()>& save_offer) {
    print_message_line(console, "");
    print_message_line(console, "PROGRAM TERMINATING");
    console.beep();
    console.new_line();
    if (save_offer) save_offer();
    console.closing_screen_tail();
    console.press_any_key();
    throw ProgramEnd{1};
}

}  // namespace tw
