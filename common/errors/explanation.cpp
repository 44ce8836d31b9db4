/*
 * Breaks a text into rows by taking pieces off its front, at a blank where possible, until nothing
 * is left; an empty text gives no rows.
 */
#include "common/errors/explanation.h"

namespace tw {

std::vector<std::string> explanation_rows(std::string_view text, int width) {
    std::vector<std::string> rows;
    const std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 1;
    while (!text.empty()) {
        std::size_t take = text.size();
        if (take > w) {
            take = w;
            // Break after the last blank that leaves at least half a row.
            const std::size_t blank = text.rfind(' ', w);
            // With width 10, "ACCOUNT FILE IS BAD" has its blank at 7, so 8 characters go and the
            // row is "ACCOUNT". A blank at 10 also serves, as it is stripped from the row.
            if (blank != std::string_view::npos && blank >= w / 2) take = blank + 1;
        }
        std::string row(text.substr(0, take));
        while (!row.empty() && row.back() == ' ') row.pop_back();
        rows.push_back(row);
        text.remove_prefix(take);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    }
    return rows;
}

}  // namespace tw
