#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// One character cell: the CP437 character and its attribute
// (background x 16 + foreground, bit 7 blink).
struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 7;
    bool operator==(const Cell&) const = default;
};

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;
using Page = std::array<Cell, kRows * kCols>;
inline constexpr int kPageCount = 5;

enum class CursorShape { Hidden, Underline, Block };

// Attribute for a BASIC-style colour pair: foreground 0-31 (16 and above
// blink), background 0-7.
std::uint8_t make_attribute(int foreground, int background);

// The 80 x 25 text screen with its cursor, current colours and the saved
// page buffers. Rows and columns count from 1. The screen never talks to a
// terminal; a Terminal shows it.
class Screen {
  public:
    Screen();

    Cell& at(int row, int col) { return cells_[index(row, col)]; }
    const Cell& at(int row, int col) const { return cells_[index(row, col)]; }
    Page& cells() { return cells_; }
    const Page& cells() const { return cells_; }
    Page& page(int n) { return pages_.at(n); }
    const Page& page(int n) const { return pages_.at(n); }
    Page& kept_copy() { return kept_; }

    // Cursor. A column of 81 means "past the last column": the next
    // character wraps to the next row first.
    int row() const { return row_; }
    int col() const { return col_ > kCols ? kCols : col_; }
    void locate(int row, int col);
    // The cursor exactly as it is, the place past the last column
    // included, for code that draws elsewhere and puts the cursor back.
    struct Position {
        int row = 1;
        int col = 1;  // 81: past the last column
    };
    Position position() const { return {row_, col_}; }
    void set_position(Position p);
    CursorShape cursor_shape() const { return shape_; }
    void set_cursor_shape(CursorShape s) { shape_ = s; }

    // Current colours.
    void color(int foreground, int background);
    int foreground() const { return fg_; }
    int background() const { return bg_; }
    std::uint8_t attribute() const { return make_attribute(fg_, bg_); }

    // BASIC-style printing at the cursor in the current colours: past
    // column 80 the text wraps, past row 25 the screen scrolls up.
    void print(std::string_view text);
    void new_line();
    void print_line(std::string_view text = {}) {
        print(text);
        new_line();
    }
    // Clear the whole screen to the current colours, cursor home.
    void clear();
    void scroll_up();

    // Direct writes that never move the cursor or scroll; cut at column 80.
    void put_text(int row, int col, std::string_view text, std::uint8_t attr);
    void put_text(int row, int col, std::string_view text) {
        put_text(row, col, text, attribute());
    }
    void blank(int row, int col, int count) { put_text(row, col, std::string(count, ' ')); }

    // A row as UTF-8 text (80 characters) and as its CP437 bytes.
    std::string row_text(int row) const;
    std::string row_bytes(int row) const;

  private:
    static int index(int row, int col) { return (row - 1) * kCols + (col - 1); }
    Page cells_{};
    std::array<Page, kPageCount> pages_{};
    Page kept_{};
    int row_ = 1;
    int col_ = 1;
    int fg_ = 7;
    int bg_ = 0;
    CursorShape shape_ = CursorShape::Hidden;
};

// The row texts of a page (for tests and debugging).
std::string page_row_text(const Page& page, int row);

}  // namespace tw
