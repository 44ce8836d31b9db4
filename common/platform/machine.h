#pragma once
#include "common/console/terminal.h"
#include "common/platform/clock.h"
#include "common/platform/file_system.h"
#include "common/platform/launcher.h"
#include "common/platform/memory_gauge.h"
#include "common/platform/printer.h"
#include "common/platform/processes.h"
#include "common/platform/shell.h"

namespace tw {

// Everything outside the program: how the programs reach the terminal, the
// clock, the files, the printer, the shell, the companion programs, the
// memory figure and the processes. main() builds the real ones; tests
// build headless ones.
struct Machine {
    Terminal& terminal;
    Clock& clock;
    FileSystem& files;
    Printer& printer;
    Shell& shell;
    Launcher& launcher;
    MemoryGauge& memory;
    // Where the resource EDATA220 is looked for after the current
    // directory: the programs' own directory, or the resource directory of
    // an installed tree (<prefix>/share/tallywise); empty for none.
    std::string program_directory;
    // Who runs, for the lock on the data directory.
    Processes& processes;
};

// The same machine reaching the files through another file system (a
// program's watch on the files it read).
inline Machine with_files(const Machine& m, FileSystem& files) {
    return Machine{m.terminal,          m.clock,    files, m.printer, m.shell, m.launcher, m.memory,
                   m.program_directory, m.processes};
}

}  // namespace tw
