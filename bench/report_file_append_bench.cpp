// A listing of 23 transactions written to ACTLIST on the host's files (in a
// fresh directory under /tmp), with ACTLIST already holding 0, 50 or 200
// MB of earlier listings. The listing is appended: its time and memory
// stay those of the 23 lines, whatever the size of the file. The file is
// cut back to its starting size between runs (not timed).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "bench/bench_support.h"
#include "common/files/number_text.h"
#include "tally/listings/list_transaction.h"

namespace {

constexpr int kLines = 23;

// TALLY's state on the host's files, with a month of 23 transactions and
// the output set to ACTLIST.
struct Listing {
    tw::bench::ScratchDirectory dir;
    tw::bench::TallyOnHostFiles host;
    tw::Tally& t = host.t;

    Listing() {
        t.transactions = tw::TransactionTable(kLines);
        for (int i = 1; i <= kLines; ++i) {
            tw::Transaction r;
            r.amount = tw::RoundCents(i * 13.37);
            r.first_account = 61;
            r.second_account = 1 + i % 60;
            r.date = static_cast<std::int16_t>(4277 + i);
            r.comment = "GROCERIES AND SUNDRIES " + std::to_string(i);
            r.number = static_cast<std::int16_t>(1000 + i);
            t.transactions.append(r);
        }
        t.output_direction = 'F';
    }
};

std::uintmax_t peak_memory_bytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<std::uintmax_t>(u.ru_maxrss) * 1024;
}

void BM_ListingAppendedToActlist(benchmark::State& state) {
    Listing m;
    const auto earlier = static_cast<std::uintmax_t>(state.range(0)) << 20;
    {
        // The earlier listings, written in pieces.
        const std::string piece(1 << 20, 'x');
        for (std::uintmax_t n = 0; n < earlier; n += piece.size())
            m.host.files.append("ACTLIST", piece, tw::Where::ReportFile);
    }
    const std::uintmax_t peak_before = peak_memory_bytes();
    for (auto _ : state) {
        tw::open_transaction_listing(m.t);
        for (int i = 1; i <= kLines; ++i) tw::list_transaction(m.t, i);
        tw::close_transaction_listing(m.t);
        state.PauseTiming();
        std::filesystem::resize_file(m.dir.path + "/ACTLIST", earlier);
        state.ResumeTiming();
    }
    state.counters["file_MB"] = static_cast<double>(state.range(0));
    state.counters["peak_growth_MiB"] =
        static_cast<double>(peak_memory_bytes() - peak_before) / (1 << 20);
}
BENCHMARK(BM_ListingAppendedToActlist)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
