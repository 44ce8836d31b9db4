// The real terminal driven through a pseudo-terminal: bytes typed on the
// master side come out of read_key as keys, and what show() draws arrives
// there as the terminal's output.
#include "common/console/ncurses_terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "common/console/cp437.h"
#include "common/console/screen.h"
#include "common/errors/failure.h"
#include "support/sgr_parameters.h"

namespace tw {
namespace {

std::string utf8(char32_t u) {
    std::string s;
    // append_utf8 adds to the end of the string, so it starts from an empty one.
    append_utf8(s, u);
    return s;
}

// A pseudo-terminal with a thread that collects everything written to it.
class Pty {
  public:
    Pty(int rows, int cols) {
        // O_NOCTTY keeps the pseudo-terminal from becoming the test program's controlling
        // terminal.
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
            throw std::runtime_error("no pseudo-terminal");
        // The size is set before any terminal is opened on the slave side, so the right one is
        // found from the start.
        resize(rows, cols);
        const int slave = open(ptsname(master_), O_RDWR | O_NOCTTY);
        if (slave < 0) throw std::runtime_error("no pseudo-terminal slave");
        in_ = fdopen(slave, "r");
        // The duplicate gives each stream a descriptor of its own; with a shared one the second
        // fclose would close a number already given up.
        out_ = fdopen(dup(slave), "w");
        // Started last, because the thread uses master_. The members declared after reader_ are
        // ready as well, since they are initialised before the constructor's body runs.
        reader_ = std::thread([this] { collect(); });
    }
    ~Pty() {
        // The collecting thread reads from master_, so it is stopped and joined before the
        // descriptor is closed.
        stop_ = true;
        reader_.join();
        if (master_ >= 0) close(master_);
        std::fclose(in_);
        std::fclose(out_);
    }
    void resize(int rows, int cols) {
        winsize ws{};
        ws.ws_row = static_cast<unsigned short>(rows);
        ws.ws_col = static_cast<unsigned short>(cols);
        // Set on the master side, the size is the one the slave side reports from then on.
        ioctl(master_, TIOCSWINSZ, &ws);
    }
    void type(const std::string& bytes) {
        // An ASSERT in a helper returns only from the helper; the calling test goes on and is
        // marked as failed.
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // Waits (at most a few seconds) until the output holds the text.
    bool saw(const std::string& text) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            {
                // Locked for one search at a time, so the collecting thread can add output between
                // the tries.
                std::lock_guard<std::mutex> lock(mutex_);
                // The search covers everything collected since the last forget_output. Text split
                // over several reads is found, but so is text from an earlier drawing.
                if (output_.find(text) != std::string::npos) return true;
            }
            std::this_thread::yield();
        }
        return false;
    }
    std::string output() {
        std::lock_guard<std::mutex> lock(mutex_);
        // Returns a copy made under the lock, which a test can search while more output arrives.
        return output_;
    }
    void forget_output() {
        std::lock_guard<std::mutex> lock(mutex_);
        // Drops only what has arrived. Output still on its way turns up afterwards, so wait with
        // saw for the end of a drawing before calling this.
        output_.clear();
    }
    void hang_up() {
        stop_ = true;
        reader_.join();
        // The destructor joins reader_ whatever happened before, and joining a thread already
        // joined would throw; an empty thread keeps that join valid.
        reader_ = std::thread([] {});
        close(master_);
        // Tells the destructor that the descriptor is closed already.
        master_ = -1;
    }
    NcursesTerminal::Options options(const char* type = "xterm-256color") const {
        NcursesTerminal::Options o;
        o.input = in_;
        o.output = out_;
        o.terminal_type = type;
        // The test process keeps its own signal handling.
        o.install_signal_handlers = false;
        return o;
    }

  private:
    void collect() {
        char buffer[4096];
        while (!stop_) {
            pollfd p{master_, POLLIN, 0};
            // Waiting at most 20 milliseconds lets the loop look at stop_ even when nothing is
            // written; a plain read would block and the join would not return.
            if (poll(&p, 1, 20) <= 0) continue;
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n <= 0) continue;
            std::lock_guard<std::mutex> lock(mutex_);
            output_.append(buffer, static_cast<std::size_t>(n));
        }
    }
    int master_ = -1;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
    std::thread reader_;
    // Set by the test's thread and read by the collecting one, hence atomic.
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::string output_;
};

class NcursesTerminalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The size comes from the (pseudo) terminal, not from these.
        unsetenv("LINES");
        unsetenv("COLUMNS");
    }
    std::unique_ptr<NcursesTerminal> open(Pty& pty, const char* type = "xterm-256color") {
        try {
            // A terminal type that cannot be set up on this machine comes back as a null pointer,
            // which OPEN_OR_SKIP turns into a skipped test.
            return std::make_unique<NcursesTerminal>(pty.options(type));
        } catch (const std::runtime_error& e) {
            return nullptr;
        }
    }
};

// A macro and not a function, because GTEST_SKIP returns from the function it stands in, and that
// must be the test itself. Used in a loop, it ends the whole test.
#define OPEN_OR_SKIP(var, pty, ...)                  \
    auto var = open(pty __VA_OPT__(, ) __VA_ARGS__); \
    if (!var) GTEST_SKIP() << "no terminal description for the test type"

TEST_F(NcursesTerminalTest, TypedBytesBecomeKeys) {
    Pty pty(25, 80);
    OPEN_OR_SKIP(term, pty, "xterm");
    EXPECT_FALSE(term->key_waiting());
    pty.type(
        "a\r\n\x7f\x08"         // letter, both line ends, both backspaces
        "\x1bOP"                // F1 as the description has it
        "\x1b[11~\x1b[15~"      // F1, F5 in the vt220 form the description lacks
        "\x1b[21~"              // F10
        "\x1b[[C"               // F3 from the Linux console
        "\x1bz\x1bU"            // Alt-Z, Alt-U
        "\x1b[99~"              // unknown: dropped whole
        "\xc3\xa9\xe2\x95\x94"  // e acute and a box corner in UTF-8
        "\xe2\x82\xac"          // the euro sign: not in the PC character set
        "\t\x01"                // control characters stay characters (Ctrl-C signals)
        "\x1b");                // a lone Escape, last
    // Seventeen keys come out: the unknown sequence and the euro sign leave no entry, not even an
    // empty one. The letters in UTF-8 arrive as their PC codes, U+2554 as 0xC9 for instance.
    const Key expected[] = {
        Key::character('a'),
        Key::character(kEnter),
        Key::character(kEnter),
        Key::character(kBackspace),
        Key::character(kBackspace),
        function_key(1),
        function_key(1),
        function_key(5),
        function_key(10),
        function_key(3),
        Key::scan(scan::AltZ),
        Key::scan(scan::AltU),
        Key::character(0x82),
        Key::character(0xC9),
        Key::character(9),
        Key::character(1),
        Key::character(kEscape),
    };
    EXPECT_TRUE(term->key_waiting());
    for (const Key& k : expected) {
        Key got = term->read_key();
        EXPECT_EQ(got, k) << "expected " << (k.extended ? "scan " : "char ") << int(k.code)
                          << ", got " << (got.extended ? "scan " : "char ") << int(got.code);
    }
    EXPECT_FALSE(term->key_waiting());

    pty.type("xy");
    // Confirms that the typed bytes have arrived, so the discarding below really has something to
    // throw away.
    EXPECT_TRUE(term->key_waiting());
    term->discard_typeahead();
    EXPECT_FALSE(term->key_waiting());
}

