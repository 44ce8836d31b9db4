#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "common/files/bounded_table.h"

namespace tw {

inline constexpr const char* kSearchCodesFile = "SRHCODES";

// The 6-character text of a search code: right-justified, with a blank in
// the sign position of a non-negative number ("     5", "   -12", " 32767").
std::string search_code_text(std::int16_t code);

// A search code: its 6-character code text and its name; a name left blank
// is held as one blank.
struct SearchCode {
    std::string code = search_code_text(0);
    std::string name = " ";
    // The numeric value of the code text.
    double value() const;
    bool operator==(const SearchCode&) const = default;
};

// Entries 1 to count in file order, at most the capacity (slot 30). Nothing
// keeps two entries from having the same code.
using SearchCodeList = BoundedTable<SearchCode>;

// The first entry, from 1 upwards, whose code text has the value; 0 when
// there is none.
int find_search_code(const SearchCodeList& list, std::int16_t code);
// The name of that entry; "" when there is none.
std::string search_code_name(const SearchCodeList& list, std::int16_t code);

// Parses SRHCODES into a new list of the given capacity, as read_payees
// does (over-limit cut, a NUL name becomes one blank, damage throws).
Loaded<SearchCodeList> read_search_codes(std::string_view bytes, int capacity);

// The bytes of SRHCODES: " 12 " count line, then code text and name per
// line, a one-blank name written as NUL.
std::string search_code_file_bytes(const SearchCodeList& list);

}  // namespace tw
