#include "common/errors/fatal_path.h"

#include <string>

namespace tw {

void report_failure(Console& console, const ProgramFailure& failure) {
    if (failure.kind() == FailureKind::WriteProtected) {
        console.new_line();
        console.print("DISK WRITE PROTECTED!    UNPROTECT AND PRESS ANY KEY TO CONTINUE");
        console.wait_key();
        console.new_line();
    }
    if (console.screen.col() != 1) console.new_line();
    console.print_line("ERROR " + std::to_string(failure.number()) + " IN LINE " +
                       std::to_string(failure.location()));
    // What went wrong and where, so that a damaged file can be found.
    std::string detail = failure.what();
    if (!detail.empty()) console.print_line(detail.substr(0, 79));
}

void fatal_path(Console& console, const std::function<void()>& save_offer) {
    console.new_line();
    console.print_line("PROGRAM TERMINATING");
    console.beep();
    console.new_line();
    if (save_offer) save_offer();
    console.closing_screen_tail();
    console.new_line();
    console.tab(console.message_column);
    console.print("PRESS ANY KEY TO CONTINUE ");
    console.wait_key();
    throw ProgramEnd{1};
}

}  // namespace tw
