#pragma once
#include <gtest/gtest.h>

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
    // The same with arguments for the program.
    TmuxSession(const std::string& program, const std::string& directory,
                const std::vector<std::string>& environment,
                const std::vector<std::string>& arguments);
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

// A step of a tmux run: the text awaited on the screen (within `attempts`
// captures), then the text typed literally, then the Enter key when
// `enter`.
struct TmuxStep {
    std::string awaited;
    std::string text;
    bool enter = false;
};
// The steps in order; fails with the screen when a text does not come.
::testing::AssertionResult take_steps(TmuxSession& s, const std::vector<TmuxStep>& steps,
                                      int attempts = 3000);

// TALLY from its opening notice to the accounting screen of the month
// CONTROL names: a key, selection 1 and Enter at the month question. Fails
// with the screen when a step does not come.
::testing::AssertionResult enter_accounting_screen(TmuxSession& s);

// At TALLY's free-form entry of transaction `number`: the line typed and
// confirmed with "Y", up to the entry of the next one.
::testing::AssertionResult enter_free_form(TmuxSession& s, const std::string& line, int number);

// TLY_INIT's first run from its title to the pause after the eight files
// are made: a key at the title, Enter at the two display questions, a key
// for each help screen, `month` and `year` then Enter at the start month
// and year (empty: the defaults), Enter at the path question.
::testing::AssertionResult first_run_of_tly_init(TmuxSession& s, const std::string& month = "",
                                                 const std::string& year = "");

}  // namespace tw::test
