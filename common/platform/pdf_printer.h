#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/clock.h"
#include "common/platform/printer.h"
#include "common/printing/check_stock.h"

namespace tw {

// The printer of TALLYWISE_PRINTER=pdf:DIR and pdf|COMMAND: it prints each
// job's stream as a character printer would (common/printing) on pages of
// the check stock's paper and makes a PDF file of them, with the creation
// date from the clock. pdf:DIR writes each job to its own file in DIR
// (created when missing; pdf: alone is the current directory), named
//   YYYYMMDD-HHMMSS-NNN-KIND.pdf
// by the clock's date and time, a sequence number that starts at 001
// within each second and never repeats one that DIR already holds, and the
// job's kind when it was named. The file appears whole (written beside its
// name, then linked into place, never over another). pdf|COMMAND pipes
// each job's PDF to the command, as |COMMAND does with the raw stream.
// Checks, test checks and overlay lines stand where the check stock's
// position puts a check; overlay lines get an alignment grid. Failures
// throw ProgramFailure(Other, Where::Printer).
class PdfPrinter : public Printer {
  public:
    struct Target {
        std::string directory;               // pdf:DIR
        std::optional<std::string> command;  // pdf|COMMAND
    };
    // The target of a TALLYWISE_PRINTER text that names the PDF printer.
    static std::optional<Target> target_of(std::string_view setting);

    PdfPrinter(Target target, CheckStock stock, Clock& clock);

    void begin() override;
    void write(std::string_view bytes) override;
    void end() override;
    void name_job(std::string_view kind) override;
    std::string take_message() override;

    // The file written by the last job (pdf:DIR), empty before.
    const std::string& last_file() const { return last_file_; }

  private:
    std::string file_stem() const;
    void write_file(const std::string& pdf, const std::string& stem);

    Target target_;
    CheckStock stock_;
    Clock& clock_;
    std::string job_;
    std::string kind_;
    std::string last_file_;
    std::string message_;
    std::vector<std::string> reported_codes_;
};

}  // namespace tw
