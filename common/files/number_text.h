#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// Amounts are kept to whole cents: floor(x * 100 + 0.1) * 0.01. The added
// tenth of a cent absorbs binary representation error, so -12.34 stays
// -12.34 through any number of reads and writes, while 12.345 becomes 12.34.
double RoundCents(double x);

// A number as the data files hold it: no blanks, a minus sign for negative
// values, no zero before the point (.5, -.25), no trailing zeros, no point
// for whole values, and enough digits that a value rounded to cents reads
// back unchanged.
std::string number_text(double value);

// A number as the programs print it without a picture: a blank (the sign
// position) or a minus sign, the digits, and one blank after.
std::string number_item(double value);
// The same without the trailing blank (" 5", "-5").
std::string signed_number_text(double value);

// The value of the number at the start of a text: blanks, tabs and line
// feeds anywhere are ignored; an optional sign, digits, one decimal point
// and an exponent are taken; reading stops at the first other character;
// a text without a number gives 0.
double numeric_value(std::string_view text);

// True when the text (blanks around it allowed) is a number and nothing else.
bool is_number_text(std::string_view text);

// The text without its blanks and with the commas between the groups of
// three digits of its whole part taken out ("1,234.56" -> "1234.56");
// nullopt when a comma there stands out of place ("1,23", "1234,567").
std::optional<std::string> without_thousands_commas(std::string_view text);

// The value of an answer to an amount question: a number as numeric_value
// reads it, whose whole part may part its digits into groups of three with
// commas ("1,234.56" is 1234.56); an answer without a number at its start
// (empty, "Q") is 0. An answer holding anything else after its number (a
// comma out of place, letters) gives no value, so an amount is never
// silently shortened.
std::optional<double> typed_amount(std::string_view answer);

}  // namespace tw
