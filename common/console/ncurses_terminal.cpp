#include "common/console/ncurses_terminal.h"

#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/console/cp437.h"
#include "common/console/escape_sequences.h"
#include "common/console/termination_signals.h"
#include "common/errors/failure.h"

// curses last, without its macros: they would turn names such as clear(),
// erase() or timeout() anywhere below into calls on stdscr.
#ifndef NCURSES_NOMACROS
#define NCURSES_NOMACROS
#endif
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncursesw/curses.h>

namespace tw {

int dos_to_curses_color(int dos_color) {
    const int c = dos_color & 15;
    return (c & 0b1010) | ((c & 1) << 2) | ((c >> 2) & 1);
}

CursesStyle curses_style(std::uint8_t attr, bool sixteen_colors) {
    CursesStyle s;
    const int fg = attr & 15;
    s.foreground = dos_to_curses_color(sixteen_colors ? fg : (fg & 7));
    s.bold = !sixteen_colors && (fg & 8) != 0;
    s.background = dos_to_curses_color((attr >> 4) & 7);
    s.blink = (attr & 0x80) != 0;
    return s;
}

namespace {

// The signal handlers need to know whether curses holds the terminal, and
// the crash handlers what was installed before them (the sanitizers put
// their own reporters there). Process-wide by nature.
volatile sig_atomic_t g_curses_active = 0;
// SIGHUP, SIGTERM, SIGINT and SIGQUIT are noted and acted on at the next
// wait for a key (termination_signals.h).
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE};
struct sigaction g_previous[NSIG];

void on_crash_signal(int sig) {
    if (g_curses_active) endwin();
    g_curses_active = 0;
    // Put back what was there before (normally the default action) and let
    // the signal take its course once this handler returns.
    sigaction(sig, &g_previous[sig], nullptr);
    raise(sig);
}

void restore_terminal_at_once() {
    if (g_curses_active) endwin();
}

void install_handlers() {
    install_termination_handlers(restore_terminal_at_once);
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = on_crash_signal;
    for (int sig : kCrashSignals) sigaction(sig, &sa, &g_previous[sig]);
}

void remove_handlers() {
    remove_termination_handlers();
    for (int sig : kCrashSignals) sigaction(sig, &g_previous[sig], nullptr);
}

// Box-drawing characters need a UTF-8 character set. When the locale gives
// none (LANG unset, as in many service shells and containers), curses is
// told to speak UTF-8 anyway: every terminal emulator in use does.
void choose_locale() {
    std::setlocale(LC_ALL, "");
    const char* codeset = nl_langinfo(CODESET);
    if (codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0) return;
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) std::setlocale(LC_CTYPE, "en_US.UTF-8");
}

// Scan codes of the keys that curses decodes itself.
constexpr std::uint8_t kScanHome = 71, kScanUp = 72, kScanPageUp = 73, kScanLeft = 75,
                       kScanRight = 77, kScanEnd = 79, kScanDown = 80, kScanPageDown = 81,
                       kScanInsert = 82, kScanDelete = 83, kScanShiftTab = 15, kScanF11 = 133,
                       kScanF12 = 134;

bool curses_key(int code, Key& key) {
    if (code >= KEY_F(1) && code <= KEY_F(10)) {
        key = function_key(code - KEY_F0);
        return true;
    }
    switch (code) {
        case KEY_ENTER:
            key = Key::character(kEnter);
            return true;
        case KEY_BACKSPACE:
            key = Key::character(kBackspace);
            return true;
        case KEY_F(11):
            key = Key::scan(kScanF11);
            return true;
        case KEY_F(12):
            key = Key::scan(kScanF12);
            return true;
        case KEY_UP:
            key = Key::scan(kScanUp);
            return true;
        case KEY_DOWN:
            key = Key::scan(kScanDown);
            return true;
        case KEY_LEFT:
            key = Key::scan(kScanLeft);
            return true;
        case KEY_RIGHT:
            key = Key::scan(kScanRight);
            return true;
        case KEY_HOME:
            key = Key::scan(kScanHome);
            return true;
        case KEY_END:
            key = Key::scan(kScanEnd);
            return true;
        case KEY_PPAGE:
            key = Key::scan(kScanPageUp);
            return true;
        case KEY_NPAGE:
            key = Key::scan(kScanPageDown);
            return true;
        case KEY_IC:
            key = Key::scan(kScanInsert);
            return true;
        case KEY_DC:
            key = Key::scan(kScanDelete);
            return true;
        case KEY_BTAB:
            key = Key::scan(kScanShiftTab);
            return true;
        default:
            return false;  // mouse, keypad oddities and the like
    }
}

}  // namespace

