// The real programs started without a terminal they can use: one line on
// standard error, status 1, nothing drawn and no crash.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace tw {
namespace {

struct Ended {
    int status = -1;  // exit status; -1 when it did not exit by itself
    std::string error_output;
};

// Runs the program with standard input and output on a pseudo-terminal (or on
// /dev/null) and standard error on a pipe, with TERM set as given ("" for
// unset); collects standard error until the program ends.
Ended run_program(const std::string& program, bool on_terminal, const char* term) {
    int master = -1;
    std::string slave_name;
    if (on_terminal) {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return {};
        slave_name = ptsname(master);
    }
    int err[2];
    if (pipe(err) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();
        const int io = open(on_terminal ? slave_name.c_str() : "/dev/null", O_RDWR);
        dup2(io, 0);
        dup2(io, 1);
        dup2(err[1], 2);
        close(err[0]);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        if (*term)
            setenv("TERM", term, 1);
        else
            unsetenv("TERM");
        const std::string path = std::string(TALLYWISE_BIN_DIR) + "/" + program;
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(err[1]);
    Ended ended;
    // A program that wrongly went on to wait for keys is ended after a
    // generous while, so the test reports it instead of hanging.
    char buffer[512];
    for (;;) {
        pollfd fds[2] = {{err[0], POLLIN, 0}, {master, POLLIN, 0}};
        const int n = poll(fds, master >= 0 ? 2 : 1, 20000);
        if (n <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        if (master >= 0 && (fds[1].revents & POLLIN)) {
            if (read(master, buffer, sizeof buffer) <= 0) master = -1;
        }
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            const ssize_t got = read(err[0], buffer, sizeof buffer);
            if (got <= 0) break;
            ended.error_output.append(buffer, static_cast<std::size_t>(got));
        }
    }
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) ended.status = WEXITSTATUS(status);
    if (master >= 0) close(master);
    return ended;
}

TEST(NoUsableTerminal, OneLineOnStandardErrorAndStatusOne) {
    struct Case {
        bool on_terminal;
        const char* term;
        const char* reason;
    };
    const Case cases[] = {
        {true, "", "TERM is not set"},
        {true, "dumb", "'dumb' cannot place the cursor"},
        {true, "no-such-terminal", "'no-such-terminal' is not known"},
        {false, "xterm", "its standard input and output are not a terminal"},
    };
    const struct {
        const char* binary;
        const char* name;  // as the line names the program
    } programs[] = {{"tally", "TALLY"}, {"tly_edit", "TLY_EDIT"}, {"tly_init", "TLY_INIT"}};
    for (const auto& program : programs) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(program.binary) + ": " + c.reason);
            const Ended e = run_program(program.binary, c.on_terminal, c.term);
            EXPECT_EQ(e.status, 1);
            const std::string& out = e.error_output;
            EXPECT_EQ(
                out.rfind(std::string(program.name) + " needs a terminal of at least 80 x 25: ", 0),
                0u)
                << out;
            EXPECT_NE(out.find(c.reason), std::string::npos) << out;
            ASSERT_FALSE(out.empty());
            EXPECT_EQ(out.find('\n'), out.size() - 1) << "one line: " << out;
        }
    }
}

}  // namespace
}  // namespace tw
