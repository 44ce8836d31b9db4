#pragma once
#include <functional>
#include <string>

#include "common/platform/launcher.h"

namespace tw {

// The directory of the running executable (from /proc/self/exe); empty
// when it cannot be told.
std::string running_program_directory();

// Starts the companion programs, which sit beside the running one: the
// program file "TLY_EDIT.EXE" is the executable tly_edit in that
// directory (the base name in lower case, without the extension).
class SystemLauncher : public Launcher {
  public:
    explicit SystemLauncher(std::string program_directory)
        : directory_(std::move(program_directory)) {}

    // True when the program is there as an executable file.
    bool exists(const std::string& program_file) override;
    // Calls before_exec (the program hands the terminal back there), then
    // replaces the running program with the companion, started with no
    // arguments. When that fails (the file vanished, no permission) it
    // calls after_failed_exec and returns: the caller goes on as for a
    // missing program file, and must take the terminal back (the callback
    // is the place for that).
    void start(const std::string& program_file) override;

    // The host path of a program file.
    std::string executable_path(const std::string& program_file) const;

    std::function<void()> before_exec;
    std::function<void()> after_failed_exec;

  private:
    std::string directory_;
};

}  // namespace tw
