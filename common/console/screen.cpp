/*
 * Holds the 80 x 25 cells row by row in one array and writes to them in two ways. Printing moves
 * the cursor, wraps and scrolls, while placed text leaves the cursor alone and is cut at the
 * edges. Both store bytes as CP437 codes; UTF-8 appears only when a row is read out as text.
 */
#include "common/console/screen.h"

#include <algorithm>
#include <stdexcept>

#include "common/console/cp437.h"

namespace tw {

std::uint8_t make_attribute(int foreground, int background) {
    // Foreground 31 on background 1 gives 0x1F here; bit 4 of the foreground then becomes the
    // blink bit, making 0x9F.
    int attr = ((background & 7) << 4) | (foreground & 15);
    if (foreground & 16) attr |= 0x80;
    return static_cast<std::uint8_t>(attr);
}

Screen::Screen() {
    cells_.fill(Cell{});
    for (auto& p : pages_) p.fill(Cell{});
    kept_.fill(Cell{});
}

void Screen::locate(int row, int col) {
    row_ = std::clamp(row, 1, kRows);
    col_ = std::clamp(col, 1, kCols);
}

void Screen::set_position(Position p) {
    row_ = std::clamp(p.row, 1, kRows);
    // Column 81 is allowed here, unlike in locate, so that a wrap still due survives being saved
    // and put back.
    col_ = std::clamp(p.col, 1, kCols + 1);
}

void Screen::color(int foreground, int background) {
    fg_ = foreground;
    bg_ = background;
}

void Screen::print(std::string_view text) {
    const std::uint8_t attr = attribute();
    for (char c : text) {
        // Wrapping waits for the next character: text that ends exactly at row 25, column 80 does
        // not scroll the screen.
        if (col_ > kCols) new_line();
        at(row_, col_) = Cell{static_cast<std::uint8_t>(c), attr};
        ++col_;
    }
}

void Screen::new_line() {
    col_ = 1;
    if (row_ == kRows) {
        scroll_up();
    } else {
        ++row_;
    }
}

void Screen::clear() {
    cells_.fill(Cell{' ', attribute()});
    row_ = 1;
    col_ = 1;
}

void Screen::scroll_up() {
    std::copy(cells_.begin() + kCols, cells_.end(), cells_.begin());
    std::fill(cells_.end() - kCols, cells_.end(), Cell{' ', attribute()});
}

void Screen::put_text(int row, int col, std::string_view text, std::uint8_t attr) {
    if (row < 1 || row > kRows) return;
    for (char c : text) {
        if (col > kCols) break;
        // Columns left of the screen are skipped but counted: "ABCD" at column -1 shows "CD" from
        // column 1.
        if (col >= 1) at(row, col) = Cell{static_cast<std::uint8_t>(c), attr};
        ++col;
    }
}

std::string page_row_text(const Page& page, int row) {
    std::string out;
    for (int c = 1; c <= kCols; ++c) {
        append_utf8(out, cp437_to_unicode(page[(row - 1) * kCols + (c - 1)].ch));
    }
    return out;
}

std::string Screen::row_text(int row) const {
    return page_row_text(cells_, row);
}

std::string Screen::row_bytes(int row) const {
    std::string out;
    for (int c = 1; c <= kCols; ++c) out += static_cast<char>(at(row, c).ch);
    return out;
}

}  // namespace tw
