/*
 * Chooses, for one CP437 byte, the way a PDF page will show it, and returns that choice as plain
 * data without drawing anything. The byte is turned into its Unicode value first, and the later
 * tests work on that value: a Courier code where WinAnsi has the character, then box lines, then a
 * switch for Symbol codes, blocks and the drawn characters. Small builder functions fill in just
 * the fields their kind uses and leave the others at the struct's defaults. A value that no test
 * matches comes back with kind None.
 */
#include "common/printing/pdf_glyph.h"

#include "common/console/cp437.h"

namespace tw {
namespace {

// The cast to one byte loses nothing, because pdf_glyph passes no value above 0xFF. A new caller
// has to keep to that and pass a WinAnsi code, not just any Unicode value.
PdfGlyph courier(char32_t u) {
    PdfGlyph g;
    g.kind = PdfGlyph::Kind::Courier;
    g.code = static_cast<std::uint8_t>(u);
    return g;
}

PdfGlyph symbol(std::uint8_t code) {
    PdfGlyph g;
    g.kind = PdfGlyph::Kind::Symbol;
    g.code = code;
    return g;
}

// The order is up, down, left, right, each 0, 1 or 2. Swapping two arguments still compiles but
// turns the corner the wrong way.
PdfGlyph box(int up, int down, int left, int right) {
    PdfGlyph g;
    g.kind = PdfGlyph::Kind::Box;
    g.up = static_cast<std::uint8_t>(up);
    g.down = static_cast<std::uint8_t>(down);
    g.left = static_cast<std::uint8_t>(left);
    g.right = static_cast<std::uint8_t>(right);
    return g;
}

// The y fractions grow downwards, so the lower half block is 0.5 to 1 and the upper half 0 to 0.5.
// Without a grey level the part is solid black.
PdfGlyph block(double x0, double y0, double x1, double y1, double grey = 0) {
    PdfGlyph g;
    g.kind = PdfGlyph::Kind::Block;
    g.x0 = x0;
    g.y0 = y0;
    g.x1 = x1;
    g.y1 = y1;
    g.grey = grey;
    return g;
}

// The kind alone says what to draw, so code, arms and block fields keep their defaults.
PdfGlyph drawn(PdfGlyph::Kind kind) {
    PdfGlyph g;
    g.kind = kind;
    return g;
}

// The arms of the box-drawing characters U+2500 to U+256C that CP437 has.
PdfGlyph box_drawing(char32_t u) {
    switch (u) {
        case 0x2502: return box(1, 1, 0, 0);
        case 0x2524: return box(1, 1, 1, 0);
        case 0x2561: return box(1, 1, 2, 0);
        case 0x2562: return box(2, 2, 1, 0);
        case 0x2556: return box(0, 2, 1, 0);
        case 0x2555: return box(0, 1, 2, 0);
        case 0x2563: return box(2, 2, 2, 0);
        case 0x2551: return box(2, 2, 0, 0);
        case 0x2557: return box(0, 2, 2, 0);
        case 0x255D: return box(2, 0, 2, 0);
        case 0x255C: return box(2, 0, 1, 0);
        case 0x255B: return box(1, 0, 2, 0);
        case 0x2510: return box(0, 1, 1, 0);
        case 0x2514: return box(1, 0, 0, 1);
        case 0x2534: return box(1, 0, 1, 1);
        case 0x252C: return box(0, 1, 1, 1);
        case 0x251C: return box(1, 1, 0, 1);
        case 0x2500: return box(0, 0, 1, 1);
        case 0x253C: return box(1, 1, 1, 1);
        case 0x255E: return box(1, 1, 0, 2);
        case 0x255F: return box(2, 2, 0, 1);
        case 0x255A: return box(2, 0, 0, 2);
        // For example, CP437 code 201 is U+2554, a corner with double arms down and right and none
        // up or left.
        case 0x2554: return box(0, 2, 0, 2);
        case 0x2569: return box(2, 0, 2, 2);
        case 0x2566: return box(0, 2, 2, 2);
        case 0x2560: return box(2, 2, 0, 2);
        case 0x2550: return box(0, 0, 2, 2);
        case 0x256C: return box(2, 2, 2, 2);
        case 0x2567: return box(1, 0, 2, 2);
        case 0x2568: return box(2, 0, 1, 1);
        case 0x2564: return box(0, 1, 2, 2);
        case 0x2565: return box(0, 2, 1, 1);
        case 0x2559: return box(2, 0, 0, 1);
        case 0x2558: return box(1, 0, 0, 2);
        case 0x2552: return box(0, 1, 0, 2);
        case 0x2553: return box(0, 2, 0, 1);
        case 0x256B: return box(2, 2, 1, 1);
        case 0x256A: return box(1, 1, 2, 2);
        case 0x2518: return box(1, 0, 1, 0);
        case 0x250C: return box(0, 1, 0, 1);
        default: return {};
    }
}

}  // namespace

PdfGlyph pdf_glyph(std::uint8_t c) {
    const char32_t u = cp437_to_unicode(c);
    // This tests the byte and not u, so whatever the table gives for control codes is ignored.
    if (c < 32 || c == 127) return {};
    if (u < 0x7F) return courier(u);
    if (u == 0x00A0) return courier(' ');
    if (u > 0xA0 && u <= 0xFF) return courier(u);  // WinAnsi holds Latin-1 here
    if (u == 0x0192) return courier(0x83);         // florin
    // The range stops before the block characters, which start at U+2580 and are handled in the
    // switch below.
    if (u >= 0x2500 && u <= 0x256C) return box_drawing(u);
    switch (u) {
        // The Symbol font's codes for the Greek letters and signs.
        case 0x03B1: return symbol('a');
        case 0x0393: return symbol('G');
        // Symbol has its Greek letters at the places of Latin ones: 'p' is pi there, but would
        // print as a plain p in Courier.
        case 0x03C0: return symbol('p');
        case 0x03A3: return symbol('S');
        case 0x03C3: return symbol('s');
        case 0x03C4: return symbol('t');
        case 0x03A6: return symbol('F');
        case 0x0398: return symbol('Q');
        case 0x03A9: return symbol('W');
        case 0x03B4: return symbol('d');
        case 0x221E: return symbol(0xA5);
        case 0x03C6: return symbol('f');
        case 0x03B5: return symbol('e');
        case 0x2229: return symbol(0xC7);
        case 0x2261: return symbol(0xBA);
        case 0x2265: return symbol(0xB3);
        case 0x2264: return symbol(0xA3);
        case 0x2320: return symbol(0xF3);
        case 0x2321: return symbol(0xF5);
        case 0x2248: return symbol(0xBB);
        case 0x2219: return symbol(0xB7);
        case 0x221A: return symbol(0xD6);
        // Shades and blocks.
        case 0x2591: return block(0, 0, 1, 1, 0.75);
        // Grey is lightness, not ink: the light shade has 0.75, this medium one 0.5 and the dark
        // one 0.25.
        case 0x2592: return block(0, 0, 1, 1, 0.5);
        case 0x2593: return block(0, 0, 1, 1, 0.25);
        case 0x2588: return block(0, 0, 1, 1);
        case 0x2584: return block(0, 0.5, 1, 1);
        case 0x258C: return block(0, 0, 0.5, 1);
        case 0x2590: return block(0.5, 0, 1, 1);
        case 0x2580: return block(0, 0, 1, 0.5);
        // The small square is centred, 0.6 of the cell's width and 0.4 of its height.
        case 0x25A0: return block(0.2, 0.3, 0.8, 0.7);
        case 0x20A7: return drawn(PdfGlyph::Kind::Peseta);
        case 0x2310: return drawn(PdfGlyph::Kind::ReversedNot);
        case 0x207F: return drawn(PdfGlyph::Kind::SuperscriptN);
        default: return {};
    }
}

}  // namespace tw
