/*
 * Records what a program asks of the shell and the launcher, noting each call before the hook runs
 * or the exception leaves.
 */
#include <algorithm>

#include "common/display/upper_case.h"
#include "common/platform/launcher.h"
#include "common/platform/shell.h"

namespace tw {

int RecordingShell::run_interactive() {
    ++runs_;
    if (during_run) during_run();
    return 0;
}

bool RecordingLauncher::exists(const std::string& program_file) {
    return std::any_of(installed_.begin(), installed_.end(),
                       [&](const std::string& p) { return upper_case(p) == upper_case(program_file); });
}

void RecordingLauncher::start(const std::string& program_file) {
    started_.push_back(program_file);
    // Control does not return to the caller; a test catches this to see which program was started.
    throw CompanionStarted{program_file};
}

}  // namespace tw
