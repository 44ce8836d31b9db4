// The search through many months over every month that dates can hold:
// January 1977 to December 2065, 1,068 months of 320 transactions, as
// files on disk, read through the real file system. Timed through the code
// the commands run once their question is answered: G "12*" and S "RENT"
// over the range written to ACTLIST, and the balance history of accounts
// 61 and 5. "per_transaction" is the time for one transaction of the
// range; "peak_MB" the process's peak resident memory after the run.
// The finder of what explains a statement's difference runs over the same
// range for checking account 61: the months read and the rules
// (finder_scan_and_rules), the rules alone on the items read once
// (finder_rules; one_cent: a difference of 0.01), and the whole finder with its list to ACTLIST and
// Enter at its marking question (finder_listed); "items" counts the account's transactions and
// "uncleared" those the set searches go through. The difference is minus one uncleared check of the
// middle month, so that the rules find it and the search for pairs and triples runs to its limit.
// The searches run over the first year of the range, then over the whole range without a match,
// then with their matches, so that the peaks show what grows with the months and what with the
// lines listed.
//
//   bench_many_months [--data DIR] [--from MM.YY] [--to MM.YY] [benchmark flags]
//
// Without --data the months are written to a temporary directory, removed
// at the end. With it, the month files of DIR are searched (any missing
// month is passed over as the command passes over it) and nothing is
// written there: ACTLIST goes to a temporary directory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/century_months.h"
#include "common/console/headless_terminal.h"
#include "common/dates/day_number.h"
#include "common/files/account.h"
#include "common/files/month_files.h"
#include "common/files/number_text.h"
#include "common/files/transaction.h"
#include "common/platform/clock.h"
#include "common/platform/memory_gauge.h"
#include "common/platform/system_file_system.h"
#include "tally/accounts/posting.h"
#include "tally/analysis/balance_history.h"
#include "tally/analysis/difference_finder.h"
#include "tally/analysis/difference_rules.h"
#include "tally/analysis/month_range.h"
#include "tally/analysis/range_searches.h"
#include "tally/listings/amount_search.h"
#include "tally/listings/comment_search.h"
#include "tally/tally.h"

namespace {

namespace fs = std::filesystem;

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// "MM.YY" as the date-range dialogue takes a month and a two-digit year.
bool parse_month(const std::string& text, tw::MonthYear& out) {
    int month = 0, year = 0;
    char dot = 0;
    if (std::sscanf(text.c_str(), "%d%c%d", &month, &dot, &year) != 3 || dot != '.') return false;
    if (month < 1 || month > 12 || !tw::is_range_year(year)) return false;
    out = {month, tw::typed_year(year)};
    return true;
}

// TALLY's state on a headless terminal and the real file system, output
// to ACTLIST in the scratch directory.
struct Scan : tw::bench::TallyOnHostFiles {
    int missing_months = 0;  // each takes a key at its message

    explicit Scan(const fs::path& data) {
        t.params.data_directory = data.string() + "/";
        t.transactions = tw::TransactionTable(tw::kMaxTableCapacity);
        t.output_direction = 'F';
    }

    // One command's listing over the range; ACTLIST removed afterwards,
    // outside the timing (the floor removes nothing either), so that every
    // run appends to an empty file.
    void run(benchmark::State& state, const std::function<void()>& listing) {
        terminal.type(std::string(static_cast<std::size_t>(missing_months), ' '));
        t.output_direction = 'F';
        listing();
        state.PauseTiming();
        benchmark::DoNotOptimize(files.exists("ACTLIST"));
        files.remove("ACTLIST", tw::Where::ReportFile);
        state.ResumeTiming();
    }