TEST_F(NcursesTerminalTest, ShowsPcCharactersInDosColoursAndThenOnlyChanges) {
    Pty pty(25, 80);
    OPEN_OR_SKIP(term, pty);
    Screen screen;
    // In 0x1E the high digit 1 is the background and the low digit 14 the text. DOS counts blue as
    // 1 and red as 4, the terminal the other way round, so blue becomes 4 (44), and 14, bright red
    // plus green, becomes 8 + 1 + 2 = 11 (93).
    screen.put_text(1, 1, "\xC9\xCD\xBB", 0x1E);  // yellow on blue
    screen.put_text(2, 1, "MENU", 0x07);
    screen.locate(5, 10);
    screen.set_cursor_shape(CursorShape::Underline);
    term->show(screen);
    // The same three box characters in Unicode, expected next to each other with no cursor
    // movement between them.
    const std::string corner = utf8(0x2554) + utf8(0x2550) + utf8(0x2557);
    ASSERT_TRUE(pty.saw(corner));
    ASSERT_TRUE(pty.saw("MENU"));
    // Bright yellow is colour 11 (93), blue background 4 (44) in xterm terms.
    EXPECT_TRUE(pty.saw("\x1b[93m")) << pty.output();
    EXPECT_TRUE(pty.saw("\x1b[44m")) << pty.output();
    EXPECT_TRUE(pty.saw("\x1b[5;10H")) << "cursor at row 5, column 10";

    pty.forget_output();
    screen.put_text(10, 40, "Z", 0x07);
    term->show(screen);
    // Waiting for the changed cell first gives the drawing time to arrive; an absence checked
    // straight after show would prove nothing.
    ASSERT_TRUE(pty.saw("Z"));
    EXPECT_EQ(pty.output().find("MENU"), std::string::npos) << "unchanged cells drawn again";

    // After a shell had the terminal, everything is drawn again.
    term->suspend();
    term->resume();
    // Cleared after resume, so that what is found below was drawn by the following show.
    pty.forget_output();
    term->show(screen);
    EXPECT_TRUE(pty.saw("MENU"));
    EXPECT_TRUE(pty.saw(corner));
}

TEST_F(NcursesTerminalTest, SmallWindowWaitsForEnlargingThenRedraws) {
    // Fewer rows and columns than the 25 by 80 screen needs.
    Pty pty(20, 70);
    OPEN_OR_SKIP(term, pty);
    Screen screen;
    screen.put_text(3, 5, "ACCOUNTING SCREEN", 0x07);
    std::atomic<bool> shown{false};
    // show does not return while the window is too small, so it runs in a thread of its own and
    // this one does the enlarging.
    std::thread program([&] {
        term->show(screen);
        shown = true;
    });
    EXPECT_TRUE(pty.saw(kWindowTooSmall));
    // The message is on the terminal by now, so show has been entered and is seen to be waiting.
    EXPECT_FALSE(shown);
    EXPECT_EQ(pty.output().find("ACCOUNTING"), std::string::npos);
    pty.resize(25, 80);
    EXPECT_TRUE(pty.saw("ACCOUNTING SCREEN"));
    // The thread uses term and screen, so it has to end before they go out of scope.
    program.join();
    EXPECT_TRUE(shown);
}

TEST_F(NcursesTerminalTest, KeysTypedWhileTheWindowIsTooSmallAreKeptForLater) {
    Pty pty(20, 70);
    OPEN_OR_SKIP(term, pty);
    Screen screen;
    screen.put_text(3, 5, "ACCOUNTING SCREEN", 0x07);
    std::thread program([&] { term->show(screen); });
    ASSERT_TRUE(pty.saw(kWindowTooSmall));
    // Typed while show is still waiting; the bytes must be stored, in order, and not taken for a
    // sign to go on.
    pty.type("1\x1b[15~y");  // a digit, F5, a letter
    pty.resize(25, 80);
    ASSERT_TRUE(pty.saw("ACCOUNTING SCREEN"));
    program.join();
    const Key expected[] = {Key::character('1'), function_key(5), Key::character('y')};
    for (const Key& k : expected) {
        // Asserted before reading, because read_key would wait without end for a key that was
        // lost.
        ASSERT_TRUE(term->key_waiting()) << "the keys typed meanwhile are lost";
        EXPECT_EQ(term->read_key(), k);
    }
}

TEST_F(NcursesTerminalTest, AVisibleCursorIsShownWithTheNormalCapabilityAndShapedApart) {
    struct Case {
        const char* type;
        const char* visible;  // cnorm of the description
        const char* block;    // how the block shape is asked for
    };
    const Case cases[] = {
        {"xterm-256color", "\x1b[?25h", "\x1b[1 q"},
        {"screen", "\x1b[?25h", "\x1b[34l"},
        {"linux", "\x1b[?25h", "\x1b[?8c"},
    };
    for (const Case& c : cases) {
        Pty pty(25, 80);
        OPEN_OR_SKIP(term, pty, c.type);
        SCOPED_TRACE(c.type);
        Screen screen;
        screen.put_text(18, 27, "ENTER SELECTION", 0x07);
        screen.locate(18, 50);
        screen.set_cursor_shape(CursorShape::Block);
        term->show(screen);
        ASSERT_TRUE(pty.saw("ENTER SELECTION"));
        ASSERT_TRUE(pty.saw(c.block)) << pty.output();
        const std::string out = pty.output();
        // The last occurrence of each counts. The sequence that makes the cursor visible can carry
        // a shape of its own, which would undo a shape sent before it.
        const std::size_t shown = out.rfind(c.visible);
        ASSERT_NE(shown, std::string::npos) << out;
        EXPECT_LT(shown, out.rfind(c.block)) << "visible first, then the shape";
    }
}

