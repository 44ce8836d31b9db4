// TLY_EDIT, the check-format setup program.
#include "common/console/ncurses_terminal.h"
#include "common/platform/clock.h"
#include "common/platform/memory_gauge.h"
#include "common/platform/system_file_system.h"
#include "common/platform/system_launcher.h"
#include "common/platform/system_printer.h"
#include "common/platform/system_shell.h"
#include "edit/check_editor.h"

int main() {
    using namespace tw;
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
    return run_tly_edit(machine);
}
