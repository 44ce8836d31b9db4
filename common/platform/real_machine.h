#pragma once
#include <functional>
#include <string>

#include "common/platform/machine.h"

namespace tw {

// Runs a program on the real machine: the ncurses terminal, the system
// clock, file system, printer, shell, memory gauge and a launcher that
// finds the companion programs next to the running executable. Without a
// usable terminal one line goes to standard error and the status is 1
// (`program` names the program in it, e.g. "TALLY").
int run_on_real_machine(const std::string& program, const std::function<int(Machine&)>& run);

}  // namespace tw
