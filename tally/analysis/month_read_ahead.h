#pragma once
#include <atomic>
#include <condition_variable>
#include <memory>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/files/account.h"
#include "common/files/transaction.h"
#include "common/platform/file_system.h"
#include "tally/analysis/month_range.h"

namespace tw {

struct Tally;

// One month's file as it was read ahead: how the read went (or the failure
// it threw, thrown again when the month's turn comes), the bytes, and what
// the quick reader made of them.
struct MonthAhead {
    WholeFile read = WholeFile::Missing;
    std::exception_ptr failure;
    FileBuffer file;
    // The quick reader took the file: its table (or lines) are below.
    bool well_formed = false;
    TransactionTable transactions{0};
    int announced = 0;
    // The positions of the transactions that pass the test of the files
    // read ahead (when there is one and the quick reader took the file).
    bool tested = false;
    std::vector<int> passed;
    // Their ACTLIST lines, laid out ahead (when asked for and tested).
    bool laid_out = false;
    std::string lines;
    AccountTable accounts;
};

// A test of a transaction that may run on any thread (it reads only the
// transaction and what it holds itself).
using TransactionTest = std::function<bool(const Transaction&)>;

// Which file of each month is read ahead: the transaction file, or the
// account file (its accounts 1 to `last`).
struct ReadAheadFiles {
    bool account_files = false;
    int last = kAccountCount;
    // Transaction files: the test the pool runs on every transaction read.
    TransactionTest test;
    // The pool also lays out the ACTLIST line of every transaction that
    // passes.
    bool lay_out_lines = false;
};

// Reads the month files of a range ahead of the month being worked on:
// a small pool of threads reads and parses the next few months while the
// listing of the one before goes on, and hands them over strictly in month
// order, so that everything shown, asked and written is as if each month
// were read when its turn came. At most a few months are held at any time,
// however long the range. A short range, a file system that cannot be
// read from several threads at once, or a machine of one core reads each
// month when it is asked for.
class MonthReadAhead {
  public:
    MonthReadAhead(Tally& t, const MonthRange& range, ReadAheadFiles files);
    ~MonthReadAhead();
    MonthReadAhead(const MonthReadAhead&) = delete;
    MonthReadAhead& operator=(const MonthReadAhead&) = delete;

    // The next month of the range, from the start; valid until the next
    // call. Called at most once per month of the range.
    MonthAhead& next();

    // No more months are taken: the pool stops reading and gives back the
    // room of the months it held while the caller goes on (a long
    // listing's file is written meanwhile). No month handed over may be
    // used after it. The destructor calls it and waits for the pool.
    void finish();

  private:
    void fill(std::size_t index, MonthAhead& slot);
    void work();

    FileSystem& files_;
    std::string data_directory_;
    MonthYear start_;
    std::size_t months_ = 0;
    ReadAheadFiles what_;

    // The months are read in batches of a few, each by one thread; month i
    // goes to slot i % slots_.size() and is there once ready_[slot] is
    // i + 1.
    std::vector<MonthAhead> slots_;
    std::unique_ptr<std::atomic<std::size_t>[]> ready_;
    std::size_t batch_ = 1;
    std::size_t next_to_fill_ = 0;           // the first month of the next batch
    std::size_t taken_ = 0;                  // months handed over
    std::atomic<std::size_t> released_{0};   // months done with
    bool stopping_ = false;
    unsigned threads_ = 0;
    unsigned done_filling_ = 0;              // threads that fill no more
    std::atomic<bool> room_taken_back_{false};
    std::atomic<bool> taker_waiting_{false};
    int fillers_waiting_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::thread> pool_;
};

}  // namespace tw
