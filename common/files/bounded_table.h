#pragma once
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace tw {

// The largest count a table can have: counts are 16-bit integers.
inline constexpr int kMaxTableCapacity = 32767;

// A table of entries 1 to count, never more than its capacity. The
// capacity is fixed when the table is made (a limit from CONTROL, kept
// within 0 to 32767); entries are stored only as they are added, so a
// large capacity costs nothing until it is used.
template <class Entry>
class BoundedTable {
  public:
    explicit BoundedTable(int capacity) : capacity_(std::clamp(capacity, 0, kMaxTableCapacity)) {}

    int capacity() const { return capacity_; }
    int count() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    bool full() const { return count() >= capacity_; }

    // Entry n, 1 to count; std::out_of_range otherwise.
    Entry& at(int n) { return entries_.at(index(n)); }
    const Entry& at(int n) const { return entries_.at(index(n)); }

    // Adds an entry after the last; false (nothing added) when full.
    bool append(Entry e) {
        if (full()) return false;
        entries_.push_back(std::move(e));
        return true;
    }
    // Puts an entry before entry n (n = count + 1 appends); false when full
    // or n is outside 1 to count + 1.
    bool insert(int n, Entry e) {
        if (full() || n < 1 || n > count() + 1) return false;
        entries_.insert(entries_.begin() + (n - 1), std::move(e));
        return true;
    }
    // Removes entry n; the later entries move down by one.
    void erase(int n) { entries_.erase(entries_.begin() + index(n)); }
    // Keeps entries 1 to n (n below count).
    void truncate(int n) {
        if (n >= 0 && n < count()) entries_.resize(static_cast<std::size_t>(n));
    }
    void clear() { entries_.clear(); }
    // Room for n entries (never more than the capacity) made in advance.
    void reserve(int n) { entries_.reserve(static_cast<std::size_t>(std::clamp(n, 0, capacity_))); }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const BoundedTable& o) const = default;

  private:
    std::size_t index(int n) const {
        if (n < 1 || n > count())
            throw std::out_of_range("entry " + std::to_string(n) + " of a table of " +
                                    std::to_string(count()));
        return static_cast<std::size_t>(n - 1);
    }
    int capacity_;
    std::vector<Entry> entries_;
};

// A table read from a file, with the count the file announced and whether
// the table was cut to its capacity (the caller then shows the over-limit
// warning of over_limit.h).
template <class Table>
struct Loaded {
    Table table;
    int announced = 0;
    bool cut = false;
};

}  // namespace tw
