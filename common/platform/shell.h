#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tw {

// An interactive command shell that the user works in until leaving it.
class Shell {
  public:
    virtual ~Shell() = default;
    // Runs the shell and waits for it; the caller has handed over the
    // terminal. Returns the shell's exit status.
    virtual int run_interactive() = 0;
};

// A shell for tests: counts its runs.
class RecordingShell : public Shell {
  public:
    int run_interactive() override;
    int runs() const { return runs_; }
    // Called during the run (a test can change directory here, as a user
    // would in the shell).
    std::function<void()> during_run;

  private:
    int runs_ = 0;
};

}  // namespace tw