NcursesTerminal::NcursesTerminal() : NcursesTerminal(Options{}) {}

NcursesTerminal::NcursesTerminal(const Options& options)
    : input_(options.input), output_(options.output) {
    choose_locale();
    const char* type = options.terminal_type.empty() ? nullptr : options.terminal_type.c_str();
    const char* term = type ? type : std::getenv("TERM");
    if (term == nullptr || *term == '\0')
        throw std::runtime_error("TERM is not set, so the terminal type is not known");
    screen_ = newterm(type, output_, input_);
    if (screen_ == nullptr)
        throw std::runtime_error(std::string("the terminal type '") + term + "' is not known");
    set_term(screen_);
    // A terminal that cannot place the cursor (such as "dumb") cannot show
    // the screen at all.
    const char* move = tigetstr("cup");
    if (move == nullptr || move == reinterpret_cast<char*>(-1) || *move == '\0') {
        endwin();
        delscreen(screen_);
        throw std::runtime_error(std::string("the terminal type '") + term +
                                 "' cannot place the cursor");
    }
    g_curses_active = 1;
    // Keys one at a time without echo. Raw mode: Ctrl-C, Ctrl-\ and Ctrl-Z
    // arrive as keys (which the programs ignore) instead of ending the
    // program with its unsaved work.
    raw();
    noecho();
    // With nl() curses turns the Enter key's carriage return into a line
    // feed; nonl() keeps it as it comes (and lets curses move faster).
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    // A lone ESC is only known as one when nothing follows it; the default
    // wait of a second makes the Escape key feel dead.
    set_escdelay(kEscapeDelayMs);
    if (!options.no_color) setup_colors();
    curs_set(0);
    cursor_visibility_ = 0;
    if (options.install_signal_handlers) {
        install_handlers();
        signal_handlers_ = true;
    }
}

NcursesTerminal::~NcursesTerminal() {
    if (signal_handlers_) remove_handlers();
    curs_set(1);
    reset_cursor_style();
    // On terminals with an alternate screen, ending curses brings the old
    // screen back and the program's last screen (the closing message, an
    // error) would vanish: write its rows out again below the old screen.
    const bool alternate = uses_alternate_screen();
    endwin();
    g_curses_active = 0;
    delscreen(screen_);
    if (alternate && have_frame_) write_last_screen();
}

bool NcursesTerminal::uses_alternate_screen() const {
    const char* exit_alternate = tigetstr("rmcup");
    return exit_alternate != nullptr && exit_alternate != reinterpret_cast<char*>(-1) &&
           *exit_alternate != '\0';
}

