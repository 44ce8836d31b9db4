// TALLY, the accounting program.
#include <cstdio>
#include <iostream>

#include "common/cli/command_line.h"
#include "common/console/terminal_session.h"
#include "common/platform/real_machine.h"
#include "common/platform/system_file_system.h"
#include "tally/journal/journal_export.h"
#include "tally/tally.h"

namespace {

const tw::ProgramDescription kTally{
    "tally", "TALLYWISE TALLY Version 2.20",
    "TALLY, the accounting program: months of accounts and transactions, checks,\n"
    "searches, reconciliation and reports.",
    "  --journal FROM [TO]\n"
    "                     write the months FROM to TO (MM.YY, 09.88 for September\n"
    "                     1988) as a plain-text journal on standard output, for\n"
    "                     ledger or hledger; no file is written and the terminal\n"
    "                     is not used\n",
    /*reads_printer=*/true, /*reads_shell=*/true, /*own_option=*/"--journal"};

}  // namespace

int main(int argc, char** argv) {
    using namespace tw;
    std::vector<std::string> args = program_arguments(argc, argv);
    // The command-line options work without a terminal.
    return run_guarded("tally", [&] {
        if (auto status = handle_command_line(args, kTally, std::cout, std::cerr)) return *status;
        if (!args.empty()) {
            SystemFileSystem files;
            return run_journal_export(files, args, std::cout, std::cerr);
        }
        return run_on_real_machine("TALLY", [](Machine& m) { return run_tally(m); });
    });
}
