// TALLY, the accounting program.
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "common/cli/command_line.h"
#include "common/console/terminal_session.h"
#include "common/platform/pdf_printer.h"
#include "common/platform/printer_setting.h"
#include "common/platform/real_machine.h"
#include "common/platform/system_file_system.h"
#include "common/platform/system_printer.h"
#include "tally/journal/journal_export.h"
#include "tally/preview/print_preview.h"
#include "tally/tally.h"

namespace {

// The names in own_options are the same strings that main compares with args[0]. An option added
// here needs a branch of its own there, or a run that handle_command_line lets through goes on to
// the interactive program.
const tw::ProgramDescription kTally{
    "tally",
    "TALLYWISE TALLY Version 2.20",
    "TALLY, the accounting program: months of accounts and transactions, checks,\n"
    "searches, reconciliation and reports.",
    "  --journal FROM [TO]\n"
    "                     write the months FROM to TO (MM.YY, 09.88 for September\n"
    "                     1988) as a plain-text journal on standard output, for\n"
    "                     ledger or hledger; no file is written and the terminal\n"
    "                     is not used\n"
    "  --print-preview CHECKnn\n"
    "                     print the test check of the layout CHECKnn (61 to 75)\n"
    "                     with the largest amount its format takes and a sample\n"
    "                     payee to a PDF, as TALLYWISE_PRINTER=pdf:DIR or pdf|COMMAND\n"
    "                     says (without it, to a PDF in the data directory),\n"
    "                     on the check stock of the settings; no question is asked\n",
    /*reads_printer=*/true,
    /*reads_shell=*/true,
    /*own_options=*/{"--journal", "--print-preview"}};

// The preview always makes a PDF: the PDF printer of the setting, or one
// writing to the current directory.
std::optional<std::string> preview_printer_setting() {
    // An unset variable and a value that target_of does not accept end the same way, in "pdf:.",
    // so a setting for another kind of printer is passed over here.
    const char* value = std::getenv(tw::SystemPrinter::kVariable);
    if (value && tw::PdfPrinter::target_of(value)) return std::string(value);
    return std::string("pdf:.");
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tw;
    std::vector<std::string> args = program_arguments(argc, argv);
    // The command-line options work without a terminal.
    return run_guarded("tally", [&] {
        // A status ends the run at once with that value; without one the arguments go on to the
        // tests below.
        if (auto status = handle_command_line(args, kTally, std::cout, std::cerr)) return *status;
        // The option counts only as the first argument. The whole of args is handed on, so the
        // export finds the option name at args[0] and its months after it.
        if (!args.empty() && args[0] == "--journal") {
            SystemFileSystem files;
            return run_journal_export(files, args, std::cout, std::cerr);
        }
        if (!args.empty() && args[0] == "--print-preview") {
            SystemFileSystem files;
            SystemClock clock;
            // The clock is declared before the printer made with it, so it is destroyed after the
            // printer.
            const auto printer = printer_from_setting(preview_printer_setting(), clock);
            return run_print_preview(files, clock, *printer, args, std::cout, std::cerr);
        }
        // Reached only when neither option was given first; run_tally works on the Machine that is
        // handed to the callback.
        return run_on_real_machine("TALLY", [](Machine& m) { return run_tally(m); });
    });
}
