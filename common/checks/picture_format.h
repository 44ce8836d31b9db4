#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace tw {

// Numeric pictures lay out numbers on screens, in reports and on checks.
//
// A picture is literal characters around numeric fields. A field is built
// from:
//   "#"    one digit position;
//   "."    the decimal point; the "#" after it give the number of decimals,
//          and the value is rounded (half away from zero) to that many;
//   ","    anywhere before the point: the integer digits are grouped by
//          threes with commas; the comma counts as one position;
//   "$$"   at the start: a dollar sign directly before the first digit (two
//          positions, one of them the dollar sign);
//   "**"   at the start: the positions left of the number are filled with
//          "*" instead of blanks (two positions);
//   "**$"  at the start: both (three positions).
// The field is as wide as its characters and the number is right-aligned in
// it. An integer part of 0 is shown as "0" before the point when there is
// room for it (".50" in ".##", "0.50" in "#.##"). Every other character is a
// literal and is copied as it stands.
//
// Several values with one picture: each value takes the next field, the
// picture starting again from its beginning when its fields are used up;
// the literals up to the next field are copied before each value and after
// the last one ("##/" with 5 and 7 gives " 5/ 7/").
//
// A negative value gets a minus sign directly before its dollar sign or its
// first digit ("-12.50", " -$12.50", "**-$1.50"); the sign takes a position
// of the field. A rounded value of zero shows no sign.
//
// A value that does not fit its field (its digits, commas, sign and dollar
// sign wider than the field) is never cut: it is shown whole with a "%" in
// front, as classic BASIC does ("%123" for 123 in "##", "%100.00" for 99.999
// in "##.##"). The text is then longer than the field, so the overflow is
// plain to see and no digit is lost. A value that is not a number at all
// (infinite or NaN) shows "%" and the field filled with "*".
//
// A picture without any field cannot show a value: FormatPicture throws
// ProgramFailure(InvalidArgument) naming the picture; HasNumericField tells
// callers beforehand.
std::string FormatPicture(std::string_view picture, double value);
std::string FormatPicture(std::string_view picture, std::initializer_list<double> values);
std::string FormatPicture(std::string_view picture, std::span<const double> values);

bool HasNumericField(std::string_view picture);

// A figure for a field of fixed width among others (a listing's amount
// column, an account cell): the value in the picture while it fits; a
// value too wide for it is shown in the same width without the thousands
// commas, then without the cents (rounded to whole units), and when even
// that is too wide, as the width in "*". So the text is always as wide as
// the picture and never moves or covers the field after it. For pictures
// of one field of "#", ",", "." only.
std::string FitPicture(std::string_view picture, double value);

// The value rounded to the given number of decimals, half away from zero,
// the way a picture rounds it (the written amount rounds the same way, so a
// check's figures and words always agree).
double RoundToPlaces(double value, int places);

}  // namespace tw
