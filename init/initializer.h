#pragma once
#include <string>

#include "common/console/console.h"
#include "common/files/program_parameters.h"
#include "common/platform/machine.h"
#include "common/platform/watched_file_system.h"

namespace tw {

// TLY_INIT's version, shown for the answer "^" and written nowhere.
inline constexpr const char* kInitVersion = " 2.20";

// Thrown when TALLY could not be started: the main menu is shown again
// with its default selection set to 4.
struct BackToMenu {};

// Everything TLY_INIT keeps for its whole run. Routines take it by
// reference.
struct Initializer {
    explicit Initializer(Machine& machine);

    // Every file goes through the watch: a file changed by another
    // program since it was read here is not written over unnoticed.
    WatchedFileSystem watched_files;
    Machine machine;
    Console console;
    ProgramParameters params;

    bool file_exists = false;  // CONTROL was read at start or written since
    bool first_run = false;    // there was no CONTROL at start
    // CONTROL exists but an item of it cannot be read: what is wrong and
    // where. The values read before that item are kept in the parameters;
    // cleared when CONTROL is written.
    std::string control_damage;
    // The user chose at start to recreate a damaged CONTROL.
    bool recreate_control = false;
    bool changed = false;  // the parameters editor changed something
    int card_answer = 0;   // 0 IBM, 1 HERCULES (asked on a first run)
    int default_selection = 2;
    // The system date's month and year: the defaults of the start month.
    int current_month = 1;
    int current_year = 1977;
    // The row of the parameters editor's messages.
    int message_row = 22;

    // Full names of the month's files: data path + bare name.
    std::string account_file_name() const;
    std::string transaction_file_name() const;
    // CONTROL can be read whole: TALLY can be started.
    bool control_ready() const { return file_exists && control_damage.empty(); }
};

// Runs TLY_INIT from its start to its end; returns the exit status.
int run_tly_init(Machine& machine);
int run_tly_init(Initializer& in);

// Writes CONTROL from memory (the version text as read), with F5 held back;
// clears the changed flag and sets the file-exists flag.
void write_control(Initializer& in);

// The screen in the colours of the parameters, or 7 on 0 on a screen
// without colours (NO_COLOR), whatever the parameters say.
void use_parameter_colours(Initializer& in);

// Keeps F5 from being answered while a file is written; a press in that
// time is answered at the next key the program reads.
class F5HeldBack {
  public:
    explicit F5HeldBack(Console& console)
        : keys_(console.fkeys), was_live_(console.fkeys.enabled(5)) {
        keys_.disable(5);
    }
    ~F5HeldBack() { release(); }
    // F5 as it was before, ahead of the end of the scope.
    void release() {
        if (released_) return;
        released_ = true;
        keys_.enable(5, was_live_);
    }
    F5HeldBack(const F5HeldBack&) = delete;
    F5HeldBack& operator=(const F5HeldBack&) = delete;

  private:
    FunctionKeys& keys_;
    bool was_live_;
    bool released_ = false;
};

// Writes `count` blanks from row and column onwards, running on into the
// next rows (never past row 25); the cursor stays where it is.
void blank_run(Screen& screen, int row, int col, int count);

// "PRESS ANY KEY TO CONTINUE" at row and column, and one key (function
// keys that are live are answered while it waits).
void press_any_key_at(Console& console, int row, int col);

// True when the last reply was "Q" or "q".
bool replied_quit(const Console& console);
// True when the last reply was "Y" or "y".
bool replied_yes(const Console& console);

}  // namespace tw
