#include "tally/analysis/month_read_ahead.h"

#include <pthread.h>

#include <algorithm>

#include "common/files/file_size_limit.h"
#include "common/files/month_files.h"
#include "common/files/month_transaction_reader.h"
#include "tally/listings/list_transaction.h"
#include "tally/tally.h"

namespace tw {

namespace {

// Threads of the pool (an account file is read and parsed in a fraction
// of the time of a transaction file, so fewer do), the months one thread
// reads at a time, and the batches held per thread: one being read, one
// read and waiting for its turn. Batches keep the hand-overs between
// threads few.
constexpr unsigned kMostThreads = 8;
constexpr unsigned kMostAccountThreads = 4;
constexpr std::size_t kBatch = 8;
constexpr std::size_t kBatchesPerThread = 2;
// A range of no more months than this is read month by month: starting
// the threads would cost more than they save.
constexpr std::size_t kFewestMonthsAhead = 24;
// How often the listing looks for its next month, first keeping its core,
// then giving it up to others between the looks, before it sleeps: a month
// is read in microseconds, a sleeping thread is woken in many more.
constexpr int kLooksOnTheCore = 20000;
constexpr int kLooksBeforeSleeping = 2000;

// A short wait that keeps the core.
void pause_briefly() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

std::size_t months_of(const MonthRange& range) {
    std::size_t n = 0;
    for (MonthYear m = range.start; !month_before(range.final, m); m = next_month(m)) ++n;
    return n;
}

MonthYear month_at(MonthYear start, std::size_t index) {
    const std::size_t from_january = static_cast<std::size_t>(start.month - 1) + index;
    return {static_cast<int>(from_january % 12) + 1,
            start.year + static_cast<int>(from_january / 12)};
}

}  // namespace

MonthReadAhead::MonthReadAhead(Tally& t, const MonthRange& range, ReadAheadFiles what)
    : files_(t.machine.files),
      data_directory_(t.params.data_directory),
      start_(range.start),
      months_(months_of(range)),
      what_(what) {
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned threads =
        files_.concurrent_reads() && cores > 1 && months_ > kFewestMonthsAhead
            ? std::min(what.account_files ? kMostAccountThreads : kMostThreads, cores - 1)
            : 0;
    batch_ = threads > 0 ? kBatch : 1;
    const std::size_t held = std::max<std::size_t>(1, threads * kBatchesPerThread * batch_);
    slots_.resize(held);
    ready_ = std::make_unique<std::atomic<std::size_t>[]>(held);
    for (std::size_t i = 0; i < held; ++i) ready_[i].store(0);
    for (MonthAhead& slot : slots_) slot.transactions = TransactionTable(t.transactions.capacity());
    threads_ = threads;
    for (unsigned i = 0; i < threads; ++i) pool_.emplace_back([this] { work(); });
}

MonthReadAhead::~MonthReadAhead() {
    finish();
    for (std::thread& thread : pool_) thread.join();
}

void MonthReadAhead::finish() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
    }
    changed_.notify_all();
}

void MonthReadAhead::fill(std::size_t index, MonthAhead& slot) {
    const MonthYear m = month_at(start_, index);
    const MonthFileNames names = month_file_names(data_directory_, m.month, m.year);
    slot.failure = nullptr;
    slot.well_formed = false;
    slot.tested = false;
    slot.laid_out = false;
    slot.read = WholeFile::Missing;
    try {
        if (what_.account_files) {
            slot.read = files_.read_whole(names.account, kLargestAccountFile, slot.file);
            if (slot.read == WholeFile::Read)
                slot.well_formed =
                    what_.last >= kAccountCount
                        ? read_well_formed_accounts(slot.file.bytes(), slot.accounts)
                        : read_well_formed_account_lines(slot.file.bytes(), what_.last,
                                                         slot.accounts);
        } else {
            slot.read = files_.read_whole(names.transaction, kLargestListFile, slot.file);
            if (slot.read == WholeFile::Read)
                slot.well_formed = read_well_formed_transactions_into(
                    slot.transactions, slot.file.bytes(), slot.announced);
            slot.tested = slot.well_formed && what_.test;
            slot.passed.clear();
            if (slot.tested) {
                const int count = slot.transactions.count();
                for (int n = 1; n <= count; ++n)
                    if (what_.test(slot.transactions.at(n))) slot.passed.push_back(n);
                if (what_.lay_out_lines) {
                    slot.lines.clear();
                    for (const int n : slot.passed)
                        append_report_file_line(slot.lines, n, slot.transactions.at(n));
                    slot.laid_out = true;
                }
            }
        }
    } catch (...) {
        slot.failure = std::current_exception();
    }
}

void MonthReadAhead::work() {
    pthread_setname_np(pthread_self(), "read-ahead");
    std::unique_lock lock(mutex_);
    for (;;) {
        // A batch may start once the months that held its slots are done.
        const auto may_start = [this] {
            return stopping_ || next_to_fill_ >= months_ ||
                   next_to_fill_ + batch_ <= released_.load() + slots_.size();
        };
        if (!may_start()) {
            ++fillers_waiting_;
            changed_.wait(lock, may_start);
            --fillers_waiting_;
        }
        if (stopping_ || next_to_fill_ >= months_) break;
        const std::size_t first = next_to_fill_;
        const std::size_t end = std::min(months_, first + batch_);
        next_to_fill_ = end;
        lock.unlock();
        for (std::size_t index = first; index < end; ++index) {
            const std::size_t at = index % slots_.size();
            fill(index, slots_[at]);
            ready_[at].store(index + 1);
            if (taker_waiting_.load()) {
                std::lock_guard wake(mutex_);
                changed_.notify_all();
            }
        }
        lock.lock();
    }
    // Once no thread fills a slot any more and no month is taken any more,
    // one of the threads gives back the slots' room (every transaction's
    // comment among it) while the listing writes its file. Only one: room
    // given back by several threads at once contends for the allocator and
    // takes longer.
    ++done_filling_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return stopping_ && done_filling_ == threads_; });
    lock.unlock();
    if (!room_taken_back_.exchange(true)) {
        for (MonthAhead& slot : slots_) {
            [[maybe_unused]] const MonthAhead gone(std::move(slot));
        }
    }
}

MonthAhead& MonthReadAhead::next() {
    const std::size_t index = taken_++;
    const std::size_t at = index % slots_.size();
    if (pool_.empty()) {
        fill(index, slots_[at]);
        return slots_[at];
    }
    // The months before this one are done with: their slots may be filled
    // again.
    released_.store(index);
    if (index % batch_ == 0) {
        std::lock_guard lock(mutex_);
        if (fillers_waiting_ > 0) changed_.notify_all();
    }
    const auto ready = [&] { return ready_[at].load() == index + 1; };
    for (int look = 0; look < kLooksOnTheCore && !ready(); ++look) pause_briefly();
    for (int look = 0; look < kLooksBeforeSleeping && !ready(); ++look) std::this_thread::yield();
    if (!ready()) {
        std::unique_lock lock(mutex_);
        taker_waiting_.store(true);
        changed_.wait(lock, ready);
        taker_waiting_.store(false);
    }
    return slots_[at];
}

}  // namespace tw
