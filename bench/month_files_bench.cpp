// Reading and writing a month of 32767 transactions (the largest table a
// 16-bit count allows). "per_transaction" is the time for one record.
#include <benchmark/benchmark.h>

#include <string>

#include "common/files/account.h"
#include "common/files/month_transaction_reader.h"
#include "common/files/number_text.h"
#include "common/files/transaction.h"

namespace {

// Times the conversion between a full transaction table and the bytes of its file, in both
// directions, and a round trip of the account file. The bytes stay in strings in memory, so no
// disk time enters the figures. The transaction benchmarks take their data from one generator, run
// before the timed loop, and report through one helper, so their per-record times can be compared
// directly.
constexpr int kMonth = tw::kMaxTableCapacity;

tw::TransactionTable full_month() {
    tw::TransactionTable t(kMonth);
    // Runs from 1 to kMonth inclusive, which fills the table exactly to its capacity.
    for (int i = 1; i <= kMonth; ++i) {
        tw::Transaction r;
        r.amount = tw::RoundCents((i % 100000) * 1.37);
        r.first_account = 1 + i % 75;
        r.second_account = 61 + i % 15;
        r.date = static_cast<std::int16_t>(4277 + i % 30);
        // The number at the end makes each comment different and lets the record length vary, as i
        // grows from one digit to five.
        r.comment = "GROCERIES AND SUNDRIES " + std::to_string(i);
        // Codes run from -5 to 34, so negative numbers are converted too.
        r.search_code = static_cast<std::int16_t>(i % 40 - 5);
        r.number = static_cast<std::int16_t>(1000 + i);
        r.cleared = "x io"[i % 4];
        t.append(r);
    }
    return t;
}

// Called after the timed loop, when the iteration count is final. Each pass must handle exactly
// kMonth records for the figures to hold.
void per_transaction(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kMonth);
    // For example, 100 passes in 2 seconds make 1,638,350 records a second, which the inversion
    // turns into about 0.61 microseconds each.
    state.counters["per_transaction"] = benchmark::Counter(
        kMonth, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_WriteMonth(benchmark::State& state) {
    const tw::TransactionTable month = full_month();
    std::size_t size = 0;
    for (auto _ : state) {
        std::string bytes = tw::transaction_file_bytes(month);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    per_transaction(state);
    // The cast keeps the product signed, as the iteration count is.
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(size));
}
BENCHMARK(BM_WriteMonth)->Unit(benchmark::kMillisecond);

void BM_ReadMonth(benchmark::State& state) {
    const std::string bytes = tw::transaction_file_bytes(full_month());
    for (auto _ : state) {
        // The result is a new object on each pass, so creating and destroying its table is part of
        // the time.
        auto loaded = tw::read_transactions(bytes, "T09.88", kMonth);
        benchmark::DoNotOptimize(loaded.table.count());
    }
    per_transaction(state);
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(bytes.size()));
}
BENCHMARK(BM_ReadMonth)->Unit(benchmark::kMillisecond);

// The item reader alone: what a file the quick way does not take costs.
void BM_ReadMonthItemByItem(benchmark::State& state) {
    // The same bytes as in BM_ReadMonth, so the difference between the two times comes from the
    // reader alone.
    const std::string bytes = tw::transaction_file_bytes(full_month());
    for (auto _ : state) {
        auto loaded = tw::read_transactions_item_by_item(bytes, "T09.88", kMonth);
        benchmark::DoNotOptimize(loaded.table.count());
    }
    per_transaction(state);
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(bytes.size()));
}
BENCHMARK(BM_ReadMonthItemByItem)->Unit(benchmark::kMillisecond);

// The scans through many months read each month into the table kept from
// the month before.
void BM_ReadMonthIntoKeptTable(benchmark::State& state) {
    const std::string bytes = tw::transaction_file_bytes(full_month());
    // Created once outside the loop: from the second pass on, each read starts with a table still
    // holding the month before.
    tw::TransactionTable table(kMonth);
    for (auto _ : state) {
        const int announced = tw::read_transactions_into(table, bytes, "T09.88");
        benchmark::DoNotOptimize(announced);
    }
    per_transaction(state);
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(bytes.size()));
}
BENCHMARK(BM_ReadMonthIntoKeptTable)->Unit(benchmark::kMillisecond);

void BM_ReadAndWriteAccounts(benchmark::State& state) {
    tw::AccountTable accounts;
    // Amounts with fractions and of both signs: account 2 gets 200.5 and -7.
    for (int n = 1; n <= tw::kAccountCount; ++n)
        accounts.at(n) = {"ACCOUNT " + std::to_string(n), n * 100.25, n * -3.5};
    const std::string bytes = tw::account_file_bytes(accounts);
    for (auto _ : state) {
        // Reading and writing are timed together, so the figure is for the pair and cannot be
        // split.
        auto back = tw::read_accounts(bytes, "A09.88");
        std::string again = tw::account_file_bytes(back);
        benchmark::DoNotOptimize(again.data());
    }
}
BENCHMARK(BM_ReadAndWriteAccounts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
