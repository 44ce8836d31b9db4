#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace tw {

// Thrown by a test launcher in place of replacing the program.
struct CompanionStarted {
    std::string program;
};

// Starts a companion program in place of the running one. Program files are
// named as the programs name them ("TLY_EDIT.EXE", "TALLY.EXE"); the real
// launcher looks for the executable (tly_edit, tally, ...) next to the
// running program.
class Launcher {
  public:
    virtual ~Launcher() = default;
    virtual bool exists(const std::string& program_file) = 0;
    // Does not return when it succeeds.
    virtual void start(const std::string& program_file) = 0;
};

// A launcher for tests: a set of installed programs; start throws
// CompanionStarted.
class RecordingLauncher : public Launcher {
  public:
    explicit RecordingLauncher(std::vector<std::string> installed = {})
        : installed_(std::move(installed)) {}
    bool exists(const std::string& program_file) override;
    void start(const std::string& program_file) override;
    void install(const std::string& program_file) { installed_.push_back(program_file); }
    const std::vector<std::string>& started() const { return started_; }

  private:
    std::vector<std::string> installed_;
    std::vector<std::string> started_;
};

}  // namespace tw
