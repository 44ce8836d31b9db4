/*
 * Runs real programs in a terminal that tests can type into and read, by calling the tmux command
 * for each action. The constructors start a detached session on a server of its own, run carries
 * each later command to it, and the destructor takes the server down. The helpers at the end are
 * built on take_steps, which waits for a text on the screen before it types. That order keeps keys
 * from reaching a program that is not yet at the right question.
 */
#include "support/tmux_session.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace tw::test {

namespace {

// Single quotes for the shell: the texts here are the tests' own.
std::string quoted(const std::string& s) {
    // A single quote cannot stand inside single quotes, so it closes the string, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

// A tmux server of its own for each session of the run: a server that is
// still going away after the last session was killed must not meet the next
// one (sessions made one after another in a loop would share the address
// of their object).
std::string unique_socket_name() {
    // The process id keeps test programs that run side by side apart, the counter the sessions
    // within one of them; the first gets 1.
    static std::atomic<int> sessions{0};
    return "tallywise-test-" + std::to_string(getpid()) + "-" + std::to_string(++sessions);
}

}  // namespace

bool tmux_available() {
    return std::system("command -v tmux >/dev/null 2>&1") == 0;
}

TmuxSession::TmuxSession(const std::string& program, const std::string& directory)
    : TmuxSession(program, directory, {}) {}

TmuxSession::TmuxSession(const std::string& program, const std::string& directory,
                         const std::vector<std::string>& environment)
    : TmuxSession(program, directory, environment, {}) {}

TmuxSession::TmuxSession(const std::string& program, const std::string& directory,
                         const std::vector<std::string>& environment,
                         const std::vector<std::string>& arguments) {
    // Through env rather than tmux's -e: tmux sets SHELL itself.
    std::string settings = environment.empty() ? "" : "env ";
    // Each setting is quoted as a whole, so a value may hold spaces.
    for (const std::string& e : environment) settings += quoted(e) + " ";
    socket_ = unique_socket_name();
    target_ = "t";
    // The -f /dev/null keeps the user's tmux settings out, and -d is needed because a test has no
    // terminal to attach. In the sh -c script the program is $0 and its arguments are "$@", so
    // they reach it without being split again. Both env and the final cat replace their process,
    // so the pane's process id stays the same from the start to the end, which program_pid relies
    // on.
    std::string cmd = "tmux -u -L " + socket_ +
                      " -f /dev/null new-session -d -s t -x 80 -y 25 -c " + quoted(directory) +
                      " -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 -e ASAN_OPTIONS=detect_leaks=0 " +
                      // The pane outlives the program, so that what it left on
                      // the terminal and its exit status can be read.
                      settings + "sh -c " + quoted("\"$0\" \"$@\"; echo \"[exit $?]\"; exec cat") +
                      " " + quoted(program);
    for (const std::string& a : arguments) cmd += " " + quoted(a);
    if (run(cmd) != 0) throw std::runtime_error("cannot start tmux: " + cmd);
}

TmuxSession::TmuxSession(InteractiveShell, const std::string& directory) {
    socket_ = unique_socket_name();
    target_ = "t";
    // Here the pane command is one string that tmux gives to a shell, so the quotes around the
    // prompt must survive the first shell; quoted sees to that. Without startup files bash keeps
    // the prompt that the tests wait for.
    const std::string cmd =
        "tmux -u -L " + socket_ + " -f /dev/null new-session -d -s t -x 80 -y 25 -c " +
        quoted(directory) + " -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 -e ASAN_OPTIONS=detect_leaks=0 " +
        quoted("env PS1='books> ' bash --norc --noprofile -i");
    if (run(cmd) != 0) throw std::runtime_error("cannot start tmux: " + cmd);
}

void TmuxSession::kill_session() {
    // The destructor still sends its kill-server afterwards; if the server is gone by then, that
    // failure is ignored.
    run("tmux -L " + socket_ + " kill-session -t " + target_);
}

TmuxSession::~TmuxSession() {
    run("tmux -L " + socket_ + " kill-server");
}

int TmuxSession::run(const std::string& command, std::string* output) {
    // Error messages are dropped, so a caller sees a failure only in the result: the exit status,
    // or -1 when the command did not start or did not exit normally.
    FILE* p = popen((command + " 2>/dev/null").c_str(), "r");
    if (!p) return -1;
    std::array<char, 4096> buf;
    std::size_t n;
    // The pipe is read to its end even when no output is wanted, so the command cannot block on a
    // full pipe. Output is added to what the string already holds.
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) {
        if (output) output->append(buf.data(), n);
    }
    int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void TmuxSession::send_keys(const std::string& keys) {
    // The keys go in unquoted so that the shell splits them: "F5 Enter" sends two keys. A key that
    // means something to the shell must come already quoted.
    run("tmux -L " + socket_ + " send-keys -t " + target_ + " " + keys);
}

void TmuxSession::send_text(const std::string& text) {
    // With -l the text Enter is typed as five letters, not as the key; -- ends the options.
    run("tmux -L " + socket_ + " send-keys -l -t " + target_ + " -- " + quoted(text));
}

std::string TmuxSession::capture() {
    std::string out;
    run("tmux -L " + socket_ + " capture-pane -p -t " + target_, &out);
    return out;
}

std::string TmuxSession::capture_with_attributes() {
    std::string out;
    run("tmux -L " + socket_ + " capture-pane -p -e -t " + target_, &out);
    return out;
}

int TmuxSession::program_pid() {
    std::string out;
    run("tmux -L " + socket_ + " display-message -p -t " + target_ + " '#{pane_pid}'", &out);
    // Going through atoi drops the line end. When tmux gave nothing this is 0, there is no such
    // /proc entry, and the result is 0.
    const std::string shell = std::to_string(std::atoi(out.c_str()));
    FILE* f = std::fopen(("/proc/" + shell + "/task/" + shell + "/children").c_str(), "r");
    if (!f) return 0;
    int pid = 0;
    // The list is empty once the program has ended, since cat has then taken the shell's place and
    // has no child.
    if (std::fscanf(f, "%d", &pid) != 1) pid = 0;
    std::fclose(f);
    return pid;
}

std::string TmuxSession::display(const std::string& format) {
    std::string out;
    // The quotes are needed because an unquoted # at the start of a word begins a shell comment.
    run("tmux -L " + socket_ + " display-message -p -t " + target_ + " " + quoted(format), &out);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

bool TmuxSession::wait_for(const std::string& text, int attempts) {
    // The limit counts captures, not time, so how long it lasts depends on the machine. The text
    // must stand within one row, because the capture has a line end after each.
    for (int i = 0; i < attempts; ++i) {
        if (capture().find(text) != std::string::npos) return true;
        sched_yield();
    }
    return false;
}

::testing::AssertionResult take_steps(TmuxSession& s, const std::vector<TmuxStep>& steps,
                                      int attempts) {
    // The first text that does not come ends the run, and the later steps are not typed. A step
    // without text and Enter just waits.
    for (const TmuxStep& step : steps) {
        if (!s.wait_for(step.awaited, attempts))
            return ::testing::AssertionFailure() << "no \"" << step.awaited << "\"\n"
                                                 << s.capture();
        if (!step.text.empty()) s.send_text(step.text);
        if (step.enter) s.send_keys("Enter");
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult enter_accounting_screen(TmuxSession& s) {
    // The last step types nothing; it makes sure that the screen is ready before the caller goes
    // on.
    return take_steps(s, {{"Press any key", " "},
                          {"ENTER SELECTION", "1"},
                          {"(Q=QUIT) [Y]?", "", true},
                          {"ENTER COMMAND", ""}});
}

::testing::AssertionResult first_run_of_tly_init(TmuxSession& s, const std::string& month,
                                                 const std::string& year) {
    // The month and year questions are matched up to their bracket, so the default shown after it
    // does not matter.
    if (!take_steps(s, {{"FEATURE EDIT PROGRAM", " "},
                        {"Are you using a Hercules monitor board  [N]?", "", true},
                        {"ARE YOU USING A COLOR MONITOR  [Y]?", "", true},
                        {"This program will create eight files", " "},
                        {"pressing function keys 1 or 2.", " "},
                        {"ENTER THE START MONTH NUMBER  [", month, true},
                        {"ENTER THE START YEAR  [", year, true},
                        {"ENTER THE NEW PATH (0 = NO PATH)  [NO PATH]?", "", true}}))
        return ::testing::AssertionFailure() << "the first run stopped";
    // The pause of about three seconds comes before the monthly pair.
    return take_steps(
        s, {{"CREATING THE FILE              'SRHCODES'", ""}, {"PRESS ANY KEY TO CONTINUE", ""}},
        20000);
}

::testing::AssertionResult enter_free_form(TmuxSession& s, const std::string& line, int number) {
    // Waiting for the next number shows that this transaction was accepted.
    return take_steps(s, {{"ENTERING TRANSACTION # " + std::to_string(number), line, true},
                          {"IS THE TRANSACTION OKAY  [Y]?", "Y"},
                          {"ENTERING TRANSACTION # " + std::to_string(number + 1), ""}});
}

}  // namespace tw::test
