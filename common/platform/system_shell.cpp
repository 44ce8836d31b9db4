#include "common/platform/system_shell.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/errors/failure.h"

namespace tw {

SystemShell SystemShell::from_environment() {
    const char* shell = std::getenv("SHELL");
    return SystemShell(shell && *shell ? shell : "/bin/sh");
}

int SystemShell::run_interactive() {
    // While the shell runs, the keys that signal the terminal's foreground
    // (Ctrl-C, Ctrl-\, Ctrl-Z) are the shell's business: the program
    // waiting for it must not end or stop on them.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction old_int, old_quit, old_tstp;
    sigaction(SIGINT, &ignore, &old_int);
    sigaction(SIGQUIT, &ignore, &old_quit);
    sigaction(SIGTSTP, &ignore, &old_tstp);
    auto restore = [&] {
        sigaction(SIGINT, &old_int, nullptr);
        sigaction(SIGQUIT, &old_quit, nullptr);
        sigaction(SIGTSTP, &old_tstp, nullptr);
    };

    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        const int error = errno;
        restore();
        throw ProgramFailure(FailureKind::Other, Where::Shell,
                             "cannot start " + path_ + ": " + std::strerror(error));
    }
    if (pid == 0) {
        // Ignored signals stay ignored across exec: give the shell the
        // defaults.
        signal(SIGINT, SIG_DFL);
        signal(SIGQUIT, SIG_DFL);
        signal(SIGTSTP, SIG_DFL);
        signal(SIGPIPE, SIG_DFL);
        char* const argv[] = {const_cast<char*>(path_.c_str()), nullptr};
        execvp(argv[0], argv);
        _exit(127);
    }
    int status = 0;
    pid_t done;
    do {
        done = waitpid(pid, &status, 0);
    } while (done < 0 && errno == EINTR);
    restore();
    if (done < 0) return 127;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 0;
}

}  // namespace tw
