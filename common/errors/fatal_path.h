#pragma once
#include <functional>

#include "common/console/console.h"
#include "common/errors/failure.h"

namespace tw {

// Shows what went wrong: for a write-protected disk its message and a key
// first; then "ERROR n IN LINE m".
void report_failure(Console& console, const ProgramFailure& failure);

// The end of the program after a failure: "PROGRAM TERMINATING", then the
// program's save offer (it may be empty; it may throw ProgramFailure when the
// save fails, and the caller reports it and runs the fatal path again), the
// closing tail, "PRESS ANY KEY TO CONTINUE " and ProgramEnd{1}.
[[noreturn]] void fatal_path(Console& console, const std::function<void()>& save_offer);

}  // namespace tw
