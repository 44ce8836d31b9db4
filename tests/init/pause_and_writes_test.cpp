// The pause before the monthly pair, and F5 held back while files are
// written.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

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
    std::function<void(const std::string&)> at_write;
    void write(const std::string& name, std::string_view bytes, Where where) override {
        if (at_write) at_write(name);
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

// A headless TLY_INIT whose file system notes whether F5 was live at each
// write; `at_write` runs at every write (a test types keys there).
struct WatchedInit {
    HeadlessTerminal terminal;
    FixedClock clock;
    WatchedFiles files;
    RecordingPrinter printer;
    RecordingShell shell;
    RecordingLauncher launcher{{"TALLY.EXE"}};
    FixedMemoryGauge memory{1000};
    FixedProcesses processes;
    Machine machine{terminal, clock, files, printer, shell, launcher, memory, "", processes};
    Initializer in{machine};
    WatchedInit() { files.keys = &in.console.fkeys; }
    void run(std::string_view keys) {
        terminal.type(keys);
        try {
            run_tly_init(in);
        } catch (const KeysExhausted&) {
        }
    }
};

TEST(InitPause, F5DuringThePauseIsAnsweredThereWithTheStepsDoneSoFarOnTheScreen) {
    WatchedInit w;
    // The screen at F5's question, asked during the pause: the CONTROL step
    // is shown, the path question is gone.
    std::string during_pause;
    w.terminal.on_key_wait = [&](const HeadlessTerminal& t) {
        if (during_pause.empty() && t.dump().find("RUN TALLYWISE") != std::string::npos)
            during_pause = t.dump();
    };
    // F5 typed after the path's Enter, while the pause lasts; "N" quits.
    w.run(std::string(test::kFirstRunToSequence) + "<Enter><Enter><Enter><F5>N");
    EXPECT_NE(during_pause.find("CREATING THE CONTROL FILE      'CONTROL'"), std::string::npos)
        << during_pause;
    EXPECT_EQ(during_pause.find("PATH"), std::string::npos) << during_pause;
    EXPECT_FALSE(w.files.f5_live.at("CONTROL"));
    // Quit during the pause: CONTROL is written, the pair and the lists not.
    EXPECT_EQ(w.files.f5_live.size(), 1u);
    EXPECT_EQ(w.terminal.row(25), std::string(80, ' '));
}

TEST(InitPause, F5IsHeldBackWhileTheMonthlyPairIsWrittenAndAnsweredRightAfter) {
    WatchedInit w;
    bool typed = false;
    w.files.at_write = [&](const std::string& name) {
        if (!typed && name.starts_with("A09.88")) {
            typed = true;
            w.terminal.type("<F5>");
        }
    };
    w.run(std::string(test::kFirstRunToSequence) + "<Enter><Enter><Enter>");
    EXPECT_TRUE(typed);
    EXPECT_FALSE(w.files.f5_live.at("CONTROL"));
    EXPECT_FALSE(w.files.f5_live.at("A09.88"));
    EXPECT_FALSE(w.files.f5_live.at("T09.88"));
    EXPECT_FALSE(w.files.f5_live_at_record);
    // Answered once the pair is written, before the first list.
    EXPECT_EQ(w.files.f5_live.size(), 3u);
    EXPECT_EQ(w.terminal.text_at(9, 20, 29), "CREATING THE TRANSACTION FILE");
    EXPECT_EQ(w.terminal.text_at(12, 27, 20), "RUN TALLYWISE  [Y]? ");
}

TEST(InitPause, F5BeforeControlIsWrittenSaysSoAndTheQuestionGoesOn) {
    test::InitRig m;
    // F5 at the start month question, Enter to its question, a key; then
    // the month question again, still waiting for its answer.
    m.run(std::string(test::kFirstRunToSequence) + "<F5><Enter> ");
    EXPECT_GE(m.first_wait_showing("THE SYSTEM FILES ARE NOT CREATED YET"), 0);
    // After its key the screen is as it was before F5.
    EXPECT_FALSE(m.shows("NOT CREATED YET"));
    EXPECT_TRUE(m.shows("ENTER THE START MONTH NUMBER  [9]? "));
    EXPECT_FALSE(m.shows("RUN TALLYWISE"));
    EXPECT_EQ(m.launcher.started().size(), 0u);
    EXPECT_FALSE(m.files.exists("CONTROL"));
}

}  // namespace
}  // namespace tw
