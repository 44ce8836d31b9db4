/*
 * Finds, in whole cents, which transactions could account for a difference. Tests of single items
 * and of equal pairs come first, then pairs and triples of uncleared items by hash lookup, and a
 * search over subsets only while the list is still empty. One collector keeps the list to its
 * longest length, and one work counter runs through both set searches, so steps spent on triples
 * are missing for the subsets. Findings stand in the order the rules ran, so moving a rule changes
 * the numbering the user sees.
 */
#include "tally/analysis/difference_rules.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace tw {

namespace {

// Collects the findings up to the longest list.
struct Collector {
    Findings& out;
    bool add(Finding f) {
        if (out.list.size() >= kMostFindings) {
            // Set only when one more finding is offered to a full list, so a list of exactly 99 is
            // not reported as cut short.
            out.more_than_shown = true;
            return false;
        }
        out.list.push_back(std::move(f));
        return true;
    }
    bool full() const { return out.more_than_shown; }
};

void single_item_rules(const std::vector<StatementItem>& items, long long d, Collector& c) {
    const int n = static_cast<int>(items.size());
    // 1: not cleared yet.
    for (int i = 0; i < n && !c.full(); ++i)
        if (!items[i].cleared && signed_cents(items[i]) == d) c.add({Reason::NotClearedYet, {i}});
    // 2: cleared by mistake.
    for (int i = 0; i < n && !c.full(); ++i)
        if (items[i].cleared && signed_cents(items[i]) == -d)
            c.add({Reason::ClearedByMistake, {i}});
    // 3: on the wrong side; counted the other way it adds minus twice.
    for (int i = 0; i < n && !c.full(); ++i) {
        const StatementItem& it = items[i];
        // A cleared check of 25.00 counts as -2500; as a deposit it would count 2500, so a
        // difference of 5000 matches.
        if (it.cleared && it.cents != 0 && -2 * signed_cents(it) == d)
            c.add({it.side == 1 ? Reason::CheckNotDeposit : Reason::DepositNotCheck, {i}});
    }
    // 4: two digits swapped.
    if (d % 9 == 0) {
        for (int i = 0; i < n && !c.full(); ++i) {
            const StatementItem& it = items[i];
            if (!it.cleared) continue;
            const long long s = signed_cents(it);
            for (long long meant : adjacent_digit_swaps(it.cents)) {
                const long long meant_signed = it.side == 1 ? -meant : meant;
                if (meant_signed - s == d) {
                    Finding f{Reason::DigitsSwapped, {i}};
                    f.typed = it.cents;
                    f.meant = meant;
                    // This leaves only the loop over the swaps; the loop over the items then ends
                    // by full().
                    if (!c.add(std::move(f))) break;
                }
            }
        }
    }
    // 5: entered twice: both counted, one of them too many.
    for (int i = 0; i < n && !c.full(); ++i) {
        const StatementItem& a = items[i];
        // The surplus entry has to be taken away again: a deposit of 20.00 counted twice makes the
        // difference -2000.
        if (!a.cleared || a.day == 0 || signed_cents(a) != -d) continue;
        // Starting after i reports a pair once; three equal entries within the days allowed give
        // three pairs.
        for (int j = i + 1; j < n && !c.full(); ++j) {
            const StatementItem& b = items[j];
            if (b.cleared && b.day != 0 && b.side == a.side && b.cents == a.cents &&
                std::abs(b.day - a.day) <= kTwiceWithinDays)
                c.add({Reason::EnteredTwice, {i, j}});
        }
    }
}

// The uncleared items that may take part in a set, and their signed amounts.
struct SetPool {
    // Parallel vectors: a position in the pool leads through `index` back to the item in the
    // caller's list.
    std::vector<int> index;
    std::vector<long long> value;
};

SetPool set_pool(const std::vector<StatementItem>& items) {
    SetPool p;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        // Cleared items are in the balance already, and an item of zero would fit into any set
        // without changing its sum.
        if (items[i].cleared || items[i].cents == 0) continue;
        p.index.push_back(i);
        p.value.push_back(signed_cents(items[i]));
    }
    return p;
}

// Pairs and triples adding up to the difference. False when the work ran out.
bool pairs_and_triples(const SetPool& p, long long d, long long& work, long long limit,
                       Collector& c) {
    const int n = static_cast<int>(p.value.size());
    std::unordered_map<long long, std::vector<int>> at;  // value -> positions in the pool
    // Positions are added in rising order, which the upper_bound below depends on.
    for (int k = 0; k < n; ++k) at[p.value[k]].push_back(k);
    // Hands over only positions after the given one, so a combination appears in one order and no
    // item is used twice: for values 10 and 10 and a difference of 20 only the pair (0, 1) comes
    // out.
    const auto later = [&](long long value, int after, auto&& each) {
        const auto found = at.find(value);
        if (found == at.end()) return;
        const std::vector<int>& ks = found->second;
        for (auto k = std::upper_bound(ks.begin(), ks.end(), after); k != ks.end(); ++k)
            if (!each(*k)) return;
    };
    for (int i = 0; i < n && !c.full(); ++i) {
        if (++work > limit) return false;
        later(d - p.value[i], i, [&](int j) {
            return c.add({Reason::TogetherNotCleared, {p.index[i], p.index[j]}});
        });
    }
    for (int i = 0; i < n && !c.full(); ++i) {
        for (int j = i + 1; j < n && !c.full(); ++j) {
            // The third item is looked up, not looped over, so the triples take n(n-1)/2 steps:
            // 499,500 for 1,000 items.
            if (++work > limit) return false;
            later(d - p.value[i] - p.value[j], j, [&](int k) {
                return c.add({Reason::TogetherNotCleared, {p.index[i], p.index[j], p.index[k]}});
            });
        }
    }
    return true;
}

