// The rules that look for what explains a statement's difference, as a
// table of items, differences and what each rule finds.
#include "tally/analysis/difference_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tw {
namespace {

StatementItem check(long long cents, bool cleared = false, int day = 0) {
    return {cents, 1, cleared, day};
}
StatementItem deposit(long long cents, bool cleared = false, int day = 0) {
    return {cents, 2, cleared, day};
}

using Found = std::pair<Reason, std::vector<int>>;

std::vector<Found> found_of(const Findings& f) {
    std::vector<Found> out;
    for (const Finding& x : f.list) out.emplace_back(x.reason, x.items);
    return out;
}

std::vector<StatementItem> alternating_two_dollars(int count) {
    std::vector<StatementItem> items;
    for (int i = 0; i < count; ++i) items.push_back(i % 2 ? check(200) : deposit(200));
    return items;
}

TEST(DifferenceRules, FindWhatExplainsTheDifference) {
    struct Case {
        const char* name;
        std::vector<StatementItem> items;
        long long difference;
        std::vector<Found> found;
        SetSearch search = SetSearch::NotRun;
    };
    using R = Reason;
    const Case cases[] = {
        {"an uncleared check", {check(2500, true), check(5000)}, -5000, {{R::NotClearedYet, {1}}}},
        {"an uncleared deposit", {deposit(2500)}, 2500, {{R::NotClearedYet, {0}}}},
        {"a check cleared by mistake",
         {check(4000, true), check(4000)},
         4000,
         {{R::ClearedByMistake, {0}}}},
        {"a check that was a deposit", {check(3000, true)}, 6000, {{R::CheckNotDeposit, {0}}}},
        {"a deposit that was a check", {deposit(3000, true)}, -6000, {{R::DepositNotCheck, {0}}}},
        // 68.40 typed as 64.80: 3.60 = 9 x 0.40.
        {"two digits swapped", {deposit(6480, true)}, 360, {{R::DigitsSwapped, {0}}}},
        {"swapped digits of an uncleared one count nothing",
         {deposit(6480)},
         360,
         {},
         SetSearch::NoWay},
        // Both counted, 4 days apart: each may be cleared by mistake, and
        // together they look like one entry made twice.
        {"entered twice",
         {check(1200, true, 100), check(1200, true, 104)},
         1200,
         {{R::ClearedByMistake, {0}}, {R::ClearedByMistake, {1}}, {R::EnteredTwice, {0, 1}}}},
        {"eight days apart is not twice",
         {check(1200, true, 100), check(1200, true, 108)},
         1200,
         {{R::ClearedByMistake, {0}}, {R::ClearedByMistake, {1}}}},
        {"a pair not cleared",
         {check(1000), check(1500), deposit(700)},
         -2500,
         {{R::TogetherNotCleared, {0, 1}}}},
        {"a triple not cleared",
         {check(1000), check(2000), check(4000)},
         -7000,
         {{R::TogetherNotCleared, {0, 1, 2}}}},
        // No single, pair or triple: the search over all sets, which finds
        // one set of four, or two.
        {"one set of four",
         {check(1000), check(1100), check(1200), check(1300), check(1400), check(1500)},
         -4600,
         {{R::TogetherNotCleared, {0, 1, 2, 3}}},
         SetSearch::OneWay},
        {"more than one way",
         {check(1000), check(1100), check(1200), check(1300), check(1400), check(1500)},
         -4800,
         {{R::TogetherNotCleared, {0, 1, 2, 5}}, {R::TogetherNotCleared, {0, 1, 3, 4}}},
         SetSearch::MoreThanOneWay},
        {"nothing explains it", {check(1000), check(2000, true)}, -1, {}, SetSearch::NoWay},
        // A few hundred items that never add up to an odd difference: the
        // search stops at its limit.
        {"the limit of work", alternating_two_dollars(300), 101, {}, SetSearch::Limit},
    };
    for (const Case& c : cases) {
        const Findings f = find_explanations(c.items, c.difference);
        EXPECT_EQ(found_of(f), c.found) << c.name;
        EXPECT_EQ(f.search, c.search) << c.name;
        EXPECT_FALSE(f.more_than_shown) << c.name;
    }
    // The swapped digits are told: typed 64.80 for 68.40.
    const Findings swapped = find_explanations({deposit(6480, true)}, 360);
    ASSERT_EQ(swapped.list.size(), 1u);
    EXPECT_EQ(swapped.list[0].typed, 6480);
    EXPECT_EQ(swapped.list[0].meant, 6840);
    // A difference of 0 needs no explanation.
    EXPECT_TRUE(find_explanations({check(0), deposit(500)}, 0).list.empty());
}

TEST(DifferenceRules, TheListStopsAtItsLongest) {
    std::vector<StatementItem> many(150, check(500));
    const Findings f = find_explanations(many, -500);
    EXPECT_EQ(f.list.size(), kMostFindings);
    EXPECT_TRUE(f.more_than_shown);
}

TEST(DifferenceRules, AdjacentDigitSwaps) {
    const std::pair<long long, std::vector<long long>> cases[] = {
        {6480, {4680, 6840, 6408}},
        {45, {405, 54}},  // 0.45 is written with its zero: 4.05 or 0.54
        {1100, {1010}},
        {777, {}},
    };
    for (const auto& [cents, swaps] : cases) EXPECT_EQ(adjacent_digit_swaps(cents), swaps) << cents;
}

}  // namespace
}  // namespace tw
