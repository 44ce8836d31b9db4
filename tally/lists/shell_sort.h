#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw {

// A sort key field: the text left-justified and padded with blanks, or cut,
// to the width.
inline std::string key_field(std::string_view text, std::size_t width) {
    std::string field(text.substr(0, width));
    field.resize(width, ' ');
    return field;
}

// The list editors' sort. keys[n - 1] is the key of entry n; the keys are
// sorted ascending by character code, and exchange(i, j) is called for
// every exchange of entries i and j (counted from 1) so that the caller can
// carry its entries along. The gap starts at count / 2 and is halved
// after every pass until it is 0; in a pass, for each j from 1 to
// count - gap, i starts at j and, while i >= 1, entries i and i + gap are
// exchanged unless key i is smaller (equal keys are exchanged too) and i
// goes down by the gap.
template <class Exchange>
void shell_sort(std::vector<std::string>& keys, Exchange exchange) {
    const int count = static_cast<int>(keys.size());
    for (int gap = count / 2; gap > 0; gap /= 2) {
        for (int j = 1; j <= count - gap; ++j) {
            for (int i = j; i >= 1; i -= gap) {
                std::string& lower = keys[static_cast<std::size_t>(i - 1)];
                std::string& upper = keys[static_cast<std::size_t>(i + gap - 1)];
                if (lower < upper) break;
                std::swap(lower, upper);
                exchange(i, i + gap);
            }
        }
    }
}

}  // namespace tw
