/*
 * Wraps a program's body so that each way out becomes an exit status. run_on_terminal runs inside
 * run_guarded: it checks the standard streams, builds the terminal, then calls the body with it.
 * The terminal is local to the inner function, so it is destroyed before run_guarded's handlers
 * print.
 */
#include "common/console/terminal_session.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "common/errors/failure.h"

namespace tw {

namespace {

void print_error_line(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

}  // namespace

bool no_color_requested() {
    const char* setting = std::getenv("NO_COLOR");
    // A NO_COLOR that is set but empty counts as not set.
    return setting != nullptr && *setting != '\0';
}

std::string terminal_needed_line(const std::string& program, const std::string& reason) {
    return program + " needs a terminal of at least 80 x 25: " + reason;
}

int run_guarded(const std::string& program, const std::function<int()>& body) {
    try {
        return body();
    } catch (const ProgramEnd& end) {
        // A ProgramEnd carries its own status, so no error line is printed.
        return end.exit_code;
    } catch (const std::exception& e) {
        // Whatever the body set up (the terminal above all) is given back
        // by now: the line stays readable.
        print_error_line(program + ": " + e.what());
        return 1;
    } catch (...) {
        print_error_line(program + ": an unknown failure ended the program");
        return 1;
    }
}

int run_on_terminal(const std::string& program, const std::function<int(NcursesTerminal&)>& body) {
    return run_guarded(program, [&] {
        if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
            print_error_line(
                terminal_needed_line(program, "its standard input and output are not a terminal"));
            return 1;
        }
        // The optional lets the terminal outlive the try block: only setup errors get the "needs a
        // terminal" line, while exceptions from the body go on to run_guarded.
        std::optional<NcursesTerminal> terminal;
        try {
            NcursesTerminal::Options options;
            options.no_color = no_color_requested();
            terminal.emplace(options);
        } catch (const std::runtime_error& e) {
            print_error_line(terminal_needed_line(program, e.what()));
            return 1;
        }
        return body(*terminal);
    });
}

}  // namespace tw
