#pragma once
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/printer.h"

namespace tw {

// The printer as the user has set it up in TALLYWISE_PRINTER:
//   a path      the output is appended to it (a device such as
//               /dev/usb/lp0, or a file);
//   |command    each job is piped to /bin/sh -c command (lp, lpr, ...);
//   not set     the output is appended to LPT1.PRN in the current directory.
// Nothing is opened until a job prints its first byte; end() closes the
// job and waits for the command, so that its failure can be told. A wait
// for the command (to take more of the job, or to end) is told through
// on_wait, and answers signals (answer_signals). Failures throw
// ProgramFailure(Other, Where::Printer).
class SystemPrinter : public Printer {
  public:
    static constexpr const char* kVariable = "TALLYWISE_PRINTER";
    static constexpr const char* kDefaultFile = "LPT1.PRN";

    explicit SystemPrinter(std::optional<std::string> setting);
    static SystemPrinter from_environment();
    ~SystemPrinter() override;
    SystemPrinter(const SystemPrinter&) = delete;
    SystemPrinter& operator=(const SystemPrinter&) = delete;
    SystemPrinter(SystemPrinter&& other) noexcept;
    SystemPrinter& operator=(SystemPrinter&&) = delete;

    void begin() override;
    void write(std::string_view bytes) override;
    void end() override;

    // How a wait for the command answers signals: any of `wake` cuts the
    // wait short, and `give_up` (also asked before each wait) tells whether
    // to stop waiting. When it does, the command is left to finish by
    // itself: end() returns at once, and write() hands the command no more
    // of the job (the rest is dropped). The signals of `wake` are blocked
    // only between the question and the wait, so one that comes in between
    // still ends the wait. By default a hang-up or termination noted by the
    // programs' handlers (termination_signals.h) gives the wait up, so that
    // the program acts on it at once.
    struct SignalAnswer {
        std::function<bool()> give_up;
        std::vector<int> wake;
    };
    void answer_signals(SignalAnswer answer) { answer_ = std::move(answer); }
    static SignalAnswer termination_answer();

    // What the setting names: the command, or the path.
    bool is_command() const { return command_.has_value(); }
    const std::string& path() const { return path_; }

  private:
    void open();
    void close_job(bool report);
    // Waits until the descriptor is ready for the events; false when the
    // wait was given up.
    bool wait_until_ready(int fd, short events, const std::string& what);
    // The command is left to finish by itself: the job is closed without
    // waiting for it.
    void leave_command();
    // Reaps the commands left to finish by themselves that have ended.
    void reap_left_commands();

    std::optional<std::string> command_;
    std::string path_;
    int fd_ = -1;
    pid_t child_ = -1;
    int error_file_ = -1;  // the command's error output, for the failure text
    SignalAnswer answer_ = termination_answer();
    std::vector<pid_t> left_;    // commands no longer waited for
    bool job_given_up_ = false;  // the rest of the job is dropped
};

}  // namespace tw