// Any subset of the pool adding up to the difference: a depth-first search
// choosing each item in or out, largest amounts first, cut off where the
// items left cannot reach what is still missing. Iterative, so that a
// pool of any size never runs the stack out.
SetSearch search_all_sets(const SetPool& p, long long d, long long& work, long long limit,
                          Collector& c) {
    const int n = static_cast<int>(p.value.size());
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) order[static_cast<std::size_t>(k)] = k;
    // Large amounts decided early narrow the reachable range soonest; equal ones keep their order
    // in the pool.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return std::llabs(p.value[static_cast<std::size_t>(a)]) >
               std::llabs(p.value[static_cast<std::size_t>(b)]);
    });
    std::vector<long long> v(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) v[static_cast<std::size_t>(k)] = p.value[order[k]];
    // What the items from k on can add at most and at least.
    std::vector<long long> most(static_cast<std::size_t>(n) + 1, 0), least(most);
    // Summed from the back: amounts 50, -30, 20 give most = 70, 20, 20, 0 and least = -30, -30, 0,
    // 0.
    for (int k = n - 1; k >= 0; --k) {
        most[k] = most[k + 1] + std::max(0LL, v[k]);
        least[k] = least[k + 1] + std::min(0LL, v[k]);
    }
    enum : char { Open, In, Out };
    std::vector<char> choice(static_cast<std::size_t>(n), Open);
    int depth = 0, taken = 0, found = 0;
    // Holds d minus the items now In. Choices before `depth` are In or Out, those from `depth` on
    // are Open.
    long long missing = d;
    for (;;) {
        bool descend = true;
        if (++work > limit)
            return found > 0 ? (found > 1 ? SetSearch::MoreThanOneWay : SetSearch::OneWay)
                             : SetSearch::Limit;
        if (taken > 0 && missing == 0) {
            Finding f{Reason::TogetherNotCleared, {}};
            for (int k = 0; k < depth; ++k)
                if (choice[k] == In) f.items.push_back(p.index[order[k]]);
            // The search met the items by size; a finding lists them in the caller's order.
            std::sort(f.items.begin(), f.items.end());
            c.add(std::move(f));
            if (++found == 2) return SetSearch::MoreThanOneWay;
            descend = false;
        } else if (depth == n || missing > most[depth] || missing < least[depth]) {
            descend = false;
        }
        if (descend) {
            choice[depth] = In;
            missing -= v[depth];
            ++taken;
            ++depth;
            continue;
        }
        // Back up to the last item taken in and try it left out.
        for (;;) {
            // No item is left to turn, so the search is complete; a second set would have returned
            // already.
            if (depth == 0) return found == 1 ? SetSearch::OneWay : SetSearch::NoWay;
            --depth;
            if (choice[depth] == In) {
                choice[depth] = Out;
                missing += v[depth];
                --taken;
                ++depth;
                break;
            }
            // This item was tried both in and out under the choices before it, so it is open again
            // for the next ones.
            choice[depth] = Open;
        }
    }
}

}  // namespace

long long signed_cents(const StatementItem& item) {
    return item.side == 1 ? -item.cents : item.cents;
}

long long to_cents(double amount) {
    // Rounding matters: 0.29 * 100 lies just below 29 in binary, and a plain cast would give 28.
    return std::llround(amount * 100.0);
}

std::vector<long long> adjacent_digit_swaps(long long cents) {
    const bool negative = cents < 0;
    std::string digits = std::to_string(negative ? -cents : cents);
    // With the zeros in place, 45 is "045" and gives 405 and 54.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    std::vector<long long> out;
    for (std::size_t k = 0; k + 1 < digits.size(); ++k) {
        if (digits[k] == digits[k + 1]) continue;
        std::string swapped = digits;
        std::swap(swapped[k], swapped[k + 1]);
        const long long value = std::stoll(swapped);
        out.push_back(negative ? -value : value);
    }
    return out;
}

Findings find_explanations(const std::vector<StatementItem>& items, long long difference,
                           long long work_limit) {
    Findings out;
    if (difference == 0) return out;
    Collector c{out};
    single_item_rules(items, difference, c);
    const SetPool pool = set_pool(items);
    long long work = 0;
    // What was found before the limit stays in the list. With a full list both loops end at once
    // without reaching it.
    if (!pairs_and_triples(pool, difference, work, work_limit, c)) {
        out.search = SetSearch::Limit;
        return out;
    }
    if (out.list.empty()) out.search = search_all_sets(pool, difference, work, work_limit, c);
    return out;
}

}  // namespace tw
