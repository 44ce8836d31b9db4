// A listing of 23 transactions written to ACTLIST on the host's files (in a
// fresh directory under /tmp), with ACTLIST already holding 0, 50 or 200
// MB of earlier listings. The listing is appended: its time and memory
// stay those of the 23 lines, whatever the size of the file. The file is
// cut back to its starting size between runs (not timed).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/console/headless_terminal.h"
#include "common/files/number_text.h"
#include "common/platform/clock.h"
#include "common/platform/memory_gauge.h"
#include "common/platform/system_file_system.h"
#include "tally/listings/list_transaction.h"
#include "tally/tally.h"

namespace {

constexpr int kLines = 23;

struct Directory {
    std::string path, old;
    Directory() {
        char name[] = "/tmp/tallywise-bench-XXXXXX";
        path = mkdtemp(name);
        old = std::filesystem::current_path().string();
        if (chdir(path.c_str()) != 0) path.clear();
    }
    ~Directory() {
        if (chdir(old.c_str()) == 0) std::filesystem::remove_all(path);
    }
};

// TALLY's state on the host's files, with a month of 23 transactions and
// the output set to ACTLIST.
struct Listing {
    Directory dir;
    tw::HeadlessTerminal terminal;
    tw::FixedClock clock;
    tw::SystemFileSystem files;
    tw::RecordingPrinter printer;
    tw::RecordingShell shell;
    tw::RecordingLauncher launcher;
    tw::FixedMemoryGauge memory{345678};
    tw::Machine machine{terminal, clock, files, printer, shell, launcher, memory, ""};
    tw::Tally t{machine};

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
            m.files.append("ACTLIST", piece, tw::Where::ReportFile);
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
