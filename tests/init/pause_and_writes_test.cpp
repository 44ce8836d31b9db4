// The pause before the monthly pair, and F5 held back while files are
// written.
#include <gtest/gtest.h>

#include <map>

#include "common/files/commit_set.h"
#include "init/creation_sequence.h"
#include "init/initializer.h"
#include "init_rig.h"

namespace tw {
namespace {

// A clock whose seconds start again at midnight, moving on at each idle.
class WrappingClock : public Clock {
  public:
    explicit WrappingClock(double start, double step) : seconds_(start), step_(step) {}
    CalendarDate today() override { return {1988, 9, 16}; }
    double seconds_since_midnight() override { return seconds_; }
    void idle() override {
        seconds_ += step_;
        if (seconds_ >= 86400) seconds_ -= 86400;
        ++idles;
    }
    int idles = 0;

  private:
    double seconds_;
    double step_;
};

TEST(InitPause, ThreeSecondsOnTheClockAlsoAcrossMidnight) {
    WrappingClock noon(43200.5, 0.5);
    pause_seconds(noon, 3);
    EXPECT_EQ(noon.seconds_since_midnight(), 43203);
    WrappingClock midnight(86398.25, 0.25);
    pause_seconds(midnight, 3);
    EXPECT_EQ(midnight.seconds_since_midnight(), 1.0);
    // A clock set back ends the pause instead of waiting for a day.
    struct SetBack : WrappingClock {
        SetBack() : WrappingClock(500, 0) {}
        double seconds_since_midnight() override { return calls++ == 0 ? 500 : 100; }
        int calls = 0;
    } set_back;
    pause_seconds(set_back, 3);
    EXPECT_EQ(set_back.idles, 0);
}

// Records, for each file written, whether F5 was live at that moment.
class WatchedFiles : public MemoryFileSystem {
  public:
    const FunctionKeys* keys = nullptr;
    // Whether F5 was live at any write of a file, by the file's name; the
    // temporary files of a commit count for their targets.
    std::map<std::string, bool> f5_live;
    bool f5_live_at_record = false;
    void write(const std::string& name, std::string_view bytes, Where where) override {
        note(name);
        MemoryFileSystem::write(name, bytes, where);
    }
    void rename(const std::string& from, const std::string& to, Where where) override {
        note(to);
        MemoryFileSystem::rename(from, to, where);
    }

  private:
    void note(std::string name) {
        const bool live = keys->enabled(5);
        if (name == kCommitRecordFile) {
            f5_live_at_record = f5_live_at_record || live;
            return;
        }
        if (name.ends_with(".$$$")) name.resize(name.size() - 4);
        bool& seen = f5_live[name];
        seen = seen || live;
    }
};

TEST(InitPause, F5IsHeldBackWhileControlAndTheMonthlyPairAreWritten) {
    HeadlessTerminal terminal;
    FixedClock clock;
    WatchedFiles files;
    RecordingPrinter printer;
    RecordingShell shell;
    RecordingLauncher launcher({"TALLY.EXE"});
    FixedMemoryGauge memory{1000};
    FixedProcesses processes;
    Machine machine{terminal, clock, files, printer, shell, launcher, memory, "", processes};
    Initializer in(machine);
    files.keys = &in.console.fkeys;
    // F5 typed while the files are written is answered at the next key the
    // program reads: the end of the sequence.
    terminal.type(std::string(test::kFirstRunToSequence) + "<Enter><Enter><Enter><F5>");
    try {
        run_tly_init(in);
    } catch (const KeysExhausted&) {
    }
    EXPECT_FALSE(files.f5_live.at("CONTROL"));
    EXPECT_FALSE(files.f5_live.at("A09.88"));
    EXPECT_FALSE(files.f5_live.at("T09.88"));
    EXPECT_FALSE(files.f5_live_at_record);
    EXPECT_EQ(files.f5_live.size(), 8u);
    EXPECT_EQ(terminal.text_at(21, 45, 25), "PRESS ANY KEY TO CONTINUE");
    EXPECT_EQ(terminal.row(22), std::string(80, ' '));
    EXPECT_EQ(terminal.text_at(23, 1, 46), std::string(26, ' ') + "RUN TALLYWISE  [Y]? ");
}

}  // namespace
}  // namespace tw