    // The lines one more listing (untimed) writes to ACTLIST, its closing
    // empty line left out.
    double lines_of(const std::function<void()>& listing) {
        terminal.type(std::string(static_cast<std::size_t>(missing_months), ' '));
        t.output_direction = 'F';
        listing();
        const std::string bytes = files.read("ACTLIST").value_or("");
        files.remove("ACTLIST", tw::Where::ReportFile);
        return static_cast<double>(std::count(bytes.begin(), bytes.end(), '\n')) - 1;
    }
};

double peak_megabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct RangeFacts {
    int months = 0;
    int missing = 0;  // transaction files
    bool account_file_missing = false;
    long long transactions = 0;
};

RangeFacts facts_of(const fs::path& data, const tw::MonthRange& range) {
    RangeFacts f;
    tw::SystemFileSystem files;
    for (tw::MonthYear m = range.start; !tw::month_before(range.final, m); m = tw::next_month(m)) {
        ++f.months;
        if (!files.exists((data / tw::bare_account_file_name(m.month, m.year)).string()))
            f.account_file_missing = true;
        const std::string name = (data / tw::bare_transaction_file_name(m.month, m.year)).string();
        const auto bytes = files.read(name);
        if (!bytes) {
            ++f.missing;
            continue;
        }
        f.transactions += tw::read_transactions(*bytes, name, tw::kMaxTableCapacity).table.count();
    }
    return f;
}

void report(benchmark::State& state, const RangeFacts& f) {
    state.SetItemsProcessed(state.iterations() * f.transactions);
    state.counters["months"] = f.months;
    state.counters["per_transaction"] = benchmark::Counter(
        static_cast<double>(f.transactions),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak_MB"] = peak_megabytes();
}

// The host paths of a kind of month file over the range, found before the
// timing starts.
std::vector<std::string> host_paths_of(const fs::path& data, const tw::MonthRange& range,
                                       bool account_files) {
    std::vector<std::string> paths;
    for (tw::MonthYear m = range.start; !tw::month_before(range.final, m); m = tw::next_month(m)) {
        const std::string bare = account_files ? tw::bare_account_file_name(m.month, m.year)
                                               : tw::bare_transaction_file_name(m.month, m.year);
        paths.push_back(tw::SystemFileSystem::host_path((data / bare).string()));
    }
    return paths;
}

// Open, read whole, count the lines, close: every file of the list.
long long count_lines_of(const std::vector<std::string>& paths, std::vector<char>& buffer) {
    long long lines = 0;
    for (const std::string& path : paths) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        std::size_t filled = 0;
        for (;;) {
            if (filled == buffer.size()) buffer.resize(buffer.size() * 2);
            const ssize_t n = ::read(fd, buffer.data() + filled, buffer.size() - filled);
            if (n <= 0) break;
            filled += static_cast<std::size_t>(n);
        }
        ::close(fd);
        lines += std::count(buffer.data(), buffer.data() + filled, '\n');
    }
    return lines;
}

void register_floor(const fs::path& data, const tw::MonthRange& range, bool account_files,
                    const std::string& label) {
    const std::string name = account_files ? "Floor_account_files/" : "Floor_transaction_files/";
    benchmark::RegisterBenchmark((name + label).c_str(), [=](benchmark::State& state) {
        const std::vector<std::string> paths = host_paths_of(data, range, account_files);
        std::vector<char> buffer(1 << 16);
        long long lines = 0;
        for (auto _ : state) {
            lines = count_lines_of(paths, buffer);
            benchmark::DoNotOptimize(lines);
        }
        state.counters["months"] = static_cast<double>(paths.size());
        state.counters["file_lines"] = static_cast<double>(lines);
        state.counters["peak_MB"] = peak_megabytes();
    })->Unit(benchmark::kMillisecond);
}

// G with the amount typed, over the range.
void register_amount_search(const fs::path& data, const tw::MonthRange& range,
                            const std::string& answer, const std::string& label) {
    const RangeFacts f = facts_of(data, range);
    benchmark::RegisterBenchmark(("G_" + answer + "/" + label).c_str(),
                                 [=](benchmark::State& state) {
                                     Scan s(data);
                                     s.missing_months = f.missing;
                                     const tw::SearchWindow amounts = tw::amount_window(answer);
                                     const auto listing = [&] {
                                         tw::list_passing_over_range(
                                             s.t, range, [&](const tw::Transaction& r) {
                                                 return amounts.contains(r.amount);
                                             });
                                     };
                                     for (auto _ : state) s.run(state, listing);
                                     report(state, f);
                                     state.counters["lines"] = s.lines_of(listing);
                                 })
        ->Unit(benchmark::kMillisecond);
}

// S with the text typed, over the range.
void register_comment_search(const fs::path& data, const tw::MonthRange& range,
                             const std::string& text, const std::string& label) {
    const RangeFacts f = facts_of(data, range);
    benchmark::RegisterBenchmark(("S_" + text + "/" + label).c_str(), [=](benchmark::State& state) {
        Scan s(data);
        s.missing_months = f.missing;
        const tw::CommentPattern pattern = tw::comment_pattern(text);
        const auto listing = [&] {
            tw::list_passing_over_range(s.t, range, [&](const tw::Transaction& r) {
                return tw::comment_matches(pattern, r.comment);
            });
        };
        for (auto _ : state) s.run(state, listing);
        report(state, f);
        state.counters["lines"] = s.lines_of(listing);
    })->Unit(benchmark::kMillisecond);
}

// The statement of account 61 over the range: its balance the cleared
// balance less one uncleared check of the middle month.
tw::Statement finder_statement(const fs::path& data, const tw::MonthRange& range,
                               tw::StatementScan& scan) {
    Scan s(data);
    tw::Statement statement{61, range, 0, 0};
    scan = tw::scan_statement(s.t, statement);
    double balance = scan.cleared_balance.value_or(0);
    std::size_t middle = scan.items.size() / 2;
    while (middle < scan.items.size() &&
           (scan.items[middle].cleared || scan.items[middle].side != 1))
        ++middle;
    if (middle < scan.items.size()) balance -= scan.transactions[middle].record.amount;
    statement.balance = tw::RoundCents(balance);
    return statement;
}

void register_finder(const fs::path& data, const tw::MonthRange& range) {
    tw::StatementScan scan;
    const tw::Statement statement = finder_statement(data, range, scan);
    const double cleared = scan.cleared_balance.value_or(0);
    const long long difference = tw::to_cents(statement.balance) - tw::to_cents(cleared);
    double uncleared = 0;
    for (const tw::StatementItem& item : scan.items) uncleared += item.cleared ? 0 : 1;
    const double items = static_cast<double>(scan.items.size());
    const RangeFacts f = facts_of(data, range);
    const auto counters = [=](benchmark::State& state, const char* name, double value) {
        state.counters["months"] = f.months;
        state.counters["items"] = items;
        state.counters["uncleared"] = uncleared;
        state.counters[name] = value;
        state.counters["peak_MB"] = peak_megabytes();
    };
    benchmark::RegisterBenchmark("finder_scan_and_rules/whole_range", [=](benchmark::State& state) {
        Scan s(data);
        double found = 0;
        for (auto _ : state) {
            const tw::StatementScan read = tw::scan_statement(s.t, statement);
            found = static_cast<double>(tw::find_explanations(read.items, difference).list.size());
        }
        counters(state, "found", found);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("finder_rules/whole_range", [=](benchmark::State& state) {
        double found = 0;
        for (auto _ : state)
            found = static_cast<double>(tw::find_explanations(scan.items, difference).list.size());
        counters(state, "found", found);
    })->Unit(benchmark::kMillisecond);
    // A difference of one cent, which asks for every rule and the set
    // searches to their limit.
    benchmark::RegisterBenchmark("finder_rules/one_cent", [=](benchmark::State& state) {
        double found = 0;
        for (auto _ : state)
            found = static_cast<double>(tw::find_explanations(scan.items, 1).list.size());
        counters(state, "found", found);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("finder_listed/whole_range", [=](benchmark::State& state) {
        Scan s(data);
        const auto listing = [&] {
            s.terminal.type("<Enter>");
            benchmark::DoNotOptimize(tw::find_what_explains(s.t, statement, cleared));
        };
        for (auto _ : state) s.run(state, listing);
        counters(state, "lines", s.lines_of(listing));
    })->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    std::string data_arg;
    std::string from = "01.77", to = "12.65";
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--data" || a == "--from" || a == "--to") && i + 1 < argc) {
            (a == "--data" ? data_arg : a == "--from" ? from : to) = argv[++i];
        } else {
            rest.push_back(argv[i]);
        }
    }
    tw::MonthRange range;
    if (!parse_month(from, range.start) || !parse_month(to, range.final) ||
        tw::month_before(range.final, range.start)) {
        std::cerr << "bench_many_months: --from and --to take MM.YY, the start not after the end\n";
        return 2;
    }
    const fs::path scratch =
        fs::temp_directory_path() / ("tallywise_many_months_" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    fs::path data;
    if (data_arg.empty()) {
        data = scratch / "data";
        fs::create_directories(data);
        tw::bench::write_century_months([&](const std::string& name, const std::string& bytes) {
            write_file(data / name, bytes);
        });
    } else {
        data = fs::absolute(data_arg);
    }
    // ACTLIST is written in the current directory.
    fs::current_path(scratch);

    tw::MonthRange first_year{range.start, range.start};
    for (int n = 1; n < 12 && tw::month_before(first_year.final, range.final); ++n)
        first_year.final = tw::next_month(first_year.final);
    // In this order, so that each peak shows what its run added: the first
    // year; the whole range with no match (the months alone); the whole
    // range with its matches (the listing's lines are held until ACTLIST
    // is written whole at its end).
    register_floor(data, first_year, false, "first_year");
    register_amount_search(data, first_year, "12*", "first_year");
    register_floor(data, range, false, "whole_range");
    register_amount_search(data, range, "99999", "whole_range_no_match");
    register_amount_search(data, range, "12*", "whole_range");
    register_comment_search(data, first_year, "RENT", "first_year");
    register_comment_search(data, range, "NOWHERE", "whole_range_no_match");
    register_comment_search(data, range, "RENT", "whole_range");
    register_floor(data, range, true, "whole_range");
    const RangeFacts all = facts_of(data, range);
    benchmark::RegisterBenchmark("A_61_5/whole_range", [=](benchmark::State& state) {
        Scan s(data);
        // A missing account file ends the history after its pause.
        s.missing_months = all.account_file_missing ? 1 : 0;
        const auto listing = [&] { tw::list_balance_history(s.t, range, {61, 5}); };
        for (auto _ : state) s.run(state, listing);
        state.counters["months"] = all.months;
        state.counters["per_month"] =
            benchmark::Counter(all.months, benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
        state.counters["peak_MB"] = peak_megabytes();
        state.counters["lines"] = s.lines_of(listing);
    })->Unit(benchmark::kMillisecond);

    register_finder(data, range);

    int rest_count = static_cast<int>(rest.size());
    benchmark::Initialize(&rest_count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(scratch, ignored);
    return 0;
}
