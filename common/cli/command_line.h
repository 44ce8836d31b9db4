#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tw {

// What a program says of itself on its command line.
struct ProgramDescription {
    const char* name;     // the command name: "tally", "tly_edit", "tly_init"
    const char* version;  // the version text: "TALLYWISE TALLY Version 2.20"
    const char* purpose;  // one line: what the program is for
    // Extra lines of --help (the program's own options), may be empty.
    const char* options = "";
    // The environment settings the program reads: where printed output
    // goes, and the shell of the special exits.
    bool reads_printer = true;
    bool reads_shell = true;
};

// The arguments after the program name.
std::vector<std::string> program_arguments(int argc, char** argv);

// The options every program knows: --help and --version print to `out`
// and give status 0; any other argument gives a one-line message on `err`
// and status 2. Nothing (the program runs as usual) without arguments.
std::optional<int> handle_standard_options(const std::vector<std::string>& args,
                                           const ProgramDescription& program, std::ostream& out,
                                           std::ostream& err);

}  // namespace tw
