#include "common/platform/system_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/console/termination_signals.h"
#include "common/errors/failure.h"

namespace tw {
namespace {

[[noreturn]] void printer_failure(const std::string& what) {
    throw ProgramFailure(FailureKind::Other, Where::Printer, what);
}

[[noreturn]] void printer_failure(const std::string& what, int error) {
    printer_failure(what + ": " + std::strerror(error));
}

// The first line of what the command wrote to its error output.
std::string first_line_of(int fd) {
    if (fd < 0 || lseek(fd, 0, SEEK_SET) != 0) return {};
    char buffer[200];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) return {};
    std::string text(buffer, static_cast<std::size_t>(n));
    const auto end = text.find('\n');
    if (end != std::string::npos) text.erase(end);
    return text;
}

}  // namespace

SystemPrinter::SignalAnswer SystemPrinter::termination_answer() {
    return {[] { return pending_termination() != 0; }, {SIGHUP, SIGTERM, SIGINT, SIGQUIT}};
}

SystemPrinter::SystemPrinter(std::optional<std::string> setting) {
    if (setting && !setting->empty() && (*setting)[0] == '|') {
        command_ = setting->substr(1);
    } else if (setting && !setting->empty()) {
        path_ = *setting;
    } else {
        path_ = kDefaultFile;
    }
}

SystemPrinter SystemPrinter::from_environment() {
    const char* value = std::getenv(kVariable);
    return SystemPrinter(value ? std::optional<std::string>(value) : std::nullopt);
}

SystemPrinter::SystemPrinter(SystemPrinter&& other) noexcept
    : command_(std::move(other.command_)),
      path_(std::move(other.path_)),
      fd_(other.fd_),
      child_(other.child_),
      error_file_(other.error_file_),
      answer_(std::move(other.answer_)),
      left_(std::move(other.left_)),
      job_given_up_(other.job_given_up_) {
    on_wait = std::move(other.on_wait);
    other.fd_ = -1;
    other.child_ = -1;
    other.error_file_ = -1;
}

SystemPrinter::~SystemPrinter() {
    close_job(false);
}

void SystemPrinter::begin() {
    // A job left open by a failure is closed first; the new job opens with
    // its first byte, so a job that prints nothing starts no command.
    close_job(false);
    reap_left_commands();
    job_given_up_ = false;
}

void SystemPrinter::leave_command() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    left_.push_back(child_);
    child_ = -1;
    if (error_file_ >= 0) ::close(error_file_);
    error_file_ = -1;
}