void NcursesTerminal::write_last_screen() {
    std::vector<std::string> rows;
    for (int r = 1; r <= kRows; ++r) {
        std::string row = page_row_text(frame_, r);
        while (!row.empty() && row.back() == ' ') row.pop_back();
        rows.push_back(row);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    std::size_t first = 0;
    while (first < rows.size() && rows[first].empty()) ++first;
    for (std::size_t i = first; i < rows.size(); ++i)
        std::fprintf(output_, "%s\n", rows[i].c_str());
    std::fflush(output_);
}

void NcursesTerminal::setup_colors() {
    if (!has_colors()) return;
    start_color();
    colors_ = true;
    // Bright foregrounds need colours 8-15, and 16 x 8 pairs.
    sixteen_colors_ = COLORS >= 16 && COLOR_PAIRS >= 128;
    // Pair 0 is whatever the terminal's default colours are; making it
    // white on black leaves the 63 pairs of an 8-colour terminal enough for
    // all the other combinations.
    pair0_is_white_on_black_ = assume_default_colors(COLOR_WHITE, COLOR_BLACK) == OK;
}

int NcursesTerminal::color_pair(const CursesStyle& style) {
    if (!colors_) return 0;
    if (pair0_is_white_on_black_ && style.foreground == COLOR_WHITE &&
        style.background == COLOR_BLACK)
        return 0;
    short& pair = pairs_[(style.foreground & 15) * 8 + (style.background & 7)];
    if (pair == 0 && next_pair_ < COLOR_PAIRS) {
        if (init_pair(static_cast<short>(next_pair_), static_cast<short>(style.foreground),
                      static_cast<short>(style.background)) == OK)
            pair = static_cast<short>(next_pair_++);
    }
    return pair;
}

void NcursesTerminal::draw_cell(int index, const Cell& cell) {
    const CursesStyle style = curses_style(cell.attr, sixteen_colors_);
    attr_t attrs = A_NORMAL;
    if (style.blink) attrs |= A_BLINK;
    if (colors_) {
        if (style.bold) attrs |= A_BOLD;
    } else {
        // Monochrome: a background shows as reverse video, bright as bold.
        if ((cell.attr & 0x70) != 0) attrs |= A_REVERSE;
        if ((cell.attr & 0x08) != 0) attrs |= A_BOLD;
    }
    wchar_t text[2] = {static_cast<wchar_t>(cp437_to_unicode(cell.ch)), L'\0'};
    cchar_t cc;
    setcchar(&cc, text, attrs, static_cast<short>(color_pair(style)), nullptr);
    // At the bottom right corner curses reports that the cursor could not
    // move on; the character is written all the same.
    mvwadd_wch(stdscr, index / kCols, index % kCols, &cc);
}

namespace {

// A string capability of the terminal's description (the DECSCUSR cursor
// styles, cursor addressing, clearing), or nullptr when it has none.
const char* string_capability(const char* name) {
    char* cap = tigetstr(name);
    if (cap == nullptr || cap == reinterpret_cast<char*>(-1) || *cap == '\0') return nullptr;
    return cap;
}

}  // namespace

// The cursor is made visible with the normal capability (cnorm) in every
// case, and its shape set on its own. Going straight from hidden to the
// very visible cursor (curs_set(2), cvvis) is not enough: tmux and screen
// map cvvis to a sequence that changes the blinking only, so the cursor
// stayed hidden at every one-key prompt. Where the description has
// DECSCUSR (Ss) the shape is set with it after the frame is out;
// elsewhere (the Linux console) cvvis after cnorm gives the block.
void NcursesTerminal::place_cursor() {
    const int visibility = frame_shape_ == CursorShape::Hidden      ? 0
                           : frame_shape_ == CursorShape::Underline ? 1
                                                                    : 2;
    if (visibility != cursor_visibility_) {
        // Each call is ERR on terminals without the capability.
        if (visibility == 0) {
            curs_set(0);
        } else {
            curs_set(1);
            if (string_capability("Ss") != nullptr) {
                cursor_style_pending_ = true;
            } else if (visibility == 2) {
                curs_set(2);
            }
        }
        cursor_visibility_ = visibility;
    }
    wmove(stdscr, frame_row_ - 1, frame_col_ - 1);
}

void NcursesTerminal::send_cursor_style() {
    if (!cursor_style_pending_) return;
    cursor_style_pending_ = false;
    const char* set_style = string_capability("Ss");
    if (set_style == nullptr) return;
    // DECSCUSR 1: blinking block; 3: blinking underline, as on the PC.
    std::fputs(tiparm(set_style, cursor_visibility_ == 2 ? 1 : 3), output_);
    std::fflush(output_);
}

void NcursesTerminal::reset_cursor_style() {
    const char* reset_style = string_capability("Se");
    if (reset_style == nullptr || string_capability("Ss") == nullptr) return;
    std::fputs(reset_style, output_);
    std::fflush(output_);
}

void NcursesTerminal::redraw_all() {
    werase(stdscr);
    if (have_frame_) {
        for (int i = 0; i < kRows * kCols; ++i) draw_cell(i, frame_[i]);
        drawn_ = frame_;
        drawn_valid_ = true;
        place_cursor();
    }
    // Repaint the terminal from nothing: a shell or the size message may
    // have left anything on it.
    clearok(curscr, TRUE);
    wrefresh(stdscr);
    send_cursor_style();
}

void NcursesTerminal::show(const Screen& screen) {
    frame_ = screen.cells();
    frame_row_ = screen.row();
    frame_col_ = screen.col();
    frame_shape_ = screen.cursor_shape();
    have_frame_ = true;
    if (too_small()) {
        wait_until_large_enough();
        redraw_all();
        return;
    }
    if (!drawn_valid_) {
        redraw_all();
        return;
    }
    for (int i = 0; i < kRows * kCols; ++i) {
        if (frame_[i] != drawn_[i]) {
            draw_cell(i, frame_[i]);
            drawn_[i] = frame_[i];
        }
    }
    place_cursor();
    wrefresh(stdscr);
    send_cursor_style();
}

bool NcursesTerminal::too_small() const {
    return LINES < kRows || COLS < kCols;
}

// Curses learns of a new size through SIGWINCH; asking the terminal driver
// as well covers windows resized while the signal went elsewhere (another
// program holding the terminal, a handler of the embedding process).
void NcursesTerminal::sync_size_with_window() {
    winsize ws{};
    if (ioctl(fileno(output_), TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) return;
    if (ws.ws_row != LINES || ws.ws_col != COLS) resize_term(ws.ws_row, ws.ws_col);
}

void NcursesTerminal::wait_until_large_enough() {
    sync_size_with_window();
    while (too_small()) {
        const std::string message = std::string(kWindowTooSmall) + " (now " + std::to_string(COLS) +
                                    " x " + std::to_string(LINES) + ")";
        werase(stdscr);
        wattrset(stdscr, A_NORMAL);
        // Wrapped at blanks over as many rows as a narrow window needs.
        const std::size_t width = COLS > 0 ? static_cast<std::size_t>(COLS) : 1;
        std::size_t at = 0;
        for (int row = 0; at < message.size() && row < LINES; ++row) {
            std::size_t take = std::min(width, message.size() - at);
            if (at + take < message.size()) {
                const std::size_t blank = message.rfind(' ', at + take);
                if (blank != std::string::npos && blank > at) take = blank - at;
            }
            mvwaddnstr(stdscr, row, 0, message.c_str() + at, static_cast<int>(take));
            at += take;
            while (at < message.size() && message[at] == ' ') ++at;
        }
        curs_set(0);
        cursor_visibility_ = 0;
        wrefresh(stdscr);
        // Keys typed meanwhile are kept, in their order, for when the
        // window is large enough again; a resize or the poll interval
        // brings the next look at the size.
        wtimeout(stdscr, 200);
        wint_t ch = 0;
        errno = 0;
        const int rc = wget_wch(stdscr, &ch);
        check_termination();
        if (rc == ERR) {
            check_input_alive();
        } else if (!(rc == KEY_CODE_YES && ch == static_cast<wint_t>(KEY_RESIZE))) {
            dead_reads_ = 0;
            raw_.push_back(RawInput{rc == KEY_CODE_YES, static_cast<std::uint32_t>(ch)});
        }
        sync_size_with_window();
    }
    drawn_valid_ = false;
}

void NcursesTerminal::handle_resize() {
    sync_size_with_window();
    if (too_small()) wait_until_large_enough();
    redraw_all();
}

// A terminal that has gone (window closed, connection dropped) reads as
// end of input over and over; left alone the program would spin forever.
void NcursesTerminal::check_input_alive() {
    if (errno == EINTR) return;
    pollfd p{fileno(input_), POLLIN, 0};
    const int n = poll(&p, 1, 0);
    const bool dead = n > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL | POLLIN)) != 0;
    if (!dead) {
        dead_reads_ = 0;
        return;
    }
    // A terminal that went away has hung up, signal or not.
    if (++dead_reads_ >= 3) throw TerminationRequested(SIGHUP);
}

