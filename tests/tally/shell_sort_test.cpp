#include "tally/lists/shell_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace tw {
namespace {

// The sort carries the entries along through its exchanges: after it, the
// entries are in the order a stable sort by key gives, up to the order of
// entries with equal keys.
TEST(ShellSort, MatchesAStableSortOnRandomLists) {
    std::mt19937 random(1988);
    for (int list = 0; list < 200; ++list) {
        const int count = std::uniform_int_distribution<int>(0, 60)(random);
        // Few letters, so that equal keys are common.
        std::uniform_int_distribution<int> letter('A', 'D');
        std::uniform_int_distribution<int> length(0, 3);
        std::vector<std::string> keys;
        for (int k = 0; k < count; ++k) {
            std::string key;
            for (int n = length(random); n > 0; --n) key += static_cast<char>(letter(random));
            keys.push_back(key);
        }
        std::vector<std::string> entries = keys;  // what the exchanges move
        std::vector<std::string> reference = keys;
        std::stable_sort(reference.begin(), reference.end());

        shell_sort(keys, [&](int a, int b) {
            std::swap(entries[static_cast<std::size_t>(a - 1)],
                      entries[static_cast<std::size_t>(b - 1)]);
        });
        EXPECT_EQ(keys, reference) << "list " << list;
        EXPECT_EQ(entries, reference) << "list " << list;
    }
}

TEST(ShellSort, ComparesByCharacterCode) {
    std::vector<std::string> keys = {"b", "\x82", "B", " ", "a"};
    shell_sort(keys, [](int, int) {});
    EXPECT_EQ(keys, (std::vector<std::string>{" ", "B", "a", "b", "\x82"}));
}

// Equal keys are exchanged too: two equal keys swap places.
TEST(ShellSort, ExchangesEqualKeys) {
    std::vector<std::string> keys = {"X", "X"};
    std::vector<int> exchanges;
    shell_sort(keys, [&](int a, int b) { exchanges.push_back(a * 10 + b); });
    EXPECT_EQ(exchanges, std::vector<int>{12});
}

TEST(ShellSort, KeyFields) {
    EXPECT_EQ(key_field("AB", 4), "AB  ");
    EXPECT_EQ(key_field("ABCDEF", 4), "ABCD");
    EXPECT_EQ(key_field("", 2), "  ");
}

}  // namespace
}  // namespace tw
