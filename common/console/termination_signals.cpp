/*
 * Turns the first termination signal into a note that ordinary code polls with
 * pending_termination. Later signals compare their time with that note to decide between returning
 * and ending the process.
 */
#include "common/console/termination_signals.h"

#include <time.h>
#include <unistd.h>

namespace tw {

namespace {

constexpr int kDeferredSignals[] = {SIGHUP, SIGTERM, SIGINT, SIGQUIT};
constexpr int kCount = sizeof kDeferredSignals / sizeof kDeferredSignals[0];
volatile sig_atomic_t g_pending = 0;
volatile sig_atomic_t g_keeping = 0;
volatile sig_atomic_t g_patience = kTerminationPatienceSeconds;
// When the first signal was noted (CLOCK_MONOTONIC seconds).
volatile sig_atomic_t g_noted_at = 0;
void (*g_restore)() = nullptr;
struct sigaction g_replaced[kCount];

sig_atomic_t monotonic_seconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);  // async-signal-safe
    return static_cast<sig_atomic_t>(now.tv_sec);
}

void on_deferred_signal(int sig) {
    if (g_pending == 0) {
        // The time is stored before the signal number: a different signal can interrupt this
        // handler, and once it sees g_pending set it relies on g_noted_at.
        g_noted_at = monotonic_seconds();
        g_pending = sig;
        return;
    }
    // With a patience of 10 and a first signal at second 100, a SIGTERM at 105 is ignored; at 110
    // it exits with 128 + 15 = 143.
    if (g_keeping != 0 || monotonic_seconds() - g_noted_at < g_patience) return;
    if (g_restore) g_restore();
    _exit(128 + sig);
}

}  // namespace

void install_termination_handlers(void (*restore_terminal)(), int patience_seconds) {
    // Set before the handlers go in, since a signal may arrive at once.
    g_restore = restore_terminal;
    g_patience = patience_seconds;
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    // No SA_RESTART: a wait for input is interrupted and looks at the note.
    sa.sa_handler = on_deferred_signal;
    for (int i = 0; i < kCount; ++i) sigaction(kDeferredSignals[i], &sa, &g_replaced[i]);
}

void remove_termination_handlers() {
    for (int i = 0; i < kCount; ++i) sigaction(kDeferredSignals[i], &g_replaced[i], nullptr);
}

int pending_termination() {
    return g_pending;
}

void keeping_work_before_the_end() {
    g_keeping = 1;
}

}  // namespace tw
