#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "common/platform/printer.h"

namespace tw {

// The printer as the user has set it up in TALLYWISE_PRINTER:
//   a path      the output is appended to it (a device such as
//               /dev/usb/lp0, or a file);
//   |command    each job is piped to /bin/sh -c command (lp, lpr, ...);
//   not set     the output is appended to LPT1.PRN in the current directory.
// Nothing is opened until a job prints its first byte; end() closes the
// job (and waits for the command). Failures throw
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

    // What the setting names: the command, or the path.
    bool is_command() const { return command_.has_value(); }
    const std::string& path() const { return path_; }

  private:
    void open();
    void close_job(bool report);

    std::optional<std::string> command_;
    std::string path_;
    int fd_ = -1;
    pid_t child_ = -1;
    int error_file_ = -1;  // the command's error output, for the failure text
};

}  // namespace tw
