/*
 * Lays help entries out in two columns and shows a range of the resulting lines in a window that
 * F9 and F10 scroll. The range `first` to `last` in HelpWindow is the shared state: a reset sets
 * it, drawing reads it, and scrolling moves both ends together so that its length stays the same.
 * Lines must therefore be set with reset_help_window before show_help_window draws them and binds
 * the keys.
 */
#include "tally/screen/help_window.h"

#include <algorithm>

#include "tally/tally.h"

namespace tw {

namespace {

std::string padded(const std::string& text, std::size_t width) {
    std::string s = text.substr(0, width);
    s.resize(width, ' ');
    return s;
}

// The part of a help line the window shows: columns 1 to 79 of the line.
std::string window_text(const HelpWindow& w, int line) {
    // Line numbers start at 1. The window begins at column 2, so 79 characters end at column 80;
    // the 80th would not fit on the row.
    return w.lines.at(static_cast<std::size_t>(line - 1)).substr(0, kHelpColumnWidth * 2 - 1);
}

void write_line(Tally& t, int line, int row) {
    t.console.service.write_block(kHelpColumnWidth * 2 - 1, window_text(t.help_window, line), row,
                                  2);
}

// The handlers keep a reference to `t`, which must outlive the bindings.
void bind_help_scrolling(Tally& t) {
    FunctionKeys& keys = t.console.fkeys;
    keys.bind(10, [&t] { scroll_help_forward(t); });
    keys.bind(9, [&t] { scroll_help_back(t); });
    keys.enable(9);
    keys.enable(10);
}

}  // namespace

const std::vector<std::string>& accounting_help_entries() {
    static const std::vector<std::string> entries = {
        "A * DISPLAY ACCOUNTS",
        "B   BUDGET",
        "C   CHANGE DATE",
        "D   DELETE A TRANSACTION",
        "E   EDIT A TRANSACTION",
        "F * FIND ALL TRANSACTIONS FOR AN ACT",
        "G * GET ALL TRANSACTIONS FOR AN AMOUNT",
        "H * HELP, THIS INFORMATION",
        "I   INSERT TRANSACTIONS",
        "J * SEARCH BY CHECK NUMBER",
        "L   LAST TRANSACTION NUMBER",
        "M   MOVE & SAVE DATA FOR A NEW PERIOD",
        "N   NAME AN ACCOUNT",
        "O * MULTIPLE CONDITION QUERY",
        "P   PRINT A CHECK",
        "Q   QUIT, SAVE DATA AND EXIT",
        "R * RETRIEVE TRANSACTIONS FOR A CODE",
        "S * SEARCH COMMENTS",
        "T * DISPLAY TRANSACTIONS",
        "U   UPDATE FILES (SAVE DATA)",
        "V * VERIFY TOTALS",
        "W   REWRITE SCREEN",
        "X   SAVE DATA AND EXIT",
        "Y * SKIP LINE OR PAGE",
        "Z   DISPLAY STATUS DATA",
        "  * DIRECTED OUTPUT",
    };
    return entries;
}

std::vector<std::string> build_help_lines(const std::vector<std::string>& entries) {
    // Rounded up so that an odd entry keeps a row: 5 entries give 3 rows, pairing 1 with 4 and 2
    // with 5, and 3 with blanks.
    const std::size_t rows = (entries.size() + 1) / 2;
    std::vector<std::string> lines;
    lines.reserve(rows);
    for (std::size_t k = 0; k < rows; ++k) {
        const std::size_t right = rows + k;
        lines.push_back(padded(entries[k], kHelpColumnWidth) +
                        padded(right < entries.size() ? entries[right] : "", kHelpColumnWidth));
    }
    return lines;
}

void reset_help_window(HelpWindow& window, std::vector<std::string> lines) {
    window.lines = std::move(lines);
    // Lines put aside belong to the old list; left here, the next exchange would bring them back.
    window.set_aside.clear();
    window.first = 1;
    // 13 lines give a range of 1 to 9. A list shorter than the window ends at its own size, and an
    // empty one gives `last` 0, so nothing is drawn.
    window.last = std::min(kHelpWindowRows, static_cast<int>(window.lines.size()));
    window.stale = false;
}

void exchange_help_lines(HelpWindow& window) {
    // Blank lines are made at the first exchange after a reset, as many as there are help lines,
    // so `first` and `last` stay valid whichever set is in place.
    if (window.set_aside.empty()) {
        window.set_aside.assign(window.lines.size(), std::string(kHelpColumnWidth * 2, ' '));
    }
    std::swap(window.lines, window.set_aside);
}

void show_help_window(Tally& t) {
    HelpWindow& w = t.help_window;
    for (int line = w.first; line <= w.last; ++line) {
        write_line(t, line, kHelpWindowTop + line - w.first);
    }
    w.shown = true;
    bind_help_scrolling(t);
}

void enable_help_scrolling(Tally& t) {
    // A list window that a command showed and switched off leaves F9 and
    // F10 bound to its own scrolling; one still up keeps them.
    if (t.console.list_window_state == 0) {
        bind_help_scrolling(t);
    } else {
        t.console.fkeys.enable_range(9, 10);
    }
}

void scroll_help_forward(Tally& t) {
    HelpWindow& w = t.help_window;
    // Stops at the last line, after four steps with 13 lines. A list that does not fill the window
    // stops here too, so the bottom row is always the right one below.
    if (w.last >= static_cast<int>(w.lines.size())) return;
    Screen& s = t.console.screen;
    const Screen::Position at = s.position();
    ++w.first;
    ++w.last;
    // Scrolled before the new line is written, or that line would move up with the rest.
    t.console.service.scroll_help_up();
    write_line(t, w.last, kHelpWindowBottom);
    s.set_position(at);
}

void scroll_help_back(Tally& t) {
    HelpWindow& w = t.help_window;
    // Past this test the window has been scrolled forward, so there is a line above to uncover.
    if (w.first <= 1) return;
    Screen& s = t.console.screen;
    const Screen::Position at = s.position();
    --w.first;
    --w.last;
    t.console.service.scroll_help_down();
    write_line(t, w.first, kHelpWindowTop);
    s.set_position(at);
}

bool help_window_current(const Tally& t) {
    return t.help_window.shown && !t.help_window.stale;
}

}  // namespace tw
