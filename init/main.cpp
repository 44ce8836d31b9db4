// TLY_INIT, the initialization and parameters program.
#include <iostream>

#include "common/cli/command_line.h"
#include "common/console/ncurses_terminal.h"
#include "common/platform/clock.h"
#include "common/platform/memory_gauge.h"
#include "common/platform/system_file_system.h"
#include "common/platform/system_launcher.h"
#include "common/platform/system_printer.h"
#include "common/platform/system_shell.h"
#include "init/initializer.h"

namespace {

const tw::ProgramDescription kTlyInit{
    "tly_init", "TALLYWISE TLY_INIT Version 2.20",
    "TLY_INIT, the initialization program: creates the data files on a first run,\n"
    "recreates selected files later and edits the program parameters in CONTROL."};

}  // namespace

int main(int argc, char** argv) {
    using namespace tw;
    const std::vector<std::string> args = program_arguments(argc, argv);
    if (auto status = handle_standard_options(args, kTlyInit, std::cout, std::cerr)) return *status;
    const std::string program_directory = running_program_directory();
    NcursesTerminal terminal;
    SystemClock clock;
    SystemFileSystem files;
    SystemPrinter printer = SystemPrinter::from_environment();
    SystemShell shell = SystemShell::from_environment();
    SystemLauncher launcher(program_directory);
    launcher.before_exec = [&] { terminal.suspend(); };
    launcher.after_failed_exec = [&] { terminal.resume(); };
    SystemMemoryGauge memory;
    Machine machine{terminal, clock, files, printer, shell, launcher, memory, program_directory};
    return run_tly_init(machine);
}
