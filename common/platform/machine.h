#pragma once
#include "common/console/terminal.h"
#include "common/platform/clock.h"
#include "common/platform/file_system.h"
#include "common/platform/launcher.h"
#include "common/platform/memory_gauge.h"
#include "common/platform/printer.h"
#include "common/platform/shell.h"

namespace tw {

// Everything outside the program: how the programs reach the terminal, the
// clock, the files, the printer, the shell, the companion programs and the
// memory figure. main() builds the real ones; tests build headless ones.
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
};

}  // namespace tw
