#include "common/platform/real_machine.h"

#include "common/console/ncurses_terminal.h"
#include "common/console/terminal_session.h"
#include "common/display/help_text.h"
#include "common/platform/clock.h"
#include "common/platform/memory_gauge.h"
#include "common/platform/printer_setting.h"
#include "common/platform/processes.h"
#include "common/platform/resource_directory.h"
#include "common/platform/system_file_system.h"
#include "common/platform/system_launcher.h"
#include "common/platform/system_shell.h"

// Where EDATA220 is installed, seen from the programs' directory.
#ifndef TALLYWISE_RESOURCES_FROM_BIN
#define TALLYWISE_RESOURCES_FROM_BIN "../share/tallywise"
#endif

namespace tw {

int run_on_real_machine(const std::string& program, const std::function<int(Machine&)>& run) {
    // A printer setting that cannot be read is said before the screen starts.
    SystemClock clock;
    const std::unique_ptr<Printer> printer = printer_from_environment(clock);
    return run_on_terminal(program, [&](NcursesTerminal& terminal) {
        const std::string program_directory = running_program_directory();
        SystemFileSystem files;
        SystemShell shell = SystemShell::from_environment();
        SystemLauncher launcher(program_directory);
        // The companion program gets the terminal as the shell left it,
        // and nothing of this program's screens stays on it; a failed
        // start takes the screen back.
        launcher.before_exec = [&] { terminal.hand_over(); };
        launcher.after_failed_exec = [&] { terminal.resume(); };
        SystemMemoryGauge memory;
        SystemProcesses processes;
        Machine machine{
            terminal,
            clock,
            files,
            *printer,
            shell,
            launcher,
            memory,
            resource_directory(program_directory, kHelpTextFile, TALLYWISE_RESOURCES_FROM_BIN),
            processes};
        return run(machine);
    });
}

}  // namespace tw
