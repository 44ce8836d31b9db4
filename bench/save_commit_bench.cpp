// Saving a month of 32767 transactions as one commit on the host's files
// (in a fresh directory under /tmp): CONTROL, the account file and the
// transaction file written to their temporary files, the record, the
// renames and the directory made safe. Compare with the plain writes of
// the same bytes to see what the commit costs.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/bench_support.h"
#include "common/files/account.h"
#include "common/files/commit_set.h"
#include "common/files/number_text.h"
#include "common/files/transaction.h"
#include "common/platform/system_file_system.h"

namespace {

// Times the same three files saved in two ways: gathered in a commit set, and written one after
// another. Names, contents and the kind of write passed along are the same in both, so the
// difference is the cost of the commit. Each benchmark first moves the process into a temporary
// directory, because the file names are relative, and moves back when it ends. The contents are
// prepared before the loop and stay out of the time.
constexpr int kMonth = tw::kMaxTableCapacity;

std::string full_month_bytes() {
    tw::TransactionTable t(kMonth);
    for (int i = 1; i <= kMonth; ++i) {
        tw::Transaction r;
        r.amount = tw::RoundCents((i % 100000) * 1.37);
        r.first_account = 1 + i % 75;
        r.second_account = 61 + i % 15;
        r.date = static_cast<std::int16_t>(4277 + i % 30);
        r.comment = "GROCERIES AND SUNDRIES " + std::to_string(i);
        r.number = static_cast<std::int16_t>(1000 + i);
        t.append(r);
    }
    return tw::transaction_file_bytes(t);
}

void BM_SaveMonthAsOneCommit(benchmark::State& state) {
    tw::bench::ScratchDirectory dir;
    tw::SystemFileSystem fs;
    const std::string transactions = full_month_bytes();
    const std::string accounts = tw::account_file_bytes(tw::AccountTable{});
    for (auto _ : state) {
        tw::CommitSet set(fs);
        set.add("CONTROL", "\"Version \",\"2.200\",\"\",40,\"A09.88\",\"T09.88\",7,0\r\n",
                tw::Where::WriteControl);
        set.add("A09.88", accounts, tw::Where::WriteAccounts);
        set.add("T09.88", transactions, tw::Where::WriteTransactions);
        set.commit();
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<long long>(transactions.size() + accounts.size()));
}
BENCHMARK(BM_SaveMonthAsOneCommit)->Unit(benchmark::kMillisecond);

void BM_SaveMonthAsSeparateWrites(benchmark::State& state) {
    tw::bench::ScratchDirectory dir;
    tw::SystemFileSystem fs;
    const std::string transactions = full_month_bytes();
    const std::string accounts = tw::account_file_bytes(tw::AccountTable{});
    for (auto _ : state) {
        fs.write("CONTROL", "\"Version \",\"2.200\",\"\",40,\"A09.88\",\"T09.88\",7,0\r\n",
                 tw::Where::WriteControl);
        fs.write("A09.88", accounts, tw::Where::WriteAccounts);
        fs.write("T09.88", transactions, tw::Where::WriteTransactions);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<long long>(transactions.size() + accounts.size()));
}
BENCHMARK(BM_SaveMonthAsSeparateWrites)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
