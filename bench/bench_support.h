#pragma once
// What the benchmarks on the host's files share.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/console/headless_terminal.h"
#include "common/platform/clock.h"
#include "common/platform/memory_gauge.h"
#include "common/platform/processes.h"
#include "common/platform/system_file_system.h"
#include "tally/tally.h"

namespace tw::bench {

// A fresh directory under /tmp, the current directory while it stands;
// removed with its files afterwards.
struct ScratchDirectory {
    std::string path, old;
    ScratchDirectory() {
        char name[] = "/tmp/tallywise-bench-XXXXXX";
        path = mkdtemp(name);
        old = std::filesystem::current_path().string();
        if (chdir(path.c_str()) != 0) path.clear();
    }
    ~ScratchDirectory() {
        if (chdir(old.c_str()) == 0) std::filesystem::remove_all(path);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
};

// TALLY's state on a headless terminal and the host's files.
struct TallyOnHostFiles {
    HeadlessTerminal terminal;
    FixedClock clock;
    SystemFileSystem files;
    RecordingPrinter printer;
    RecordingShell shell;
    RecordingLauncher launcher;
    FixedMemoryGauge memory{345678};
    FixedProcesses processes;
    Machine machine{terminal, clock, files, printer, shell, launcher, memory, "", processes};
    Tally t{machine};
};

}  // namespace tw::bench
