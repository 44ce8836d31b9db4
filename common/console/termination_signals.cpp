/*
 * Notes the first hang-up or termination signal in a process-wide variable for the program to
 * poll, and ends the process on the second.
 */
#include "common/console/termination_signals.h"

#include <unistd.h>

namespace tw {

namespace {

constexpr int kDeferredSignals[] = {SIGHUP, SIGTERM};
volatile sig_atomic_t g_pending = 0;
void (*g_restore)() = nullptr;
struct sigaction g_replaced[2];

void on_deferred_signal(int sig) {
    if (g_pending != 0) {
        if (g_restore) g_restore();
        // _exit runs no exit handlers and flushes no stdio buffers, which would be unsafe inside a
        // signal handler. SIGTERM (15) gives status 143.
        _exit(128 + sig);
    }
    g_pending = sig;
}

}  // namespace

void install_termination_handlers(void (*restore_terminal)()) {
    // Set before the handlers go in, so a signal arriving during installation finds it.
    g_restore = restore_terminal;
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    // No SA_RESTART: a wait for input is interrupted and looks at the note.
    sa.sa_handler = on_deferred_signal;
    for (int i = 0; i < 2; ++i) sigaction(kDeferredSignals[i], &sa, &g_replaced[i]);
}

void remove_termination_handlers() {
    for (int i = 0; i < 2; ++i) sigaction(kDeferredSignals[i], &g_replaced[i], nullptr);
}

int pending_termination() {
    return g_pending;
}

}  // namespace tw
