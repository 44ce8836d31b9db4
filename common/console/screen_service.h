#pragma once
#include <cstdint>
#include <string_view>

#include "common/console/screen.h"

namespace tw {

// The screen routines that all three programs draw with: pages, text
// blocks, recolouring, window clearing and the two scrolling windows.
// An attribute of 0 means the screen's current colours.
class ScreenService {
  public:
    explicit ScreenService(Screen& screen) : screen_(screen) {}

    // Copy the visible screen into page n (0-4), and back.
    void save_page(int n);
    void restore_page(int n);
    // Write a text into page n at a cell position (does not touch the screen).
    void write_into_page(int n, int row, int col, std::string_view text, std::uint8_t attr = 0);
    // Give the screen and every saved page the attribute, characters unchanged.
    void recolor(std::uint8_t attr);
    // Write a text from row and column, cut into lines of width characters;
    // "~" ends a line early and is not shown.
    void write_block(int width, std::string_view text, int row, int col, std::uint8_t attr = 0);
    // Clear rows top to bottom, from the left column to column 80.
    void clear_window(std::uint8_t attr, int top, int left, int bottom);
    // Scroll rows 17-25 up / down by one row; the freed row is blank.
    void scroll_lower_up(std::uint8_t attr = 0) { scroll(17, 25, true, attr); }
    void scroll_lower_down(std::uint8_t attr = 0) { scroll(17, 25, false, attr); }
    // The same for rows 15-23 (help window and the editors' list windows).
    void scroll_help_up(std::uint8_t attr = 0) { scroll(15, 23, true, attr); }
    void scroll_help_down(std::uint8_t attr = 0) { scroll(15, 23, false, attr); }
    // Keep a copy of the screen before a list window is drawn over it, and
    // put it back afterwards.
    void keep_copy();
    void put_back_copy();

  private:
    std::uint8_t resolve(std::uint8_t attr) const { return attr == 0 ? screen_.attribute() : attr; }
    void scroll(int top, int bottom, bool up, std::uint8_t attr);
    Screen& screen_;
};

}  // namespace tw
