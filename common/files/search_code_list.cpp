/*
 * Holds search codes as fixed-width text but looks them up by numeric value. Files go through the
 * shared pair layout, with the code as the first text and the name as the second.
 */
#include "common/files/search_code_list.h"

#include <cstdio>

#include "common/files/number_text.h"
#include "common/files/text_pair_list.h"

namespace tw {

std::string search_code_text(std::int16_t code) {
    // The longest result is six characters, as in "-32768", so the buffer also has room for the
    // terminator.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%6d", static_cast<int>(code));
    return buf;
}

double SearchCode::value() const {
    return numeric_value(code);
}

int find_search_code(const SearchCodeList& list, std::int16_t code) {
    int n = 0;
    for (const SearchCode& s : list) {
        ++n;
        // Comparing values rather than texts lets "5" and "     5" both match 5.
        if (s.value() == code) return n;
    }
    // Entries count from 1, which leaves 0 free to mean no match.
    return 0;
}

std::string search_code_name(const SearchCodeList& list, std::int16_t code) {
    int n = find_search_code(list, code);
    return n == 0 ? std::string() : list.at(n).name;
}

Loaded<SearchCodeList> read_search_codes(std::string_view bytes, int capacity) {
    auto pairs = read_text_pairs(bytes, kSearchCodesFile, capacity, Where::ReadSearchCodes);
    Loaded<SearchCodeList> result{SearchCodeList(capacity), pairs.announced, pairs.cut};
    for (TextPair& p : pairs.table)
        result.table.append(SearchCode{std::move(p.first), std::move(p.second)});
    return result;
}

std::string search_code_file_bytes(const SearchCodeList& list) {
    BoundedTable<TextPair> pairs(list.count());
    for (const SearchCode& s : list) pairs.append({s.code, s.name});
    return text_pair_bytes(pairs);
}

}  // namespace tw
