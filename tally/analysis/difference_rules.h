#pragma once
#include <cstddef>
#include <vector>

namespace tw {

// The rules that look for what explains the difference between a bank
// statement's ending balance and the balance of the cleared transactions.
// Pure functions over whole cents: no floating point is compared here.

// One transaction of the bank account as the rules see it.
struct StatementItem {
    long long cents = 0;   // the amount as stored, in cents
    int side = 1;          // 1: a check (money out of the bank), 2: a deposit
    bool cleared = false;  // cleared on the account's side
    int day = 0;           // day number; 0 for an undated transaction
};

// What the item adds to the running balance once it is counted: minus the
// amount for a check, the amount for a deposit.
long long signed_cents(const StatementItem& item);

// An amount in cents; the amount is kept to cents already (RoundCents).
long long to_cents(double amount);

enum class Reason {
    NotClearedYet,       // uncleared, its signed amount is the difference
    ClearedByMistake,    // cleared, its signed amount is minus the difference
    CheckNotDeposit,     // counted as a check; as a deposit the difference is gone
    DepositNotCheck,     // the reverse
    DigitsSwapped,       // two adjacent digits of the amount swapped
    EnteredTwice,        // the same amount and side twice within 7 days
    TogetherNotCleared,  // a set of uncleared items adds up to the difference
};

struct Finding {
    Reason reason;
    std::vector<int> items;  // indices into the items given, in their order
    // DigitsSwapped: the amount typed and the amount it stands for.
    long long typed = 0;
    long long meant = 0;
};

// How the search over all uncleared items ended. It runs only when no
// other rule found anything; the search for pairs and triples that
// always runs shares its limit of work, and its reaching the limit is
// told as Limit too.
enum class SetSearch { NotRun, OneWay, MoreThanOneWay, NoWay, Limit };

struct Findings {
    std::vector<Finding> list;  // most likely first: the rules in order
    SetSearch search = SetSearch::NotRun;
    bool more_than_shown = false;  // the list stopped at kMostFindings
};

// The steps of work the set searches may take (a pair tried, a node of
// the search over all uncleared items); a few milliseconds.
inline constexpr long long kFinderWorkLimit = 2'000'000;
// The longest list: its numbers are taken at "MARK WHICH AS CLEARED".
inline constexpr std::size_t kMostFindings = 99;
// Two entries of one amount this many days apart or less may be one entry
// made twice.
inline constexpr int kTwiceWithinDays = 7;

// Every rule in order, for a difference (statement minus running balance,
// in cents) that is not 0:
//  1. an uncleared item whose signed amount is the difference;
//  2. a cleared item whose signed amount is minus the difference;
//  3. a cleared item whose signed amount, counted on the other side,
//     explains the difference (twice its amount);
//  4. for a difference divisible by 9, a cleared item whose amount with two
//     adjacent digits swapped would explain it;
//  5. two cleared items of one amount and side, both dated, within 7 days,
//     the amount counted once too often being the difference;
//  6. pairs and triples of uncleared items adding up to the difference;
//     then, when nothing else was found, a search over every subset of the
//     uncleared items, stopped after the second set found or at the limit.
// Items of 0.00 take part in no set.
Findings find_explanations(const std::vector<StatementItem>& items, long long difference,
                           long long work_limit = kFinderWorkLimit);

// The amounts made from an amount in cents (at least three digits, as it is
// written: 0.45 is "045") by swapping two adjacent, different digits, from
// the left; the sign kept.
std::vector<long long> adjacent_digit_swaps(long long cents);

}  // namespace tw
