#pragma once
#include <functional>
#include <string>

#include "common/console/ncurses_terminal.h"

namespace tw {

// The one line a program prints on standard error when it has no terminal
// it can use: what it needs, and why the one it has will not do.
std::string terminal_needed_line(const std::string& program, const std::string& reason);

// True when NO_COLOR is set to something (no-color.org): the screen then
// shows no colours.
bool no_color_requested();

// Runs a program's body and returns its exit status; no exception leaves.
// ProgramEnd gives its status; any other failure one line on standard
// error (`program` names the program in it) and status 1.
int run_guarded(const std::string& program, const std::function<int()>& body);

// Runs a program's body on the real terminal and returns its exit status.
// Standard input and output must be a terminal that curses can set up and
// that can place the cursor; otherwise one line goes to standard error
// (`program` names the program in it) and the status is 1, before anything
// is drawn. The terminal is restored before the body's end is reported;
// failures end as for run_guarded.
int run_on_terminal(const std::string& program, const std::function<int(NcursesTerminal&)>& body);

}  // namespace tw