// How long a wait for a key sleeps before it looks for a noted hang-up or
// termination (a signal normally cuts the wait short at once).
constexpr int kSignalCheckMs = 250;

void NcursesTerminal::check_termination() {
    if (signal_handlers_) {
        if (const int sig = pending_termination()) throw TerminationRequested(sig);
    }
}

bool NcursesTerminal::read_raw(RawInput& out, int timeout_ms) {
    if (!raw_.empty()) {
        out = raw_.front();
        raw_.pop_front();
        return true;
    }
    check_termination();
    wtimeout(stdscr, timeout_ms < 0 ? kSignalCheckMs : timeout_ms);
    wint_t ch = 0;
    errno = 0;
    const int rc = wget_wch(stdscr, &ch);
    if (rc == ERR) {
        check_termination();
        if (timeout_ms < 0) check_input_alive();
        return false;
    }
    dead_reads_ = 0;
    out = RawInput{rc == KEY_CODE_YES, static_cast<std::uint32_t>(ch)};
    return true;
}

void NcursesTerminal::decode(const RawInput& in) {
    if (in.key_code) {
        if (in.value == static_cast<std::uint32_t>(KEY_RESIZE)) {
            handle_resize();
            return;
        }
        Key key;
        if (curses_key(static_cast<int>(in.value), key)) ready_.push_back(key);
        return;
    }
    const char32_t c = in.value;
    if (c == 27) {
        decode_escape();
    } else if (c == '\r' || c == '\n') {
        ready_.push_back(Key::character(kEnter));
    } else if (c == 8 || c == 127) {
        // Terminals send either DEL or BS for the Backspace key.
        ready_.push_back(Key::character(kBackspace));
    } else if (c == kRedrawKey) {
        redraw_all();
    } else if (c == 0) {
        // Ctrl-Space: a NUL would read as the first half of an extended key.
    } else if (c < 32) {
        ready_.push_back(Key::character(static_cast<std::uint8_t>(c)));
    } else if (auto code = unicode_to_cp437(c)) {
        ready_.push_back(Key::character(*code));
    }
    // Characters outside the PC character set cannot be typed.
}

