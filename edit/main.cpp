// TLY_EDIT, the check-format setup program.
#include <iostream>

#include "common/cli/command_line.h"
#include "common/console/terminal_session.h"
#include "common/platform/real_machine.h"
#include "edit/check_editor.h"

namespace {

const tw::ProgramDescription kTlyEdit{
    "tly_edit",
    "TALLYWISE TLY_EDIT Version 2.20",
    "TLY_EDIT, the check-format setup program: the layout of the printed check for\n"
    "each checking account, and the test check.",
    "",
    /*reads_printer=*/true,
    /*reads_shell=*/false};

}  // namespace

int main(int argc, char** argv) {
    using namespace tw;
    std::vector<std::string> args = program_arguments(argc, argv);
    // The command-line options work without a terminal.
    return run_guarded("tly_edit", [&] {
        // An option dealt with here yields a status, which is returned as the result without
        // starting the editor; an empty optional lets the run go on to run_tly_edit. Both steps
        // stay inside run_guarded, so option handling is covered by it too.
        if (auto status = handle_command_line(args, kTlyEdit, std::cout, std::cerr)) return *status;
        return run_on_real_machine("TLY_EDIT", run_tly_edit);
    });
}
