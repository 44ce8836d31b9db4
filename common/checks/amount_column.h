#pragma once

namespace tw {

// The width of the amount column of listings and account cells, the
// picture "#######,.##".
inline constexpr int kAmountColumnWidth = 11;

// An amount as FitPicture("#######,.##", ...) shows it, written at `p` and
// `p` moved past it: rounded half away from zero to cents, right-aligned
// in eleven positions, the whole part grouped by threes, without the
// commas when it does not fit with them, in whole units when it does not
// fit even so. False, with nothing written, for an amount too wide for
// that (FitPicture then shows asterisks) or no number at all. The quick
// way of the columns every listed line and account cell has.
bool put_amount_column(char*& p, double value);

}  // namespace tw
