/*
 * Converts between payees and the general text pairs, whose functions do the parsing and writing:
 * the name is the first text, the memo the second.
 */
#include "common/files/payee_list.h"

#include <cmath>

#include "common/files/number_text.h"
#include "common/files/text_pair_list.h"

namespace tw {

std::optional<double> payee_list_number(std::string_view answer) {
    if (!is_number_text(answer)) return std::nullopt;
    // In the default rounding mode halves go to the even number: "2.5" gives 2, "3.5" gives 4.
    return std::nearbyint(numeric_value(answer));
}

Loaded<PayeeList> read_payees(std::string_view bytes, int capacity) {
    auto pairs = read_text_pairs(bytes, kPayeesFile, capacity, Where::ReadPayees);
    Loaded<PayeeList> result{PayeeList(capacity), pairs.announced, pairs.cut};
    for (TextPair& p : pairs.table)
        result.table.append(Payee{std::move(p.first), std::move(p.second)});
    return result;
}

std::string payee_file_bytes(const PayeeList& list) {
    BoundedTable<TextPair> pairs(list.count());
    for (const Payee& p : list) pairs.append({p.name, p.memo});
    return text_pair_bytes(pairs);
}

}  // namespace tw
