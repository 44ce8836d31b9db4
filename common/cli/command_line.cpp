#include "common/cli/command_line.h"

namespace tw {

std::vector<std::string> program_arguments(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return args;
}

namespace {

void print_help(const ProgramDescription& p, std::ostream& out) {
    out << "Usage: " << p.name << " [OPTION]\n"
        << p.purpose << "\n"
        << "\n"
        << "TALLYWISE is a checkbook and household accounting system of three programs:\n"
        << "tally (the accounting program), tly_edit (check layouts) and tly_init (the\n"
        << "data files and the program parameters). Each runs in the current directory,\n"
        << "which holds CONTROL, the list files and, unless CONTROL names a data\n"
        << "directory, the monthly files. The programs start one another from their\n"
        << "menus; each looks for the others next to its own executable, where the text\n"
        << "resource EDATA220 also lives (or in the current directory).\n"
        << "\n"
        << "Settings:\n";
    if (p.reads_printer)
        out << "  TALLYWISE_PRINTER  where printed output goes: a device or file path, or\n"
            << "                     |command to pipe each print job to a command; without\n"
            << "                     it, output is appended to LPT1.PRN in the current directory.\n"
            << "                     pdf:DIR makes each job a PDF file in DIR, pdf|command\n"
            << "                     pipes each job's PDF to a command (pdf|lp)\n"
            << "  TALLYWISE_PAPER    the PDF's paper: letter (the default) or a4\n"
            << "  TALLYWISE_CHECK_POSITION\n"
            << "                     where a check stands on the PDF's page: page (a page of\n"
            << "                     its own, the default), or top, middle or bottom of a\n"
            << "                     three-check sheet\n"
            << "  TALLYWISE_PRINT_OFFSET\n"
            << "                     RIGHT,DOWN: moves everything on the PDF's pages, in\n"
            << "                     inches or millimetres (0.1in,-2mm)\n";
    if (p.reads_shell)
        out << "  SHELL              the shell of the special exits (F5); /bin/sh when unset\n";
    if (!p.reads_printer && !p.reads_shell)
        out << "  none: everything " << p.name << " uses is in CONTROL\n";
    out << "\n"
        << "Options:\n"
        << "  --help             this text\n"
        << "  --version          the version\n"
        << p.options;
}

}  // namespace

std::optional<int> handle_standard_options(const std::vector<std::string>& args,
                                           const ProgramDescription& program, std::ostream& out,
                                           std::ostream& err) {
    if (args.empty()) return std::nullopt;
    if (args.size() == 1 && args[0] == "--help") {
        print_help(program, out);
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        out << program.version << "\n";
        return 0;
    }
    const std::string& first = args[0];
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

}  // namespace tw
