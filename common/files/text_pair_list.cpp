/*
 * Reads and writes the count line and quoted pairs behind the payee and search-code lists. The
 * announced count says how many pairs to read, the capacity may cut that number, and a second text
 * of one blank is exchanged with a NUL byte in both directions.
 */
#include "common/files/text_pair_list.h"

#include "common/files/item_stream.h"
#include "common/files/number_text.h"
#include "common/files/over_limit.h"

namespace tw {

namespace {

// Built from a length and a character, since a plain "\0" literal would convert to an empty
// string.
const std::string kNul(1, '\0');

}  // namespace

Loaded<BoundedTable<TextPair>> read_text_pairs(std::string_view bytes, const std::string& file_name,
                                               int capacity, Where where) {
    ItemReader in(bytes, file_name, where);
    Loaded<BoundedTable<TextPair>> result{BoundedTable<TextPair>(capacity)};
    result.announced = read_list_count(in);
    result.cut = result.announced > result.table.capacity();
    const int wanted = result.cut ? result.table.capacity() : result.announced;
    result.table.reserve(wanted);
    for (int n = 1; n <= wanted; ++n) {
        try {
            TextPair p;
            p.first = in.text();
            p.second = in.text();
            // (assign, not = " ": g++ 12 -O3 warns wrongly about the latter)
            if (p.second == kNul) p.second.assign(1, ' ');
            result.table.append(std::move(p));
        } catch (const ProgramFailure& f) {
            // Kind and place are kept so callers can still tell failures apart; only the message
            // gains the entry number.
            throw ProgramFailure(f.kind(), f.where(),
                                 std::string(f.what()) + " (entry " + std::to_string(n) + " of " +
                                     std::to_string(result.announced) + ")");
        }
    }
    // A cut list still has unread pairs behind it, so only a complete read can insist on the end.
    if (!result.cut) in.require_end();
    return result;
}

std::string padded_count_line(int count) {
    return number_item(count);
}

std::string text_pair_bytes(const BoundedTable<TextPair>& pairs) {
    ItemWriter out;
    out.reserve(static_cast<std::size_t>(pairs.count()) * 40 + 8);
    out.raw_line(padded_count_line(pairs.count()));
    for (const TextPair& p : pairs)
        out.text(p.first).text(p.second == " " ? kNul : p.second).end_line();
    return out.take();
}

}  // namespace tw
