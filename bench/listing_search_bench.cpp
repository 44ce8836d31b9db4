// G and S over a month of 32767 transactions (the largest table a 16-bit
// count allows), every line written to ACTLIST. "per_transaction" is the
// time for one transaction of the month: the test, and the line when it
// matches.
#include <benchmark/benchmark.h>

#include <string>

#include "common/console/headless_terminal.h"
#include "common/files/number_text.h"
#include "common/platform/clock.h"
#include "common/platform/memory_file_system.h"
#include "common/platform/memory_gauge.h"
#include "tally/listings/amount_search.h"
#include "tally/listings/comment_search.h"
#include "tally/listings/list_transaction.h"
#include "tally/tally.h"

namespace {

constexpr int kMonth = tw::kMaxTableCapacity;

// A headless machine and TALLY's state with a full month, output to
// ACTLIST.
struct FullMonth {
    tw::HeadlessTerminal terminal;
    tw::FixedClock clock;
    tw::MemoryFileSystem files;
    tw::RecordingPrinter printer;
    tw::RecordingShell shell;
    tw::RecordingLauncher launcher;
    tw::FixedMemoryGauge memory{345678};
    tw::FixedProcesses processes;
    tw::Machine machine{terminal, clock, files, printer, shell, launcher, memory, "", processes};
    tw::Tally t{machine};

    FullMonth() {
        t.transactions = tw::TransactionTable(kMonth);
        for (int i = 1; i <= kMonth; ++i) {
            tw::Transaction r;
            r.amount = tw::RoundCents((i % 20000) * 1.37);
            r.first_account = 1 + i % 75;
            r.second_account = 61 + i % 15;
            r.date = static_cast<std::int16_t>(4277 + i % 30);
            r.comment =
                (i % 10 == 0 ? "RENT FOR MAY " : "GROCERIES AND SUNDRIES ") + std::to_string(i);
            r.search_code = static_cast<std::int16_t>(i % 40);
            r.number = static_cast<std::int16_t>(1000 + i);
            r.cleared = "x io"[i % 4];
            t.transactions.append(r);
        }
        t.output_direction = 'F';
    }

    // One listing as the command runs it, ACTLIST removed afterwards so
    // that every run appends to an empty file.
    template <class MonthPart>
    void list(MonthPart month_part) {
        tw::open_transaction_listing(t);
        month_part();
        tw::close_transaction_listing(t);
        benchmark::DoNotOptimize(files.get("ACTLIST").size());
        files.remove("ACTLIST", tw::Where::ReportFile);
    }
};

void per_transaction(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kMonth);
    state.counters["per_transaction"] = benchmark::Counter(
        kMonth, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_AmountSearch(benchmark::State& state, const char* answer) {
    FullMonth m;
    const tw::SearchWindow amounts = tw::amount_window(answer);
    for (auto _ : state) m.list([&] { tw::list_amount_transactions(m.t, amounts); });
    per_transaction(state);
}
// Every transaction matches / about one in twenty / none.
BENCHMARK_CAPTURE(BM_AmountSearch, all, "*****")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AmountSearch, some, "1****")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AmountSearch, none, "99999")->Unit(benchmark::kMillisecond);

void BM_CommentSearch(benchmark::State& state, const char* text) {
    FullMonth m;
    const tw::CommentPattern pattern = tw::comment_pattern(text);
    for (auto _ : state) m.list([&] { tw::list_comment_transactions(m.t, pattern); });
    per_transaction(state);
}
// Every comment / one in ten (anywhere, lower case) / one in ten at the
// start with a wildcard / none.
BENCHMARK_CAPTURE(BM_CommentSearch, all, "ES")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CommentSearch, some, "for may")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CommentSearch, wildcard, "R?NT")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CommentSearch, none, "NOWHERE")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
