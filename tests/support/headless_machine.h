#pragma once
#include <string>

#include "common/console/headless_terminal.h"
#include "common/files/program_parameters.h"
#include "common/platform/clock.h"
#include "common/platform/launcher.h"
#include "common/platform/machine.h"
#include "common/platform/memory_file_system.h"
#include "common/platform/memory_gauge.h"
#include "common/platform/printer.h"
#include "common/platform/shell.h"

namespace tw {
struct Tally;
}

namespace tw::test {

// A whole machine for driving a program with keys: headless terminal,
// in-memory files, a fixed clock, a recording printer, shell and launcher.
struct HeadlessMachine {
    HeadlessMachine();

    HeadlessTerminal terminal;
    FixedClock clock;
    MemoryFileSystem files;
    RecordingPrinter printer;
    RecordingShell shell;
    RecordingLauncher launcher;
    FixedMemoryGauge memory{345678};
    FixedProcesses processes;
    Machine machine{terminal,         clock,    files, printer, shell, launcher, memory,
                    "/opt/tallywise", processes};

    // Puts the real EDATA220 of the source tree into the current directory.
    void install_help_texts();
    // Puts a CONTROL with the parameters given, and empty PAYEES and
    // SRHCODES lists unless there are lists already.
    void install_control(const ProgramParameters& p);
};

// ProgramParameters as TLY_INIT would create them for September 1988.
ProgramParameters default_parameters();

// How a scripted run ended.
struct RunResult {
    enum class End { Exited, WaitingForKey, StartedCompanion } end = End::Exited;
    int exit_code = 0;
    std::string companion;
};

// Runs TALLY on the machine until it ends or waits for a key after the script.
RunResult run_tally_headless(HeadlessMachine& m);

// Runs TALLY's start-up and main menu on a state the test holds (and may
// look into afterwards) until the keys run out or the program ends.
// Failures are not trapped, so a test sees them as exceptions.
void drive_tally(Tally& t);

// The source tree's copy of a resource file.
std::string source_file(const std::string& relative_path);

}  // namespace tw::test
