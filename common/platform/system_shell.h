#pragma once
#include <string>

#include "common/platform/shell.h"

namespace tw {

// The user's own command shell, started directly (no command line is
// built or parsed) and waited for.
class SystemShell : public Shell {
  public:
    explicit SystemShell(std::string shell_path) : path_(std::move(shell_path)) {}
    // $SHELL, else /bin/sh.
    static SystemShell from_environment();

    // The shell's exit status; 128 + the signal when a signal ended it; 127
    // when it could not be started. Throws ProgramFailure(Other,
    // Where::Shell) when no process can be made.
    int run_interactive() override;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace tw
