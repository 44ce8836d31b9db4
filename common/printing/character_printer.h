#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Where a job stands on the paper, in inches from the paper's top-left
// corner: column 1 starts at `left`; every page's first line starts at
// `top` (the top of form), except the job's first page, whose first line
// starts at `first_top` (a check in the middle of a three-check sheet).
// `page_length` runs from the top of form to the next one.
struct PrintArea {
    double left = 0.25;
    double top = 0.25;
    double first_top = 0.25;
    double page_length = 10.75;
};

// One character as the printer put it on the paper: its cell, in inches
// from the paper's top-left corner (x its left edge, y the top of its
// line), the cell's width (the pitch, twice that in double width) and
// height (the line spacing), the CP437 code and the type style.
struct PrintedCell {
    int page = 0;
    double x = 0;
    double y = 0;
    double width = 0.1;
    double height = 1.0 / 6;
    std::uint8_t code = ' ';
    bool bold = false;
    bool underline = false;
};

// A printed job: its cells, its pages (a job has at least one; pages left
// blank at its end, as after a closing form feed, are not counted), and
// the control sequences it sent that this printer does not carry out, each
// named once in the order first met ("ESC x", "ESC 25").
struct PrintedJob {
    std::vector<PrintedCell> cells;
    int pages = 1;
    std::vector<std::string> skipped_codes;
    // The pitch and line spacing in force when the first line ended (after
    // the setup codes), the number of lines the first page holds from the
    // first line on, and that line's top: what an alignment grid follows.
    double first_pitch = 0.1;
    double first_spacing = 1.0 / 6;
    int first_page_lines = 1;
};

// Prints a printer stream as a 9-pin or 24-pin character printer does:
// 10 characters to the inch, 6 lines to the inch. Handled:
//   CR (to column 1), LF and VT (next line, column 1), FF (next page),
//   BS (one character back), TAB (stops every 8 columns);
//   ESC @ reset; ESC 0, ESC 1, ESC 2, ESC 3 n, ESC A n line spacing of
//   1/8, 7/72, 1/6, n/216 and n/72 inch; ESC J n a feed of n/216 inch;
//   ESC C n page length of n lines (ESC C 0 n: n inches);
//   SI, ESC SI condensed (17 to the inch, 20 from 12), DC2 back;
//   ESC M 12 and ESC P 10 to the inch; ESC E / ESC F and ESC G / ESC H
//   bold on / off; ESC W n, SO, ESC SO, DC4 double width (SO for the rest
//   of the line); ESC - n underline; ESC ! n the master select of these;
//   ESC $ n1 n2 the absolute position n/60 inch.
// Other ESC sequences are skipped by their length and named in
// skipped_codes; other control codes (NUL, BEL, DEL, ...) print nothing.
// Bytes 32-255 print as their CP437 characters.
PrintedJob print_on_character_printer(std::string_view stream, const PrintArea& area);

}  // namespace tw