// The bytes after an ESC come from curses one by one: curses passes on the
// sequences its terminal description does not know (many descriptions lack
// the vt220 or Linux console function keys).
void NcursesTerminal::decode_escape() {
    std::string bytes = "\x1b";
    EscapeDecode d = decode_escape_sequence(bytes, true);
    while (d.status == EscapeStatus::NeedMore) {
        RawInput next;
        if (!read_raw(next, kEscapeDelayMs)) {
            d = decode_escape_sequence(bytes, false);
        } else if (next.key_code || next.value == 0 || next.value > 0x7E) {
            // Not part of a sequence: it is the next key.
            raw_.push_front(next);
            d = decode_escape_sequence(bytes, false);
        } else {
            bytes += static_cast<char>(next.value);
            d = decode_escape_sequence(bytes, true);
        }
    }
    if (d.status == EscapeStatus::Key) ready_.push_back(d.key);
    // Bytes after the sequence are typed input again, in their order.
    for (std::size_t i = bytes.size(); i > d.length; --i)
        raw_.push_front(RawInput{false, static_cast<unsigned char>(bytes[i - 1])});
}

bool NcursesTerminal::poll_key(int timeout_ms) {
    while (ready_.empty()) {
        RawInput in;
        if (!read_raw(in, timeout_ms)) {
            if (timeout_ms >= 0) return false;
            continue;
        }
        decode(in);
    }
    return true;
}

Key NcursesTerminal::read_key() {
    poll_key(-1);
    Key k = ready_.front();
    ready_.pop_front();
    return k;
}

bool NcursesTerminal::key_waiting() {
    return poll_key(0);
}

void NcursesTerminal::discard_typeahead() {
    flushinp();
    raw_.clear();
    ready_.clear();
}

void NcursesTerminal::beep() {
    ::beep();
}

void NcursesTerminal::suspend() {
    def_prog_mode();
    curs_set(1);
    reset_cursor_style();
    endwin();
    // What the program showed last (the instructions before a shell) stays
    // in view on the terminal's normal screen, each text in its place, with
    // the cursor (where the shell starts) where the program left it.
    if (have_frame_) write_last_screen_in_place();
    std::fflush(output_);
}

void NcursesTerminal::hand_over() {
    def_prog_mode();
    curs_set(1);
    reset_cursor_style();
    endwin();
    std::fflush(output_);
}

void NcursesTerminal::write_last_screen_in_place() {
    const char* move = string_capability("cup");
    if (move == nullptr) {
        write_last_screen();
        return;
    }
    // The normal screen may hold anything an earlier visit left there.
    if (const char* clear = string_capability("clear")) std::fputs(clear, output_);
    for (int r = 1; r <= kRows; ++r) {
        std::string row = page_row_text(frame_, r);
        while (!row.empty() && row.back() == ' ') row.pop_back();
        const std::size_t first = row.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        std::fputs(tiparm(move, r - 1, static_cast<int>(first)), output_);
        std::fputs(row.c_str() + first, output_);
    }
    std::fputs(tiparm(move, frame_row_ - 1, frame_col_ - 1), output_);
    std::fflush(output_);
}

void NcursesTerminal::resume() {
    reset_prog_mode();
    cursor_visibility_ = -1;
    drawn_valid_ = false;
    sync_size_with_window();
    wrefresh(stdscr);
}

}  // namespace tw
