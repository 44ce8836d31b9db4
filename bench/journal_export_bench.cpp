// The journal export over every month that dates can hold: January 1977 to
// December 2065, 1,068 months of 320 transactions, the files in memory.
// "per_transaction" is the time for one transaction of the journal.
#include <benchmark/benchmark.h>

#include <string>

#include "common/dates/day_number.h"
#include "common/files/account.h"
#include "common/files/month_files.h"
#include "common/files/number_text.h"
#include "common/files/program_parameters.h"
#include "common/files/transaction.h"
#include "common/platform/memory_file_system.h"
#include "tally/accounts/posting.h"
#include "tally/journal/journal_export.h"

namespace {

// Builds a deterministic set of books in a memory file system once, then times exporting the whole
// range as one journal string. Account balances run on from month to month, so the months must be
// written in calendar order. The two constants size the data and also divide the measured time, so
// they must match what is written.
constexpr int kPerMonth = 320;
constexpr int kMonths = (tw::kLastYear - tw::kFirstYear + 1) * 12;

void write_century(tw::MemoryFileSystem& fs) {
    tw::ProgramParameters p;
    p.account_file = "A01.77";
    p.transaction_file = "T01.77";
    fs.put(tw::kControlFile, tw::control_bytes(p));
    tw::AccountTable accounts;
    for (int n = 1; n <= tw::kAccountCount; ++n) accounts.at(n).name = "ACCOUNT " + std::to_string(n);
    const char* comments[] = {"RENT FOR THE MONTH", "GROCERIES", "ELECTRIC BILL", "PAYCHECK",
                              "CAR INSURANCE", "DOCTOR VISIT"};
    for (int year = tw::kFirstYear; year <= tw::kLastYear; ++year)
        for (int month = 1; month <= 12; ++month) {
            tw::TransactionTable table{kPerMonth};
            for (int i = 0; i < kPerMonth; ++i) {
                tw::Transaction t;
                // With i below 320 the product peaks at 11803, so the remainder never wraps:
                // amounts run from 5.00 to 831.21.
                t.amount = tw::RoundCents(5 + (i * 37 % 20000) * 0.07);
                // The two accounts never coincide: i = 3 gives 5 and 61, i = 4 gives 62 and 5.
                t.first_account = i % 3 == 0 ? 2 + i % 50 : 61 + i % 3;
                t.second_account = i % 3 == 0 ? 61 : 1 + i % 60;
                // Days stay within 1 to 28, which every month has, so the day number can be
                // dereferenced unchecked.
                t.date = static_cast<std::int16_t>(*tw::day_number(month, 1 + i % 28, year));
                t.comment = comments[i % 6];
                t.search_code = static_cast<std::int16_t>(i % 12);
                t.number = static_cast<std::int16_t>(1000 + i);
                t.cleared = "x io"[i % 4];
                table.append(t);
                tw::apply_posting(accounts, t, +1);
            }
            const auto names = tw::month_file_names("", month, year);
            fs.put(names.account, tw::account_file_bytes(accounts));
            fs.put(names.transaction, tw::transaction_file_bytes(table));
            // Runs after the account file is stored, so that file keeps this month's opening
            // balances and the next month starts from its closing ones.
            for (int n = 1; n <= tw::kAccountCount; ++n) accounts.at(n).opening = accounts.at(n).current;
        }
}

void BM_JournalOfEveryMonth(benchmark::State& state) {
    tw::MemoryFileSystem fs;
    write_century(fs);
    std::size_t size = 0;
    // Only the export is timed; the files are built once, before the loop.
    for (auto _ : state) {
        const std::string journal = tw::export_journal(fs, {1, tw::kFirstYear}, {12, tw::kLastYear});
        size = journal.size();
        benchmark::DoNotOptimize(journal.data());
    }
    state.SetItemsProcessed(state.iterations() * kMonths * kPerMonth);
    // Rate and inversion together give seconds per transaction: 341,760 transactions in 0.34 s
    // come to about 1 microsecond.
    state.counters["per_transaction"] =
        benchmark::Counter(kMonths * kPerMonth,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["journal_MB"] = static_cast<double>(size) / 1e6;
}
BENCHMARK(BM_JournalOfEveryMonth)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
