/*
 * Keeps, for each present position in a list, the number its entry had when following began, or 0
 * for an entry added later. Each change to the list must be reported here in the order it happens,
 * or the numbers found afterwards are wrong.
 */
#include "common/files/payee_numbering.h"

#include <algorithm>
#include <utility>

namespace tw {

void PayeeNumbering::follow(int count) {
    // A second call changes nothing, so the first numbering stays the reference.
    if (following_) return;
    following_ = true;
    listed_count_ = count;
    listed_.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (int k = 0; k < count; ++k) listed_[static_cast<std::size_t>(k)] = k + 1;
}

void PayeeNumbering::appended() {
    if (following_) listed_.push_back(0);
}

void PayeeNumbering::erased(int entry) {
    if (!following_ || entry < 1 || entry > static_cast<int>(listed_.size())) return;
    listed_.erase(listed_.begin() + (entry - 1));
}

void PayeeNumbering::exchanged(int a, int b) {
    const int size = static_cast<int>(listed_.size());
    if (!following_ || a < 1 || b < 1 || a > size || b > size) return;
    std::swap(listed_[static_cast<std::size_t>(a - 1)], listed_[static_cast<std::size_t>(b - 1)]);
}

bool PayeeNumbering::moved() const {
    for (int n = 1; n <= listed_count_; ++n) {
        if (now(static_cast<std::int16_t>(n)) != n) return true;
    }
    return false;
}

std::int16_t PayeeNumbering::now(std::int16_t number) const {
    if (!following_ || number < 1 || number > listed_count_) return number;
    // After entry 2 of 3 is erased, listed_ holds 1, 3: old number 3 is now 2, and old number 2
    // gives 0.
    const auto at = std::find(listed_.begin(), listed_.end(), static_cast<int>(number));
    if (at == listed_.end()) return 0;
    return static_cast<std::int16_t>(at - listed_.begin() + 1);
}

}  // namespace tw
