#pragma once

namespace tw {

struct Tally;

// Y, skip line or page on the printer or in ACTLIST: "ENTER  L  TO SKIP A
// LINE or  P  TO SKIP A PAGE  [P]"; Enter or "P" writes a line holding a
// form feed, "L" asks "SKIP HOW MANY LINES  [1]" and writes that many empty
// lines (at least one). The destination is then released, without the
// closing empty line and with the printer line counter as it was. With
// the screen or 123.PRN selected only "PRINTER OR FILE MUST BE SELECTED
// FOR OUTPUT" is shown.
void skip_line_or_page(Tally& t);

}  // namespace tw
