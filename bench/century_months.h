#pragma once
// The months of the many-months benchmark, also read by the tests that
// check the quick readers and writers against the item reader and writer:
// January 1977 to December 2065, 1,068 months of 320 transactions of a
// household, the same every time.
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "common/dates/day_number.h"
#include "common/files/account.h"
#include "common/files/month_files.h"
#include "common/files/number_text.h"
#include "common/files/transaction.h"
#include "tally/accounts/posting.h"

namespace tw::bench {

inline constexpr int kPerMonth = 320;

// What a month of a household looks like: the comment, the accounts, an
// amount range in cents and the search code.
struct Kind {
    const char* comment;
    int first, second;
    int low_cents, high_cents;
    int code;
};
inline const Kind kKinds[] = {
    {"RENT FOR THE MONTH", 61, 20, 65000, 125000, 12},
    {"SAFEWAY GROCERIES", 61, 12, 1200, 18000, 3},
    {"PG&E ELECTRIC AND GAS", 61, 13, 4000, 16000, 5},
    {"PACIFIC BELL", 61, 13, 2500, 9000, 5},
    {"PAYCHECK ACME TOOL CO", 2, 61, 90000, 240000, 1},
    {"CAR RENTAL AIRPORT", 62, 11, 3000, 30000, 8},
    {"SHELL GASOLINE", 62, 11, 1500, 6000, 8},
    {"DR MILLER OFFICE VISIT", 61, 10, 2000, 25000, 6},
    {"TRANSFER TO SAVINGS", 61, 2, 5000, 50000, 0},
    {"CASH FROM ATM", 61, 1, 2000, 20000, 0},
    {"BIRTHDAY GIFT FOR PARENTS", 62, 14, 1000, 15000, 9},
    {"VISA PAYMENT", 61, 62, 10000, 90000, 0},
    {"LUNCH", 1, 15, 400, 2500, 3},
    {"WATER AND GARBAGE", 61, 13, 2000, 7000, 5},
    {"AUTO INSURANCE", 61, 5, 30000, 90000, 7},
    {"HARDWARE STORE", 62, 16, 500, 12500, 4},
};

// A small deterministic generator, so that every run writes the same months.
struct Sequence {
    unsigned long long state;
    unsigned next() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<unsigned>(state >> 33);
    }
};

// The month files of every month dates can hold, each handed to `put` by
// its bare name: an account file and a transaction file a month.
inline void write_century_months(
    const std::function<void(const std::string& name, const std::string& bytes)>& put) {
    tw::AccountTable accounts;
    const std::pair<int, const char*> names[] = {
        {1, "CASH"},   {2, "SAVINGS"},    {3, "BONDS"},      {5, "INSURANCE"}, {10, "MEDICAL"},
        {11, "CAR"},   {12, "GROCERIES"}, {13, "UTILITIES"}, {14, "GIFTS"},    {15, "MEALS"},
        {16, "HOUSE"}, {20, "RENT"},      {61, "CHECKING"},  {62, "VISA"}};
    for (const auto& [n, name] : names) accounts.at(n).name = name;
    accounts.at(61).opening = accounts.at(61).current = 2500;
    Sequence random{1977};
    int check = 1000;
    for (int year = tw::kFirstYear; year <= tw::kLastYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            tw::TransactionTable table(kPerMonth);
            for (int i = 0; i < kPerMonth; ++i) {
                const Kind& k = kKinds[random.next() % std::size(kKinds)];
                tw::Transaction r;
                const int cents =
                    k.low_cents +
                    static_cast<int>(random.next() %
                                     static_cast<unsigned>(k.high_cents - k.low_cents + 1));
                r.amount = tw::RoundCents(cents / 100.0);
                r.first_account = k.first;
                r.second_account = k.second;
                r.date = static_cast<std::int16_t>(
                    *tw::day_number(month, 1 + static_cast<int>(random.next() % 28), year));
                r.comment = k.comment;
                r.search_code = static_cast<std::int16_t>(k.code);
                r.number = static_cast<std::int16_t>(k.first == 61 ? check++ % 30000 : 0);
                r.cleared = "x xio"[random.next() % 5];
                table.append(r);
                tw::apply_posting(accounts, r, +1);
            }
            put(tw::bare_account_file_name(month, year), tw::account_file_bytes(accounts));
            put(tw::bare_transaction_file_name(month, year), tw::transaction_file_bytes(table));
            for (int n = 1; n <= tw::kAccountCount; ++n)
                accounts.at(n).opening = accounts.at(n).current;
        }
    }
}

}  // namespace tw::bench
