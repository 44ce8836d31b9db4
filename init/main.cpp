// TLY_INIT, the initialization and parameters program.
#include <iostream>

#include "common/cli/command_line.h"
#include "common/console/terminal_session.h"
#include "common/platform/real_machine.h"
#include "init/initializer.h"

namespace {

const tw::ProgramDescription kTlyInit{
    "tly_init",
    "TALLYWISE TLY_INIT Version 2.20",
    "TLY_INIT, the initialization program: creates the data files on a first run,\n"
    "recreates selected files later and edits the program parameters in CONTROL.",
    "",
    /*reads_printer=*/false,
    /*reads_shell=*/false};

}  // namespace

int main(int argc, char** argv) {
    using namespace tw;
    std::vector<std::string> args = program_arguments(argc, argv);
    // The command-line options work without a terminal.
    return run_guarded("tly_init", [&] {
        // The test is whether there is a status at all, not its value: a status of 0 also ends the
        // run here, before the terminal is set up.
        if (auto status = handle_command_line(args, kTlyInit, std::cout, std::cerr)) return *status;
        // A lambda instead of the bare name, because run_tly_init is overloaded for Machine and
        // Initializer.
        return run_on_real_machine("TLY_INIT", [](Machine& m) { return run_tly_init(m); });
    });
}
