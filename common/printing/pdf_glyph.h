#pragma once
#include <cstdint>

namespace tw {

// How a CP437 character is drawn on a PDF page with the fonts every PDF
// reader has: a Courier character (WinAnsi code), a Symbol character (the
// Symbol font's own code), or a drawing: box lines (the arms, 0 none,
// 1 single, 2 double), a shaded or filled part of the cell, or one of a
// few characters neither font holds.
struct PdfGlyph {
    enum class Kind { Courier, Symbol, Box, Block, Peseta, ReversedNot, SuperscriptN, None };
    Kind kind = Kind::None;
    std::uint8_t code = 0;  // Courier or Symbol
    // Box: the arms up, down, left and right.
    std::uint8_t up = 0, down = 0, left = 0, right = 0;
    // Block: the part of the cell filled (fractions of its width and height
    // from its top-left corner) and the grey level (0 black, 1 white).
    double x0 = 0, y0 = 0, x1 = 1, y1 = 1, grey = 0;
};

// The glyph of the character the screen shows for CP437 code c (32-255).
PdfGlyph pdf_glyph(std::uint8_t c);

}  // namespace tw
