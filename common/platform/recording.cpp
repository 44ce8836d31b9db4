/*
 * Lets tests run code that opens a shell or starts a companion program without launching either:
 * the call is recorded first, then a hook or an exception takes over.
 */
#include <algorithm>
#include <cctype>

#include "common/platform/launcher.h"
#include "common/platform/shell.h"

namespace tw {

namespace {
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

int RecordingShell::run_interactive() {
    ++runs_;
    if (during_run) during_run();
    return 0;
}

bool RecordingLauncher::exists(const std::string& program_file) {
    return std::any_of(installed_.begin(), installed_.end(),
                       [&](const std::string& p) { return upper(p) == upper(program_file); });
}

void RecordingLauncher::start(const std::string& program_file) {
    // Recorded before the throw, so started() still lists it once the exception is caught.
    started_.push_back(program_file);
    throw CompanionStarted{program_file};
}

}  // namespace tw
