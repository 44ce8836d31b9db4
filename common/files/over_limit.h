#pragma once
#include <array>
#include <string>
#include <string_view>

#include "common/files/item_stream.h"

namespace tw {

// The words naming a list in the over-limit warning.
inline constexpr const char* kPayeesWord = "PAYEES";
inline constexpr const char* kSearchCodesWord = "SEARCH CODES";
inline constexpr const char* kTransactionWord = "TRANSACTION";

// How to give a table more room; the last line of the warning, and of the
// message that the month's transaction table is full.
inline constexpr const char* kIncreaseLimitLine = "INCREASE THE NUMBER ALLOWED WITH TLY_INIT.EXE";

// The three lines shown when a file holds more records than its table:
//   "THE <word> FILE HAS MORE RECORDS THAN ALLOWED"   (at column 10)
//   "ONLY 300  WILL BE READ"                          (the next line)
//   "INCREASE THE NUMBER ALLOWED WITH TLY_INIT.EXE"   (at the message column)
// followed by a blank line and the "PRESS ANY KEY TO CONTINUE " pause.
std::array<std::string, 3> over_limit_lines(std::string_view word, int capacity);

// Reads the count line of a list file and checks it: a negative count, a
// fraction or a count above 32767 is damage and throws ProgramFailure(Other).
int read_list_count(ItemReader& in);

}  // namespace tw
