#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "common/errors/failure.h"
#include "common/files/bounded_table.h"

namespace tw {

// PAYEES and SRHCODES share one layout: a blank-padded count line, then two
// quoted texts per line, the second written as one NUL byte when it is one
// blank. These read and write that layout; the lists map the pairs to
// their entries.
using TextPair = std::pair<std::string, std::string>;

Loaded<BoundedTable<TextPair>> read_text_pairs(std::string_view bytes, const std::string& file_name,
                                               int capacity, Where where);

// The blank-padded count line TALLY writes (" 12 ").
std::string padded_count_line(int count);

std::string text_pair_bytes(const BoundedTable<TextPair>& pairs);

}  // namespace tw
