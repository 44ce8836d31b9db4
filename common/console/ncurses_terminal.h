#pragma once
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>

#include "common/console/key.h"
#include "common/console/screen.h"
#include "common/console/terminal.h"

struct screen;  // the curses SCREEN; curses.h stays out of this header (its macros)

namespace tw {

// The curses colour number of a DOS colour number (0-15). DOS counts
// blue, green, red (bit 0 blue, bit 2 red); curses counts red, green,
// blue, so bits 0 and 2 change places; the brightness bit 3 stays.
int dos_to_curses_color(int dos_color);

// How a cell attribute is shown with curses colours.
struct CursesStyle {
    int foreground = 7;  // curses colour numbers
    int background = 0;
    bool bold = false;   // a bright foreground on a terminal with 8 colours
    bool blink = false;  // attribute bit 7
    bool operator==(const CursesStyle&) const = default;
};
// `sixteen_colors`: the terminal has the bright colours 8-15 of its own;
// otherwise a bright foreground is the normal colour in bold.
CursesStyle curses_style(std::uint8_t attr, bool sixteen_colors);

// The text for a window too small for the 80 x 25 screen.
inline constexpr const char* kWindowTooSmall =
    "TALLYWISE needs a window of at least 80 x 25 - please enlarge it";

// The real terminal, through wide-character curses.
//
// Ctrl-L at any wait for a key repaints the whole terminal from the last
// screen shown, and is not passed on as a key.
//
// Input: keys without echo, the terminal's own line discipline off except
// for the signal keys (Ctrl-C, Ctrl-\ end the program cleanly, Ctrl-Z
// suspends it and curses restores the screen on return). Enter arrives as
// code 13 whatever the terminal's line end setting.
//
// Only one NcursesTerminal may exist at a time: the signal handlers that
// restore the terminal on the way out are process-wide.
class NcursesTerminal : public Terminal {
  public:
    struct Options {
        std::FILE* input = stdin;
        std::FILE* output = stdout;
        // Terminal type; empty for $TERM.
        std::string terminal_type;
        // Handlers that restore the terminal when the program is killed or
        // crashes (off for tests, which run in a process of their own).
        bool install_signal_handlers = true;
        // No colours at all, whatever the terminal can do (NO_COLOR).
        bool no_color = false;
    };

    NcursesTerminal();
    // Throws std::runtime_error when the terminal cannot be set up.
    explicit NcursesTerminal(const Options& options);
    ~NcursesTerminal() override;
    NcursesTerminal(const NcursesTerminal&) = delete;
    NcursesTerminal& operator=(const NcursesTerminal&) = delete;

    void show(const Screen& screen) override;
    // Throws TerminationRequested after a hang-up or termination signal,
    // and when the terminal has gone away (input closed), so
    // a program never spins waiting on a dead terminal.
    Key read_key() override;
    bool key_waiting() override;
    void discard_typeahead() override;
    void beep() override;
    void suspend() override;
    void resume() override;
    // Without colours (NO_COLOR, or a terminal that has none) a background
    // shows as reverse video and a bright foreground as bold.
    bool monochrome() const override { return !colors_; }
    // Gives the terminal up for a companion program started in this
    // program's place: curses ends and the normal screen is left as it is,
    // so a chain of programs leaves only the last one's screen behind.
    void hand_over();

    // The milliseconds an ESC waits for the rest of a key sequence.
    static constexpr int kEscapeDelayMs = 25;

  private:
    struct RawInput {
        bool key_code = false;  // a curses KEY_ code, not a character
        std::uint32_t value = 0;
    };

    void setup_colors();
    int color_pair(const CursesStyle& style);
    void draw_cell(int index, const Cell& cell);
    void redraw_all();
    void place_cursor();
    // The cursor's shape through DECSCUSR, once the frame is out; and the
    // terminal's own shape back when the terminal is given away.
    void send_cursor_style();
    void reset_cursor_style();
    bool too_small() const;
    void wait_until_large_enough();
    void sync_size_with_window();
    void handle_resize();

    bool read_raw(RawInput& out, int timeout_ms);
    bool poll_key(int timeout_ms);
    void decode(const RawInput& in);
    void decode_escape();
    void check_input_alive();
    // Throws TerminationRequested when a hang-up or termination was noted.
    void check_termination();

    ::screen* screen_ = nullptr;
    bool uses_alternate_screen() const;
    void write_last_screen();
    void write_last_screen_in_place();
    std::FILE* input_;
    std::FILE* output_;
    bool signal_handlers_ = false;

    // Colours.
    bool colors_ = false;
    bool sixteen_colors_ = false;
    bool pair0_is_white_on_black_ = false;
    short pairs_[16 * 8] = {};  // curses fg * 8 + bg -> pair; 0 none yet
    int next_pair_ = 1;

    // The last screen the program showed, and what the terminal shows now.
    Page frame_{};
    int frame_row_ = 1;
    int frame_col_ = 1;
    CursorShape frame_shape_ = CursorShape::Hidden;
    bool have_frame_ = false;
    Page drawn_{};
    bool drawn_valid_ = false;  // false: the next show redraws every cell
    int cursor_visibility_ = -1;
    bool cursor_style_pending_ = false;

    // Input read from curses but not yet used, and decoded keys.
    std::deque<RawInput> raw_;
    std::deque<Key> ready_;
    int dead_reads_ = 0;
};

}  // namespace tw
