/*
 * Turns a command line into either an exit status or leave to run on. The --data option is pulled
 * out of the argument vector first, what remains is answered or refused, and the working directory
 * is changed last, so --help works even when the data directory cannot be entered, and a refused
 * command line leaves directory and environment untouched. Through all stages an empty optional
 * means "go on" and a number is the status to end with. The vector is edited in place, so the
 * caller afterwards sees it without --data.
 */
#include "common/cli/command_line.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tw {

// Copies the arguments into strings, starting at 1 to skip the program name; with argc 0 or 1 the
// result is empty.
std::vector<std::string> program_arguments(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return args;
}

namespace {

// One line per setting: the settings table of --help (and of the manual
// pages, which a test holds to it).
// A name too long for its column stands on a line of its own; the lines of
// the text after the first are indented to the column.
void print_setting(std::ostream& out, const char* name, const char* text) {
    constexpr std::size_t kColumn = 21;
    const std::string indent(kColumn, ' ');
    std::string line = std::string("  ") + name;
    // At least two blanks must stand between name and text: "  TALLYWISE_PRINTER" is 19 long and
    // gets 2, while "  TALLYWISE_CHECK_POSITION" is 26 and goes on its own line. The test also
    // keeps the unsigned subtraction below from wrapping round.
    if (line.size() >= kColumn - 1)
        out << line << "\n" << indent;
    else
        out << line << std::string(kColumn - line.size(), ' ');
    for (const char* c = text; *c != '\0'; ++c) {
        out << *c;
        if (*c == '\n') out << indent;
    }
    // The last line end is added here, so a text must not end in "\n" itself, or a line of bare
    // indent would follow it.
    out << "\n";
}

// The program's own option lines go out last and unchanged, so they must bring their own indent
// and line ends.
void print_help(const ProgramDescription& p, std::ostream& out) {
    out << "Usage: " << p.name << " [--data DIR] [OPTION]\n"
        << p.purpose << "\n"
        << "\n"
        << "TALLYWISE is a checkbook and household accounting system of three programs:\n"
        << "tally (the accounting program), tly_edit (check layouts) and tly_init (the\n"
        << "data files and the program parameters). Each runs in the data directory (the\n"
        << "current directory, unless --data or TALLYWISE_DATA names another), which\n"
        << "holds CONTROL, the list files and, unless CONTROL names a data path, the\n"
        << "monthly files. The programs start one another from their menus, in the same\n"
        << "data directory; each looks for the others next to its own executable.\n"
        << "\n"
        << "Settings:\n";
    print_setting(out, kDataDirectorySetting,
                  "the data directory, as --data DIR (the option comes first)");
    if (p.reads_printer)
        print_setting(out, "TALLYWISE_PRINTER",
                      "where printed output goes: a device or file path, or\n"
                      "|command to pipe each print job to a command; without\n"
                      "it, output is appended to LPT1.PRN in the data directory.\n"
                      "pdf:DIR makes each job a PDF file in DIR, pdf|command\n"
                      "pipes each job's PDF to a command (pdf|lp)");
    if (p.reads_printer) {
        print_setting(out, "TALLYWISE_PAPER", "the PDF's paper: letter (the default) or a4");
        print_setting(out, "TALLYWISE_CHECK_POSITION",
                      "where a check stands on the PDF's page: page (a page of\n"
                      "its own, the default), or top, middle or bottom of a\n"
                      "three-check sheet");
        print_setting(out, "TALLYWISE_PRINT_OFFSET",
                      "RIGHT,DOWN: moves everything on the PDF's pages, in\n"
                      "inches or millimetres (0.1in,-2mm)");
    }
    if (p.reads_shell)
        print_setting(out, "SHELL", "the shell of the special exits (F5); /bin/sh when unset");
    print_setting(out, "NO_COLOR", "set and not empty: no colours, as on a monochrome screen");
    out << "\n"
        << "Options:\n"
        << "  --data DIR         work in the directory DIR, as if started there\n"
        << "  --help             this text\n"
        << "  --version          the version\n"
        << p.options;
}

// Compares the whole argument, so an own option written with "=value" attached does not match.
bool is_own_option(const std::string& arg, const ProgramDescription& p) {
    return std::find(p.own_options.begin(), p.own_options.end(), arg) != p.own_options.end();
}

// missing_value covers both a --data with nothing after it and an empty directory name.
struct DataOption {
    std::optional<std::string> directory;
    bool missing_value = false;
};

// Looks through the whole vector, not just its front, and the last directory given wins: "--data
// /a x --data=/b" leaves "x" and gives "/b". The word after --data is taken whatever it looks
// like, even with a leading dash.
DataOption take_data_option(std::vector<std::string>& args) {
    DataOption data;
    for (std::size_t i = 0; i < args.size();) {
        if (args[i] == "--data") {
            if (i + 1 >= args.size()) {
                data.missing_value = true;
                args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
                // The index stays put after an erase because the next argument has moved into its
                // place; only the last branch steps on.
                continue;
            }
            data.directory = args[i + 1];
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                       args.begin() + static_cast<std::ptrdiff_t>(i + 2));
        } else if (args[i].rfind("--data=", 0) == 0) {
            // 7 is the length of "--data="; with nothing after it the directory is empty and is
            // caught after the loop.
            data.directory = args[i].substr(7);
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    if (data.directory && data.directory->empty()) data.missing_value = true;
    return data;
}

// The option wins over the environment setting, and the setting is read only without an option.
std::optional<int> enter_data_directory(const std::optional<std::string>& option,
                                        const char* program, std::ostream& err) {
    std::string dir;
    if (option) {
        dir = *option;
    } else if (const char* setting = std::getenv(kDataDirectorySetting)) {
        dir = setting;
    }
    // An empty setting counts as none: the program stays where it is and the environment is not
    // changed.
    if (dir.empty()) return std::nullopt;
    if (chdir(dir.c_str()) != 0) {
        err << program << ": cannot work in the data directory '" << dir
            << "': " << std::strerror(errno) << "\n";
        return 1;
    }
    std::error_code failed;
    // The path is read back after the change so that a relative name becomes a full one. A program
    // started from here that resolved "books" again would look for books/books. The error_code
    // form reports failure without throwing, and the setting is then left alone.
    const std::string full = std::filesystem::current_path(failed).string();
    if (!failed) setenv(kDataDirectorySetting, full.c_str(), 1);
    return std::nullopt;
}

}  // namespace

std::optional<int> handle_standard_options(const std::vector<std::string>& args,
                                           const ProgramDescription& program, std::ostream& out,
                                           std::ostream& err) {
    // An own option in first place lets everything after it through unchecked; judging its values
    // is left to the program.
    if (args.empty() || is_own_option(args[0], program)) return std::nullopt;
    if (args.size() == 1 && args[0] == "--help") {
        print_help(program, out);
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        out << program.version << "\n";
        return 0;
    }
    const std::string& first = args[0];
    // Reached only when more arguments follow, since either option standing alone has returned
    // above.
    if (first == "--help" || first == "--version")
        err << program.name << ": " << first << " takes no arguments (try " << program.name
            << " --help)\n";
    else if (!first.empty() && first[0] == '-')
        err << program.name << ": unknown option '" << first << "' (try " << program.name
            << " --help)\n";
    else
        err << program.name << ": unexpected argument '" << first << "' (try " << program.name
            << " --help)\n";
    return 2;
}

std::optional<int> handle_command_line(std::vector<std::string>& args,
                                       const ProgramDescription& program, std::ostream& out,
                                       std::ostream& err) {
    // Must come before the standard options, which would refuse --data as unknown.
    const DataOption data = take_data_option(args);
    if (data.missing_value) {
        err << program.name << ": --data needs a directory (try " << program.name << " --help)\n";
        return 2;
    }
    // Tests whether there is a status, not its value: the 0 of --help ends the program just as a 2
    // does.
    if (auto status = handle_standard_options(args, program, out, err)) return status;
    return enter_data_directory(data.directory, program.name, err);
}

}  // namespace tw
