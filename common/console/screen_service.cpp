/*
 * Draws on a screen owned by the caller and copies whole pages between the visible cells, the
 * numbered buffers and the kept copy. None of this moves the cursor or changes the current
 * colours. Attribute 0 is replaced by the current colours before drawing, so black on black cannot
 * be asked for by its own value.
 */
#include "common/console/screen_service.h"

#include <algorithm>

namespace tw {

void ScreenService::save_page(int n) {
    // A page number outside 0-4 throws std::out_of_range from the array's at().
    screen_.page(n) = screen_.cells();
}

void ScreenService::restore_page(int n) {
    screen_.cells() = screen_.page(n);
}

void ScreenService::write_into_page(int n, int row, int col, std::string_view text,
                                    std::uint8_t attr) {
    if (row < 1 || row > kRows) return;
    Page& page = screen_.page(n);
    const std::uint8_t a = resolve(attr);
    for (char c : text) {
        if (col > kCols) break;
        if (col >= 1) page[(row - 1) * kCols + (col - 1)] = Cell{static_cast<std::uint8_t>(c), a};
        ++col;
    }
}

void ScreenService::recolor(std::uint8_t attr) {
    const std::uint8_t a = resolve(attr);
    for (auto& cell : screen_.cells()) cell.attr = a;
    // The numbered pages change too, so restoring one does not bring old colours back; the kept
    // copy keeps its own.
    for (int n = 0; n < kPageCount; ++n) {
        for (auto& cell : screen_.page(n)) cell.attr = a;
    }
}

void ScreenService::write_block(int width, std::string_view text, int row, int col,
                                std::uint8_t attr) {
    const std::uint8_t a = resolve(attr);
    if (width < 1) return;
    std::string line;
    auto flush = [&] {
        screen_.put_text(row, col, line, a);
        line.clear();
        // The row advances even for an empty line, so "~~" passes over a row without changing it.
        ++row;
    };
    for (char c : text) {
        if (c == '~') {
            flush();
            continue;
        }
        line += c;
        // A full line is written at once. With width 5, "ABCDE~F" therefore puts F two rows below
        // ABCDE, as the "~" ends a further, empty line.
        if (static_cast<int>(line.size()) == width) flush();
    }
    if (!line.empty()) flush();
}

void ScreenService::clear_window(std::uint8_t attr, int top, int left, int bottom) {
    const std::uint8_t a = resolve(attr);
    for (int r = std::max(top, 1); r <= std::min(bottom, kRows); ++r) {
        for (int c = std::max(left, 1); c <= kCols; ++c) screen_.at(r, c) = Cell{' ', a};
    }
}

void ScreenService::scroll(int top, int bottom, bool up, std::uint8_t attr) {
    const std::uint8_t a = resolve(attr);
    // The copy runs away from the freed row, so each row is read before it is overwritten; the
    // opposite order would repeat one row through the window.
    if (up) {
        for (int r = top; r < bottom; ++r) {
            for (int c = 1; c <= kCols; ++c) screen_.at(r, c) = screen_.at(r + 1, c);
        }
        for (int c = 1; c <= kCols; ++c) screen_.at(bottom, c) = Cell{' ', a};
    } else {
        for (int r = bottom; r > top; --r) {
            for (int c = 1; c <= kCols; ++c) screen_.at(r, c) = screen_.at(r - 1, c);
        }
        for (int c = 1; c <= kCols; ++c) screen_.at(top, c) = Cell{' ', a};
    }
}

void ScreenService::keep_copy() {
    screen_.kept_copy() = screen_.cells();
}

void ScreenService::put_back_copy() {
    screen_.cells() = screen_.kept_copy();
}

}  // namespace tw
