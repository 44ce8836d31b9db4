#pragma once
#include <csignal>

namespace tw {

// Hang-up (SIGHUP: the terminal window closed), termination (SIGTERM) and
// the interrupt and quit signals sent with kill (SIGINT, SIGQUIT; Ctrl-C
// and Ctrl-\ are keys here) are not acted on inside the signal handler: the
// handler only notes the signal, and the program sees it where it waits for
// a key (the terminal then throws TerminationRequested), so that unsaved
// work is written aside by the program's own code, not from inside a
// handler.
//
// More signals after the first are noted and change nothing: closing a
// terminal sends a hang-up twice (the shell forwards one, the kernel sends
// another), and a kill often follows at once; none of them may cut short
// the writing of the work kept aside. Only a signal that comes when the
// first has been waiting longer than `patience_seconds` without the program
// getting to it (a program that no longer reads keys), and the work is not
// being kept yet, ends the program at once (the restore routine first, then
// _exit(128 + signal)).
//
// The note is process-wide by nature (a signal handler has nothing else).
//
// Installs the handlers, remembering the ones they replace;
// `restore_terminal` (async-signal-safe enough to be called from a handler,
// or null) runs before an immediate end.
inline constexpr int kTerminationPatienceSeconds = 10;
void install_termination_handlers(void (*restore_terminal)(),
                                  int patience_seconds = kTerminationPatienceSeconds);
void remove_termination_handlers();

// The signal noted, 0 for none.
int pending_termination();

// From here until the program ends, no signal ends it at once: it is
// writing aside the work it keeps.
void keeping_work_before_the_end();

}  // namespace tw
