#pragma once
#include <cstdint>
#include <vector>

namespace tw {

// Where the payees stand now against the numbers the standard-transaction
// lists on disk use for them. The payee editor's deletes and sorts move
// payees; until PAYEES is written, the lists still name them by their old
// numbers, and the same commit rewrites the lists' numbers.
class PayeeNumbering {
  public:
    // Starts following the payees while `count` of them stand in their
    // listed order (nothing when already following).
    void follow(int count);
    bool following() const { return following_; }
    // The list changes as the editor makes them (entries from 1).
    void appended();
    void erased(int entry);
    void exchanged(int a, int b);
    // True when a payee a list may name stands at another number now.
    bool moved() const;
    // The number the payee listed as `number` has now: 0 when it was
    // deleted; a number that named no payee stays as it is.
    std::int16_t now(std::int16_t number) const;
    // PAYEES and the lists agree again.
    void written() { *this = PayeeNumbering(); }

  private:
    bool following_ = false;
    int listed_count_ = 0;
    // For each entry now (from entry 1), its listed number; 0 for a new one.
    std::vector<int> listed_;
};

}  // namespace tw
