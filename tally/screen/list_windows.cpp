/*
 * Shows nine-row windows onto the payee and search-code lists and moves them by single entries or
 * whole pages. Showing a window sets its range, draws it, makes it the active one and binds the
 * keys; the scrolling and paging functions then work on whichever window is active. Both kinds
 * share one drawing path and differ only in their list, line text and title. The range, the up
 * flag and the active kind live in t.list_windows, while the console holds a matching state number
 * that returns to 0 when no window is up.
 */
#include "tally/screen/list_windows.h"

#include <algorithm>

#include "tally/tally.h"

namespace tw {

namespace {

constexpr int kWindowRows = 9;
constexpr int kLineWidth = 79;
constexpr int kTitleIndent = 14;

ListWindow& window_of(Tally& t, ListKind kind) {
    return kind == ListKind::Payees ? t.list_windows.payees : t.list_windows.search_codes;
}

int count_of(const Tally& t, ListKind kind) {
    return kind == ListKind::Payees ? t.payees.count() : t.search_codes.count();
}

const char* title_of(ListKind kind) {
    return kind == ListKind::Payees ? "Scroll Payee List with FUNCTION KEYS 9 & 10"
                                    : "Scroll Search Codes with FUNCTION KEYS 9 & 10";
}

// Payee lines carry their number in any use; for search codes the stored use of the window
// decides, so it must be set before drawing.
std::string line_of(const Tally& t, ListKind kind, int entry) {
    if (kind == ListKind::Payees) return payee_window_line(t, entry);
    return search_code_window_line(t, entry, t.list_windows.search_codes.use.numbered);
}

// Text placed into a line at a column, cut at the line's end.
void place(std::string& line, int col, const std::string& text, std::size_t max) {
    // Columns count from 1 and string positions from 0. A column past the end writes nothing, and
    // longer text is cut, so the line keeps its length.
    const std::size_t at = static_cast<std::size_t>(col - 1);
    if (at >= line.size()) return;
    const std::string cut = text.substr(0, std::min(max, line.size() - at));
    line.replace(at, cut.size(), cut);
}

// The entry number right-justified to end at a column.
std::string number_ending_at(int number, int col) {
    std::string digits = std::to_string(number);
    const std::size_t width = static_cast<std::size_t>(col);
    // Entry 7 with column 5 gives four blanks and "7". A number wider than the column comes back
    // whole, and the caller's limit in place() cuts it.
    return digits.size() >= width ? digits : std::string(width - digits.size(), ' ') + digits;
}

void draw_entry(Tally& t, ListKind kind, int entry, int row) {
    t.console.service.write_block(kLineWidth, line_of(t, kind, entry), row, 1);
}

// Draws the range as it stands, without fitting it to the list's present length. A window not yet
// shown has the range 1 to 0, so its rows are cleared and no entry is drawn.
void draw_entries(Tally& t, ListKind kind) {
    const ListWindow& w = window_of(t, kind);
    t.console.service.clear_window(0, w.use.top_row, 1, w.use.top_row + kWindowRows - 1);
    for (int entry = w.first; entry <= w.last; ++entry) {
        // With top row 15 and first entry 4, entry 4 lands on row 15 and entry 12 on row 23.
        draw_entry(t, kind, entry, w.use.top_row + entry - w.first);
    }
}

// The scrolling call must match the rows the window occupies: top row 15 uses the help-window
// pair, and any other top row the lower pair. Moving forward in the list shifts the rows up.
void scroll_rows(Tally& t, const ListWindow& w, bool up) {
    ScreenService& service = t.console.service;
    if (w.use.top_row == 15) {
        up ? service.scroll_help_up() : service.scroll_help_down();
    } else {
        up ? service.scroll_lower_up() : service.scroll_lower_down();
    }
}

void show_window(Tally& t, ListKind kind, const WindowUse& use, int first) {
    const int count = count_of(t, kind);
    // Leaving here also keeps the clamp below valid, which needs an upper bound of at least 1.
    if (count == 0) return;
    ListWindow& w = window_of(t, kind);
    w.use = use;
    w.first = std::clamp(first, 1, count);
    // Near the end of the list the window is shorter: first 18 of 20 entries gives last 20, three
    // rows.
    w.last = std::min(w.first + kWindowRows - 1, count);
    w.up = true;
    t.list_windows.active = kind;
    draw_entries(t, kind);
    if (use.title && count > kWindowRows) {
        // The title stands on row 15 for a window at 17 and on row 13 for one at 15.
        t.console.service.write_block(80, std::string(kTitleIndent, ' ') + title_of(kind),
                                      use.top_row - 2, 1);
    }
    Console& c = t.console;
    // The bindings name no list: they look up the active window at each key press, so showing a
    // second window hands the keys to it.
    c.fkeys.bind(10, [&t] { scroll_list_window_forward(t); });
    c.fkeys.bind(9, [&t] { scroll_list_window_back(t); });
    c.fkeys.enable(9);
    c.fkeys.enable(10);
    if (!use.keeps_output_keys) {
        c.fkeys.disable(7);
        c.fkeys.disable(8);
    }
    c.list_window_state = static_cast<int>(kind);
    // This stays installed after the window is switched off; page_list_window then does nothing
    // because of its up check.
    c.page_list_window = [&t](std::uint8_t scan_code) { page_list_window(t, scan_code); };
}

// Clears the up flag first, which stops scrolling and paging for this window, then resets the
// keys. F7 and F8 are enabled even if the window had kept them on. The range is left as it was.
void switch_off_keys(Tally& t, ListKind kind) {
    ListWindow& w = window_of(t, kind);
    w.up = false;
    Console& c = t.console;
    c.fkeys.disable(9);
    c.fkeys.disable(10);
    c.fkeys.enable(7);
    c.fkeys.enable(8);
    // The paging keys go with the window that is switched off; another
    // window still up keeps them.
    const ListWindow& other =
        window_of(t, kind == ListKind::Payees ? ListKind::SearchCodes : ListKind::Payees);
    if (other.up) {
        t.list_windows.active = kind == ListKind::Payees ? ListKind::SearchCodes : ListKind::Payees;
        c.list_window_state = static_cast<int>(t.list_windows.active);
    } else {
        c.list_window_state = 0;
    }
}

// Runs a window change with the cursor kept where it was.
template <class Change>
void keeping_cursor(Tally& t, Change change) {
    // The position is taken before the change because drawing and scrolling may move the cursor
    // while a line is being typed.
    Screen& s = t.console.screen;
    const Screen::Position at = s.position();
    change();
    s.set_position(at);
}

}  // namespace

std::string payee_window_line(const Tally& t, int entry) {
    const Payee& p = t.payees.at(entry);
    std::string line(kLineWidth, ' ');
    place(line, 1, number_ending_at(entry, 5), 5);
    place(line, 10, p.name, 48);
    // Placed after the name, so the memo wins where a name of more than 40 characters runs into
    // column 50.
    place(line, 50, p.memo, 29);
    return line;
}

std::string search_code_window_line(const Tally& t, int entry, bool numbered) {
    const SearchCode& s = t.search_codes.at(entry);
    std::string line(kLineWidth, ' ');
    // The number ends at column 15; without it those columns stay blank and the code still starts
    // at column 20.
    if (numbered) place(line, 1, number_ending_at(entry, 15), 15);
    place(line, 20, s.code, 6);
    place(line, 30, s.name, 39);
    return line;
}

void show_payee_window(Tally& t, const WindowUse& use, int first) {
    show_window(t, ListKind::Payees, use, first);
}

void show_search_code_window(Tally& t, const WindowUse& use) {
    show_window(t, ListKind::SearchCodes, use, 1);
}

void redraw_payee_window(Tally& t) {
    draw_entries(t, ListKind::Payees);
}

void redraw_search_code_window(Tally& t) {
    draw_entries(t, ListKind::SearchCodes);
}

void switch_off_payee_window_keys(Tally& t) {
    switch_off_keys(t, ListKind::Payees);
}

void switch_off_search_code_window_keys(Tally& t) {
    switch_off_keys(t, ListKind::SearchCodes);
}

void release_payee_window(Tally& t) {
    // Only the payee window puts a kept screen back; the search-code release below leaves its rows
    // as they are.
    t.console.service.put_back_copy();
    switch_off_keys(t, ListKind::Payees);
}

void release_search_code_window(Tally& t) {
    switch_off_keys(t, ListKind::SearchCodes);
}

void scroll_list_window_forward(Tally& t) {
    const ListKind kind = t.list_windows.active;
    ListWindow& w = window_of(t, kind);
    const int count = count_of(t, kind);
    if (!w.up || count == 0 || w.last >= count) return;
    keeping_cursor(t, [&] {
        ++w.first;
        ++w.last;
        scroll_rows(t, w, true);
        // The range has already moved, so w.last is the newly uncovered entry, drawn on the ninth
        // row: 25 for top row 17, 23 for top row 15.
        draw_entry(t, kind, w.last, w.use.top_row + kWindowRows - 1);
    });
}

void scroll_list_window_back(Tally& t) {
    const ListKind kind = t.list_windows.active;
    ListWindow& w = window_of(t, kind);
    if (!w.up || w.first <= 1) return;
    keeping_cursor(t, [&] {
        --w.first;
        --w.last;
        scroll_rows(t, w, false);
        draw_entry(t, kind, w.first, w.use.top_row);
    });
}

void page_list_window(Tally& t, std::uint8_t scan_code) {
    const ListKind kind = t.list_windows.active;
    ListWindow& w = window_of(t, kind);
    const int count = count_of(t, kind);
    // At least ten entries are needed, so the page arithmetic below can always fill nine rows
    // inside the list.
    if (!w.up || count < kWindowRows + 1) return;
    int first = w.first, last = w.last;
    switch (scan_code) {
        case scan::AltZ:
            if (first == 1) return;
            first = 1;
            last = kWindowRows;
            break;
        case scan::AltX:
            if (last == count) return;
            last = count;
            first = last - (kWindowRows - 1);
            break;
        case scan::AltA:
            if (first == 1) return;
            // Stops at the first entry but still shows a full page: from first 5, the result is 1
            // to 9.
            first = std::max(first - kWindowRows, 1);
            last = first + kWindowRows - 1;
            break;
        case scan::AltS:
            if (last == count) return;
            // The last page is kept full by overlapping: with 25 entries, 10 to 18 becomes 17 to
            // 25, not 19 to 25.
            last = std::min(last + kWindowRows, count);
            first = last - (kWindowRows - 1);
            break;
        default:
            return;
    }
    if (first == w.first && last == w.last) return;
    keeping_cursor(t, [&] {
        w.first = first;
        w.last = last;
        draw_entries(t, kind);
    });
}

// Repeats the key settings made when the window was shown, since the screen's own handler step may
// have enabled F7 and F8 again. It must therefore run after that step.
void list_window_keys_after_handler(Tally& t) {
    if (t.console.list_window_state == 0) return;
    const ListWindow& w = window_of(t, t.list_windows.active);
    if (!w.up) return;
    FunctionKeys& keys = t.console.fkeys;
    keys.enable(9);
    keys.enable(10);
    if (!w.use.keeps_output_keys) {
        keys.disable(7);
        keys.disable(8);
    }
}

}  // namespace tw