TEST_F(NcursesTerminalTest, CtrlLRedrawsTheWholeScreenAndIsNoKey) {
    Pty pty(25, 80);
    OPEN_OR_SKIP(term, pty);
    Screen screen;
    screen.put_text(2, 1, "MENU", 0x07);
    screen.put_text(24, 70, "BOTTOM", 0x07);
    term->show(screen);
    // BOTTOM is near the end of the first drawing. Waiting for it before clearing keeps the first
    // MENU from being taken for a redrawn one.
    ASSERT_TRUE(pty.saw("BOTTOM"));
    pty.forget_output();
    // Only Ctrl-L waiting: it redraws, and no key is waiting.
    // The terminal redraws when it next looks for a key.
    pty.type("\x0c");
    bool redrawn = false;
    // The redraw happens inside key_waiting, so the test has to keep calling it; saw would wait
    // without giving the terminal a chance. The limit on the tries lets a missing redraw fail
    // instead of hanging.
    for (int i = 0; i < 200000 && !redrawn; ++i) {
        EXPECT_FALSE(term->key_waiting());
        redrawn = pty.output().find("MENU") != std::string::npos;
        std::this_thread::yield();
    }
    EXPECT_TRUE(redrawn);
    EXPECT_TRUE(pty.saw("BOTTOM"));
    pty.forget_output();
    // Two literals, because a hexadecimal escape takes in every hex digit that follows and the
    // letter a would become part of it.
    pty.type(
        "\x0c"
        "a");
    // read_key handles the Ctrl-L on its way, redrawing the screen, and returns the key behind it.
    EXPECT_EQ(term->read_key(), Key::character('a'));
    EXPECT_TRUE(pty.saw("MENU"));
    EXPECT_TRUE(pty.saw("BOTTOM"));
    EXPECT_FALSE(term->key_waiting());
}

TEST_F(NcursesTerminalTest, NoColorShowsAttributesWithoutColours) {
    Pty pty(25, 80);
    // The options differ from the usual ones, so the fixture's open cannot be used and its catch
    // is repeated below.
    NcursesTerminal::Options options = pty.options();
    options.no_color = true;
    std::unique_ptr<NcursesTerminal> term;
    try {
        term = std::make_unique<NcursesTerminal>(options);
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no terminal description for the test type";
    }
    EXPECT_TRUE(term->monochrome());
    Screen screen;
    screen.put_text(1, 1, "NOTICE", 0x1E);  // yellow on blue
    screen.put_text(3, 1, "BANNER", 0x70);  // reverse
    screen.put_text(5, 1, "PLAIN", 0x07);
    term->show(screen);
    // PLAIN is on the lowest row used; once it has arrived, the two coloured texts above it should
    // be in the output as well.
    ASSERT_TRUE(pty.saw("PLAIN"));
    // The attribute sequences: no colour among them at all, and a
    // background shown as reverse video (7).
    const std::string out = pty.output();
    bool reverse = false;
    for (const int n : test::sgr_parameters(out)) {
        EXPECT_FALSE(test::is_colour_parameter(n)) << n << " in " << out;
        // Only texts with a background, 0x1E and 0x70, should bring this about; with colours off,
        // reverse video is what sets them apart.
        if (n == 7) reverse = true;
    }
    EXPECT_TRUE(reverse) << out;
}

TEST_F(NcursesTerminalTest, ClosedTerminalEndsTheProgramInsteadOfSpinning) {
    Pty pty(25, 80);
    OPEN_OR_SKIP(term, pty);
    // With the master side closed, a read on the slave side returns at once with the end of input.
    // Taken for "no key yet", that would keep read_key looping, so it must leave by the exception.
    pty.hang_up();
    EXPECT_THROW(term->read_key(), ProgramEnd);
}

}  // namespace
}  // namespace tw