void SystemPrinter::reap_left_commands() {
    std::erase_if(left_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool SystemPrinter::wait_until_ready(int fd, short events, const std::string& what) {
    pollfd p{fd, events, 0};
    // Ready already: no wait to tell of.
    if (poll(&p, 1, 0) > 0) return true;
    if (on_wait) on_wait(true, what);
    sigset_t wake, old;
    sigemptyset(&wake);
    for (int sig : answer_.wake) sigaddset(&wake, sig);
    bool ready = false;
    for (;;) {
        pthread_sigmask(SIG_BLOCK, &wake, &old);
        if (answer_.give_up && answer_.give_up()) {
            pthread_sigmask(SIG_SETMASK, &old, nullptr);
            break;
        }
        // The signals are let through only while ppoll waits.
        const int n = ppoll(&p, 1, nullptr, &old);
        pthread_sigmask(SIG_SETMASK, &old, nullptr);
        if (n > 0 || (n < 0 && errno != EINTR)) {
            ready = true;  // a failure shows in the read, write or wait that follows
            break;
        }
    }
    if (on_wait) on_wait(false, what);
    return ready;
}

void SystemPrinter::open() {
    if (!command_) {
        // A device that is not there (printer unplugged) is a failure, not a
        // reason to leave a plain file in /dev.
        const bool device = path_.rfind("/dev/", 0) == 0;
        const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | (device ? 0 : O_CREAT);
        fd_ = ::open(path_.c_str(), flags, 0666);
        if (fd_ < 0) printer_failure("cannot open the printer " + path_, errno);
        return;
    }
    if (command_->find_first_not_of(" \t") == std::string::npos)
        printer_failure(std::string("no printer command after '|' in ") + kVariable);
    int pipe_fds[2];
    if (pipe2(pipe_fds, O_CLOEXEC) != 0) printer_failure("cannot start the printer command", errno);
    // The command's output would land on the program's screen: its
    // standard output is dropped and its error output kept for a message.
    char error_name[] = "/tmp/tallywise-printer-XXXXXX";
    error_file_ = mkostemp(error_name, O_CLOEXEC);
    if (error_file_ >= 0) unlink(error_name);
    const pid_t pid = fork();
    if (pid < 0) {
        const int error = errno;
        ::close(pipe_fds[0]);
        ::close(pipe_fds[1]);
        printer_failure("cannot start the printer command", error);
    }
    if (pid == 0) {
        dup2(pipe_fds[0], STDIN_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDOUT_FILENO);
        dup2(error_file_ >= 0 ? error_file_ : null, STDERR_FILENO);
        signal(SIGPIPE, SIG_DFL);
        execl("/bin/sh", "sh", "-c", command_->c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ::close(pipe_fds[0]);
    fd_ = pipe_fds[1];
    child_ = pid;
    // A command that does not take the job at once is waited for in
    // wait_until_ready, which answers signals.
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
}

void SystemPrinter::write(std::string_view bytes) {
    if (job_given_up_) return;
    if (fd_ < 0) open();
    while (!bytes.empty()) {
        // MSG_NOSIGNAL exists for sockets only; a command that stops
        // reading must give EPIPE here, not end the program by SIGPIPE.
        sigset_t pipe_set, old_set;
        sigemptyset(&pipe_set);
        sigaddset(&pipe_set, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_set, &old_set);
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        const int error = errno;
        // The kernel raises SIGPIPE also for a write that got part of its
        // bytes through before the reader went: take it before unblocking.
        sigset_t pending;
        if (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE)) {
            const timespec zero{0, 0};
            sigtimedwait(&pipe_set, nullptr, &zero);
        }
        pthread_sigmask(SIG_SETMASK, &old_set, nullptr);
        if (n < 0 && (error == EAGAIN || error == EWOULDBLOCK)) {
            const std::string what = "THE PRINTER COMMAND '" + *command_ + "' TO TAKE THE JOB";
            if (wait_until_ready(fd_, POLLOUT, what)) continue;
            // Given up: the command keeps what it has and ends by itself.
            leave_command();
            job_given_up_ = true;
            return;
        }
        if (n < 0) {
            if (error == EINTR) {
                // A printer device that blocks: given up, the rest of the
                // job is dropped.
                if (answer_.give_up && answer_.give_up()) {
                    close_job(false);
                    job_given_up_ = true;
                    return;
                }
                continue;
            }
            const std::string what =
                command_ ? "the printer command stopped taking output" : "cannot print to " + path_;
            close_job(false);
            printer_failure(what, error);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void SystemPrinter::end() {
    close_job(true);
    job_given_up_ = false;
}

void SystemPrinter::close_job(bool report) {
    int close_error = 0;
    if (fd_ >= 0 && ::close(fd_) != 0) close_error = errno;
    fd_ = -1;
    if (child_ < 0) {
        if (report && close_error != 0) printer_failure("cannot print to " + path_, close_error);
        return;
    }
    int status = 0;
    pid_t done = waitpid(child_, &status, WNOHANG);
    if (done == 0) {
        // Still printing: waited for through a descriptor of the process,
        // so that the wait answers signals.
        const int process = static_cast<int>(syscall(SYS_pidfd_open, child_, 0));
        const std::string what = "THE PRINTER COMMAND '" + *command_ + "' TO END";
        const bool ended = process < 0 || wait_until_ready(process, POLLIN, what);
        if (process >= 0) ::close(process);
        if (!ended) {
            leave_command();
            return;
        }
        do {
            done = waitpid(child_, &status, 0);
            // Without a process descriptor (an old kernel) a signal still
            // cuts the wait short.
            if (done < 0 && errno == EINTR && answer_.give_up && answer_.give_up()) {
                leave_command();
                return;
            }
        } while (done < 0 && errno == EINTR);
    }
    child_ = -1;
    const std::string message = first_line_of(error_file_);
    if (error_file_ >= 0) ::close(error_file_);
    error_file_ = -1;
    if (!report || done < 0) return;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    std::string what = "the printer command '" + *command_ + "' failed";
    if (WIFEXITED(status)) what += " (exit status " + std::to_string(WEXITSTATUS(status)) + ")";
    if (WIFSIGNALED(status)) what += " (signal " + std::to_string(WTERMSIG(status)) + ")";
    if (!message.empty()) what += ": " + message;
    printer_failure(what);
}

}  // namespace tw
