/*
 * Builds the over-limit warning and checks the count that can lead to it; the list readers compare
 * the checked count with their table's capacity.
 */
#include "common/files/over_limit.h"

#include "common/files/bounded_table.h"
#include "common/files/number_text.h"

namespace tw {

std::array<std::string, 3> over_limit_lines(std::string_view word, int capacity) {
    return {"THE " + std::string(word) + " FILE HAS MORE RECORDS THAN ALLOWED",
            "ONLY" + number_item(capacity) + " WILL BE READ", kIncreaseLimitLine};
}

int read_list_count(ItemReader& in) {
    long long n = in.whole_number();
    if (n < 0) in.fail(FailureKind::Other, "the count " + std::to_string(n) + " is negative");
    if (n > kMaxTableCapacity)
        in.fail(FailureKind::Other, "the count " + std::to_string(n) + " is above " +
                                        std::to_string(kMaxTableCapacity));
    // The two checks above leave 0 to kMaxTableCapacity, so the cast loses nothing.
    return static_cast<int>(n);
}

}  // namespace tw
