#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace tw::test {

// A real program running in a detached tmux session of 80 x 25, on its own
// tmux server so that tests never touch the user's sessions.
class TmuxSession {
  public:
    // Starts `program` in `directory`. Skips nothing: a missing tmux fails.
    TmuxSession(const std::string& program, const std::string& directory);
    // The same with more environment settings for the program ("NAME=value").
    TmuxSession(const std::string& program, const std::string& directory,
                const std::vector<std::string>& environment);
    // An interactive shell (bash, prompt "books> ") in `directory` instead
    // of a program: the test types the command that starts a program, as a
    // user does.
    struct InteractiveShell {};
    TmuxSession(InteractiveShell, const std::string& directory);
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Keys in tmux send-keys syntax ("Enter", "F5", "q", ...).
    void send_keys(const std::string& keys);
    // Sends text literally (also text that starts with "-").
    void send_text(const std::string& text);
    // The pane's text, one line per row.
    std::string capture();
    // The same with the colours and attributes as escape sequences.
    std::string capture_with_attributes();
    // Captures until the pane shows the text; false when it did not appear
    // within the attempts (each attempt is one capture of the pane).
    bool wait_for(const std::string& text, int attempts = 3000);
    // The process id of the program started (the child of the pane's
    // shell); 0 when it is not running.
    int program_pid();
    // A tmux format expanded for the pane ("#{cursor_flag}", "#{cursor_y}").
    std::string display(const std::string& format);
    // Kills the tmux session, as closing the terminal window does: the
    // pane's terminal goes away under whatever runs in it.
    void kill_session();

  private:
    int run(const std::string& command, std::string* output = nullptr);
    std::string socket_;
    std::string target_;
};

bool tmux_available();

// A step of a tmux run: the text awaited on the screen, then the text
// typed literally (nothing for ""; the Enter key for nullptr).
struct TmuxStep {
    const char* awaited;
    const char* text;
};
// The steps in order; fails with the screen when a text does not come.
::testing::AssertionResult take_steps(TmuxSession& s, std::initializer_list<TmuxStep> steps);

// TALLY from its opening notice to the accounting screen of the month
// CONTROL names: a key, selection 1 and Enter at the month question. Fails
// with the screen when a step does not come.
::testing::AssertionResult enter_accounting_screen(TmuxSession& s);

}  // namespace tw::test
