#pragma once
#include <string>

namespace tw {

// The written amount of a check: the amount in words, with the cents as a
// fraction of 100, filled with hyphens to the field width. The text always
// begins with a blank and only its first word is capitalised:
//   123.45, width 50 -> " One hundred twenty-three and 45/100" + 14 "-"
//   0.05             -> " NONE and 05/100" (no dollars)
//   1000000          -> " One million" (whole dollars: no cents part)
// Hyphens are added only when the text is more than 3 characters shorter
// than the width; they then fill it to exactly `width` characters.
// Otherwise the text is left as it is, even when it is longer than width.
// 0.00 gives the empty text (then all hyphens).
//
// The amount is first rounded to whole cents, half away from zero, exactly
// as the check's numeric picture rounds it, so the words and the figures of
// a check always state the same amount. The cents are written when the
// fraction left after the dollars is at least 0.00999999977648258 (one cent
// as single precision holds it: this absorbs the binary error of a value in
// cents) or, for amounts so large that their own binary error is bigger,
// one cent less that error.
//
// A negative amount is written with the capitalised word "Minus" in front
// (" Minus twelve and 50/100"; no dollars then reads "none"). From a
// billion on, the billions are written as a whole number before the rest
// (" One billion five hundred million", " Two thousand billion"). From
// 10,000,000,000,000 on, and for a value that is not a number, the cents
// can no longer be told apart and the text is " AMOUNT TOO LARGE" (filled
// with hyphens like any other).
std::string AmountInWords(double amount, int width);

// One group of the written amount, with its guard: the whole number
// `group` (1 to 999) of the dollars not yet written, `remaining`. When the
// sign position and the first digit of the number-to-text forms of the two
// differ, the group came out one too high through rounding and is taken one
// lower. Returns the group's words (each with a blank in front, the first
// one capitalised) and the group as written.
struct AmountGroup {
    std::string words;
    double group = 0;
};
AmountGroup AmountGroupWords(double remaining, double group);

}  // namespace tw
