#pragma once
#include <csignal>

namespace tw {

// Hang-up (SIGHUP: the terminal window closed) and termination (SIGTERM)
// are not acted on inside the signal handler: the handler only notes the
// signal, and the program sees it where it waits for a key (the terminal
// then throws TerminationRequested), so that unsaved work is written aside
// by the program's own code, not from inside a handler. A second signal
// while one is noted ends the program at once (the restore routine first,
// then _exit(128 + signal)): a user who asks twice is not kept waiting.
//
// The note is process-wide by nature (a signal handler has nothing else).
//
// Installs the handlers for SIGHUP and SIGTERM, remembering the ones they
// replace; `restore_terminal` (async-signal-safe enough to be called from a
// handler, or null) runs before an immediate end.
void install_termination_handlers(void (*restore_terminal)());
void remove_termination_handlers();

// The signal noted, 0 for none.
int pending_termination();

}  // namespace tw
