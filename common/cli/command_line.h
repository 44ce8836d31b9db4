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
    // The environment settings the program reads besides those of every
    // program: where printed output goes, and the shell of the special
    // exits.
    bool reads_printer = true;
    bool reads_shell = true;
    // The program's own options (their values follow them), handled by the
    // program after the data directory is entered.
    std::vector<std::string> own_options = {};
};

// The setting that names the data directory, like --data.
inline constexpr const char* kDataDirectorySetting = "TALLYWISE_DATA";

// The arguments after the program name.
std::vector<std::string> program_arguments(int argc, char** argv);

// The options every program knows: --help and --version print to `out`
// and give status 0; any other argument gives a one-line message on `err`
// and status 2. Nothing (the program runs as usual) without arguments, or
// when the first is one of the program's own options.
std::optional<int> handle_standard_options(const std::vector<std::string>& args,
                                           const ProgramDescription& program, std::ostream& out,
                                           std::ostream& err);

// What every program does with its command line before it runs: takes
// `--data DIR` (or `--data=DIR`) out of the arguments, answers --help and
// --version, refuses what it does not know, and then works in the data
// directory: DIR, else the directory the setting TALLYWISE_DATA names,
// else the current directory as it is. The directory entered becomes
// TALLYWISE_DATA (a full path) for the programs started from this one, so
// a companion works in the same directory. A status comes back when the
// program is to end with it (2 for a wrong command line, 1 for a data
// directory that cannot be entered); the arguments left are the program's
// own option and its values.
std::optional<int> handle_command_line(std::vector<std::string>& args,
                                       const ProgramDescription& program, std::ostream& out,
                                       std::ostream& err);

}  // namespace tw
