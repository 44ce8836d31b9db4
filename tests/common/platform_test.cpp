#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/console/escape_sequences.h"
#include "common/console/ncurses_terminal.h"
#include "common/files/commit_set.h"
#include "common/platform/resource_directory.h"
#include "common/platform/system_file_system.h"
#include "common/platform/system_launcher.h"
#include "common/platform/system_memory_gauge.h"
#include "common/platform/system_printer.h"
#include "common/platform/system_shell.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- keys --

TEST(EscapeSequences, KnownSequencesGiveTheirKeys) {
    // Alt-O cannot stand in the table: the loop decodes each entry with more set both ways, and
    // ESC O is also how ESC O P begins, so while bytes may follow it is unfinished.
    const Key alt_o = Key::scan(alt_letter_scan('o'));
    // A literal is split after \x1b when the next character is a hex digit, because C++ would
    // otherwise take that character into the escape: "\x1b" "a" is two bytes, while \x1ba would be
    // one number.
    struct Case {
        const char* bytes;
        Key key;
    } cases[] = {
        // xterm
        {"\x1bOP", function_key(1)},
        {"\x1bOQ", function_key(2)},
        {"\x1bOR", function_key(3)},
        {"\x1bOS", function_key(4)},
        // vt220 / PuTTY
        {"\x1b[11~", function_key(1)},
        {"\x1b[12~", function_key(2)},
        {"\x1b[13~", function_key(3)},
        {"\x1b[14~", function_key(4)},
        {"\x1b[15~", function_key(5)},
        {"\x1b[17~", function_key(6)},
        {"\x1b[18~", function_key(7)},
        {"\x1b[19~", function_key(8)},
        {"\x1b[20~", function_key(9)},
        {"\x1b[21~", function_key(10)},
        // Linux console
        {"\x1b[[A", function_key(1)},
        {"\x1b[[B", function_key(2)},
        {"\x1b[[C", function_key(3)},
        {"\x1b[[D", function_key(4)},
        {"\x1b[[E", function_key(5)},
        // Alt + letter, either case
        {"\x1b"
         "a",
         Key::scan(scan::AltA)},
        {"\x1bS", Key::scan(scan::AltS)},
        {"\x1bu", Key::scan(scan::AltU)},
        {"\x1bz", Key::scan(scan::AltZ)},
        {"\x1bX", Key::scan(scan::AltX)},
        // cursor keys
        {"\x1b[A", Key::scan(72)},
        {"\x1bOB", Key::scan(80)},
        {"\x1b[3~", Key::scan(83)},
    };
    for (const Case& c : cases) {
        const std::string bytes = c.bytes;
        // A complete sequence must be recognised at once. If the result depended on more, a
        // function key would hang until the next key press or be lost when input pauses.
        for (bool more : {true, false}) {
            EscapeDecode d = decode_escape_sequence(bytes, more);
            // The message writes ESC as a word and skips the first byte, so a failure report does
            // not send a raw escape sequence to the terminal it is read on.
            EXPECT_EQ(d.status, EscapeStatus::Key) << "sequence ESC" << bytes.substr(1);
            EXPECT_EQ(d.key, c.key) << "sequence ESC" << bytes.substr(1);
            // The length is the number of bytes the caller has to drop before it decodes the next
            // key, so a wrong value would eat typed text or leave part of a sequence behind as
            // characters.
            EXPECT_EQ(d.length, bytes.size()) << "sequence ESC" << bytes.substr(1);
        }
        // Whatever follows is left for the next key.
        EscapeDecode d = decode_escape_sequence(bytes + "x\x1b", true);
        // The two extra bytes must change neither the key nor the length: for ESC [ 3 ~ followed
        // by x and ESC, the length is still 4.
        EXPECT_EQ(d.key, c.key);
        EXPECT_EQ(d.length, bytes.size());
    }
    // ESC O alone, once nothing more comes, is Alt-O.
    EXPECT_EQ(decode_escape_sequence("\x1bO", false).key, alt_o);
}

TEST(EscapeSequences, UnfinishedLoneAndUnknownSequences) {
    const Key escape = Key::character(kEscape);
    // Unfinished while more may come.
    for (const char* bytes :
         {"\x1b", "\x1b[", "\x1b[1", "\x1b[15", "\x1b[[", "\x1bO", "\x1b[1;5"}) {
        // Each of these is the beginning of a longer sequence. Giving a key or dropping bytes here
        // would split a sequence that arrives in two reads.
        EXPECT_EQ(decode_escape_sequence(bytes, true).status, EscapeStatus::NeedMore)
            << "ESC" << (bytes + 1);
    }
    // The length counts the bytes used up, and more is the second argument of the decoder. For
    // example ESC [ 200 ~ abc gives length 6, so abc stays to be read as typing, and an unfinished
    // ESC [ 1 gives length 3 once more is false.
    struct Case {
        const char* bytes;
        EscapeStatus status;
        Key key;
        std::size_t length;
        bool more;
    } cases[] = {
        // ESC alone is the Escape key.
        {"\x1b", EscapeStatus::Key, escape, 1, false},
        // ESC before a non-letter: Escape, and the rest is typed.
        {"\x1b"
         "1",
         EscapeStatus::Key, escape, 1, true},
        {"\x1b\x1b", EscapeStatus::Key, escape, 1, true},
        {"\x1b\r", EscapeStatus::Key, escape, 1, true},
        // Unknown but complete sequences are dropped whole.
        {"\x1b[16~", EscapeStatus::Ignored, Key{}, 5, true},
        {"\x1b[1;5P", EscapeStatus::Ignored, Key{}, 6, true},
        {"\x1b[200~abc", EscapeStatus::Ignored, Key{}, 6, true},
        {"\x1b[[Z", EscapeStatus::Ignored, Key{}, 4, true},
        {"\x1bOx", EscapeStatus::Ignored, Key{}, 3, true},
        // Cut short: what came is dropped.
        {"\x1b[1", EscapeStatus::Ignored, Key{}, 3, false},
        {"\x1b[", EscapeStatus::Ignored, Key{}, 2, false},
        // Broken off by another ESC: the new ESC starts the next key.
        {"\x1b[1\x1bOP", EscapeStatus::Ignored, Key{}, 3, true},
    };
    for (const Case& c : cases) {
        EscapeDecode d = decode_escape_sequence(c.bytes, c.more);
        EXPECT_EQ(d.status, c.status) << "ESC" << (c.bytes + 1);
        EXPECT_EQ(d.length, c.length) << "ESC" << (c.bytes + 1);
        // The key has a meaning only with status Key, so the Key{} in the Ignored rows just fills
        // the field and is not compared.
        if (c.status == EscapeStatus::Key) {
            EXPECT_EQ(d.key, c.key) << "ESC" << (c.bytes + 1);
        }
    }
}

// ------------------------------------------------------------- colours --

TEST(Colors, DosColorsSwapRedAndBlue) {
    // DOS: black blue green cyan red magenta brown white, then bright.
    // curses: black red green yellow blue magenta cyan white, then bright.
    constexpr int kCurses[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    // The mapping exchanges bit 0 and bit 2 and keeps the others. DOS 6 (binary 0110, brown)
    // becomes 3 (0011), and DOS 12 (1100, bright red) becomes 9 (1001). The bright bit 3 stays
    // where it is.
    for (int dos = 0; dos < 16; ++dos) EXPECT_EQ(dos_to_curses_color(dos), kCurses[dos]) << dos;
}

// The low four bits of an attribute are the foreground, bits 4 to 6 the background and bit 7
// blinking; both colours go through the DOS to curses mapping. 0x1E has foreground 14, which
// becomes 11, on background 1, which becomes 4. With eight colours 11 does not exist, so it is
// shown as 3 in bold.
TEST(Colors, AttributeStyles) {
    struct Case {
        std::uint8_t attr;
        bool sixteen;
        CursesStyle style;
    } cases[] = {
        {0x07, true, {7, 0, false, false}},  {0x1E, true, {11, 4, false, false}},  // yellow on blue
        {0x1E, false, {3, 4, true, false}},  // brown in bold on blue
        {0x70, false, {0, 7, false, false}}, {0x87, true, {7, 0, false, true}},  // bit 7 blinks
        {0xCF, false, {7, 1, true, true}},   // bright white on red, blinking
        {0x4C, true, {9, 1, false, false}},  // light red on red
    };
    // The attribute is cast to int for the message because a std::uint8_t is streamed as a
    // character, not as a number.
    for (const Case& c : cases)
        EXPECT_EQ(curses_style(c.attr, c.sixteen), c.style)
            << std::hex << int(c.attr) << (c.sixteen ? " 16" : " 8");
}

// ----------------------------------------------------------- test dirs --

std::string slurp(const std::string& path) {
    // Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
    // string just as an empty file does, so use fs::exists where that difference matters.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces what the file held. The stream is a temporary that is closed at the end of the
// statement, so the bytes can be read back as soon as this returns. A write that fails is not
// reported here.
void put_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Lists files, directories and hidden names of dir itself, without going into subdirectories.
// Comparing the whole set is how the tests notice a temporary file left behind; being a set, it
// does not depend on the order in which the directory is read.
std::set<std::string> entries(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// A fresh directory under /tmp that is the current directory during a test.
class TempDir : public ::testing::Test {
  protected:
    void SetUp() override {
        // An array and not a pointer to a literal, since mkdtemp writes the chosen name over the X
        // characters.
        char name[] = "/tmp/tallywise-test-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir_ = name;
        // Must be taken before chdir, as TearDown goes back to it.
        old_cwd_ = fs::current_path().string();
        ASSERT_EQ(chdir(dir_.c_str()), 0);
    }
    void TearDown() override {
        // The process leaves the directory before it is deleted; otherwise later tests would start
        // in a current directory that no longer exists.
        EXPECT_EQ(chdir(old_cwd_.c_str()), 0);
        // Read-only directories left by a test must be writable to go.
        for (const auto& e : fs::recursive_directory_iterator(dir_)) {
            // The iterator enters a directory when it is advanced, so the mode is already changed
            // by the time the entries inside are read.
            if (e.is_directory()) chmod(e.path().c_str(), 0755);
        }
        fs::remove_all(dir_);
    }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    // Absolute and without a slash at the end; path() puts the slash in, and some tests build DOS
    // paths from it.
    std::string dir_;
    std::string old_cwd_;
};

// --------------------------------------------------------- file system --

using SystemFileSystemTest = TempDir;

TEST_F(SystemFileSystemTest, NamesMatchIgnoringCaseAndNewFilesKeepTheGivenName) {
    SystemFileSystem files;
    put_file(path("control"), "old");
    EXPECT_EQ(files.read("CONTROL"), "old");
    EXPECT_EQ(files.read("Control"), "old");
    EXPECT_TRUE(files.exists("CONTROL"));
    EXPECT_FALSE(files.exists("PAYEES"));
    // A missing file gives nullopt rather than a failure, which lets a caller tell it from a file
    // with no contents.
    EXPECT_EQ(files.read("PAYEES"), std::nullopt);

    // Writing an existing name in another case replaces that file.
    files.write("CONTROL", "new", Where::WriteControl);
    EXPECT_EQ(slurp(path("control")), "new");
    // A new file is made with the name as the program gives it.
    files.write("PAYEES", "p", Where::WritePayees);
    EXPECT_EQ(entries(dir_), (std::set<std::string>{"control", "PAYEES"}));

    // An exact match wins over one that differs in case.
    put_file(path("CONTROL"), "exact");
    // The file control still holds "new" from the write above, so the two spellings now reach two
    // different files. This needs a file system under /tmp that tells case apart.
    EXPECT_EQ(files.read("CONTROL"), "exact");
    EXPECT_EQ(files.read("control"), "new");
    // A directory is not a file.
    fs::create_directory(path("DATA"));
    EXPECT_FALSE(files.exists("DATA"));
    EXPECT_EQ(files.read("DATA"), std::nullopt);
}

TEST_F(SystemFileSystemTest, ReadsWholeFilesOfAnySize) {
    SystemFileSystem files;
    std::string big;
    // Running numbers make the text differ from place to place, so a block that was lost, repeated
    // or read in the wrong order would show. A long run of one letter would hide that.
    for (int i = 0; big.size() < 300000; ++i) big += std::to_string(i) + ",";
    for (const std::string& bytes :
         {std::string(), std::string("x"), std::string(65536, 'y'), big}) {
        put_file(path("T01.77"), bytes);
        // The first case is an empty file, which must come back as an empty string and not as
        // nullopt.
        EXPECT_EQ(files.read("T01.77"), bytes) << bytes.size();
        EXPECT_EQ(files.read("t01.77"), bytes) << bytes.size();
    }
}

TEST_F(SystemFileSystemTest, DosPathsReachSubdirectoriesInAnyCase) {
    SystemFileSystem files;
    fs::create_directory(path("sub"));
    // The directory part matches the existing sub, while the file does not exist yet and so keeps
    // the spelling A09.88.
    files.write("SUB\\A09.88", "accounts", Where::WriteAccounts);
    EXPECT_EQ(slurp(path("sub/A09.88")), "accounts");
    EXPECT_EQ(files.read("sub\\a09.88"), "accounts");
    EXPECT_EQ(files.read("C:SUB\\A09.88"), "accounts");  // drive without a directory
    EXPECT_EQ(SystemFileSystem::host_path("Sub\\a09.88"), "sub/A09.88");
    // Parts are matched from the left for as long as they exist: SUB is found as sub, NEW is not
    // there, and from that point the given names are kept.
    EXPECT_EQ(SystemFileSystem::host_path("SUB\\NEW\\T09.88"), "sub/NEW/T09.88");
    // Absolute DOS paths lose the drive and match from the root.
    EXPECT_EQ(SystemFileSystem::host_path("C:" + dir_ + "\\SUB\\A09.88"), dir_ + "/sub/A09.88");

    EXPECT_TRUE(files.change_directory("SUB"));
    // Both sides are compared in canonical form because /tmp may itself be a symbolic link.
    EXPECT_EQ(files.current_directory(), fs::canonical(path("sub")).string());
    EXPECT_EQ(files.read("A09.88"), "accounts");
    // A directory that is not there is reported by the return value, not by a ProgramFailure.
    EXPECT_FALSE(files.change_directory("NOWHERE"));
    EXPECT_TRUE(files.change_directory(dir_));
}

TEST_F(SystemFileSystemTest, WriteReplacesWholeAndLeavesNoTemporaryFiles) {
    SystemFileSystem files;
    // The sizes go from long to short to nothing and back, so a write that failed to cut off the
    // old contents would leave some of the x characters behind.
    files.write("T09.88", std::string(100000, 'x'), Where::WriteTransactions);
    // Set after the first write, so the three that follow have to carry the mode over to the new
    // contents.
    chmod(path("T09.88").c_str(), 0640);
    files.write("T09.88", "short", Where::WriteTransactions);
    files.write("T09.88", "", Where::WriteTransactions);
    files.write("T09.88", "final", Where::WriteTransactions);
    EXPECT_EQ(slurp(path("T09.88")), "final");
    EXPECT_EQ(entries(dir_), (std::set<std::string>{"T09.88"}));
    struct stat st;
    ASSERT_EQ(stat(path("T09.88").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the file keeps its permissions

    // Through a symbolic link the file it names is replaced; the link stays.
    fs::create_symlink("T09.88", path("LINK"));
    files.write("LINK", "via link", Where::WriteTransactions);
    EXPECT_TRUE(fs::is_symlink(path("LINK")));
    EXPECT_EQ(slurp(path("T09.88")), "via link");
    EXPECT_EQ(entries(dir_), (std::set<std::string>{"T09.88", "LINK"}));
}

// Runs fn as an unprivileged user when the tests run as root (root may
// write anywhere); returns fn's result.
int run_unprivileged(const std::function<int()>& fn) {
    if (geteuid() != 0) return fn();
    // Privileges are given up in a child because the parent could not take them back and the later
    // tests would run without them.
    const pid_t pid = fork();
    if (pid == 0) {
        // The group goes first: after setuid the process is no longer root and may not change it.
        // Status 99 tells the caller that the change of user was refused, so a result of fn must
        // not use it.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(99);
        // _exit skips the exit handlers and the stdio buffers copied from the parent, which would
        // otherwise run or be written twice. The parent sees just the low eight bits of the
        // result, so fn should return small numbers.
        _exit(fn());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // 98 stands for a child that did not end by itself, for example one killed by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

TEST_F(SystemFileSystemTest, ReadOnlyDirectoryIsWriteProtectedAndKeepsTheOldFile) {
    // mkdtemp gives the directory mode 0700, which would stop the unprivileged user at the door;
    // the test would then fail on reaching the file instead of on changing it.
    chmod(dir_.c_str(), 0755);
    fs::create_directory(path("ro"));
    put_file(path("ro/CONTROL"), "old contents");
    chmod(path("ro/CONTROL").c_str(), 0444);
    // Done last, because without write permission on the directory a user other than root could
    // not create CONTROL in it.
    chmod(path("ro").c_str(), 0555);
    const std::string control = path("ro/CONTROL");

    // Each step gives 0 when it failed as a write-protected disk should.
    auto expect_protected = [](const std::function<void()>& step, Where where) {
        // The other results are 1 when the step did not fail, 2 for a wrong kind, 3 for a wrong
        // place and 4 when the message does not name the file. Numbers are used because the step
        // may run in a forked child, where a failed EXPECT would not reach the parent's test
        // report.
        try {
            step();
        } catch (const ProgramFailure& f) {
            if (f.kind() != FailureKind::WriteProtected) return 2;
            if (f.where() != where) return 3;
            return std::string(f.what()).find("CONTROL") == std::string::npos ? 4 : 0;
        }
        return 1;
    };
    // The tens tell the step and the units the reason: 10 for write, 20 for remove, 30 for append.
    // A result of 23 means that remove failed as write-protected but named the wrong place.
    const int result = run_unprivileged([&] {
        SystemFileSystem files;
        if (int r = expect_protected([&] { files.write(control, "new", Where::WriteControl); },
                                     Where::WriteControl))
            return 10 + r;
        if (int r =
                expect_protected([&] { files.remove(control, Where::Unknown); }, Where::Unknown))
            return 20 + r;
        if (int r = expect_protected([&] { files.append(control, "more", Where::ReportFile); },
                                     Where::ReportFile))
            return 30 + r;
        return 0;
    });
    if (result == 99) GTEST_SKIP() << "cannot drop root privileges here";
    EXPECT_EQ(result, 0);
    // Checked in the parent after the child has ended, so this looks at what is really on disk,
    // and the next line shows that no half-written file was left beside it.
    EXPECT_EQ(slurp(control), "old contents");
    EXPECT_EQ(entries(path("ro")), (std::set<std::string>{"CONTROL"}));
}

TEST_F(SystemFileSystemTest, OtherFailuresNameTheFileAndTheCause) {
    SystemFileSystem files;
    try {
        files.write("NODIR\\A09.88", "x", Where::WriteAccounts);
        FAIL() << "no failure";
    } catch (const ProgramFailure& f) {
        EXPECT_EQ(f.kind(), FailureKind::Other);
        EXPECT_EQ(f.where(), Where::WriteAccounts);
        // The message must carry the name as the program gave it, with the backslash, and not the
        // host path made from it.
        EXPECT_NE(std::string(f.what()).find("NODIR\\A09.88"), std::string::npos) << f.what();
        EXPECT_NE(std::string(f.what()).find(std::strerror(ENOENT)), std::string::npos) << f.what();
    }
    // The failed write must neither create the missing directory nor leave a temporary file.
    EXPECT_EQ(entries(dir_), std::set<std::string>{});

    // A read-only file system and both kinds of refused permission count as a write-protected
    // disk. A full disk, an exceeded quota and an input or output error do not, since removing
    // write protection would not cure them.
    struct Case {
        int error;
        FailureKind kind;
    } cases[] = {{EROFS, FailureKind::WriteProtected},
                 {EACCES, FailureKind::WriteProtected},
                 {EPERM, FailureKind::WriteProtected},
                 {ENOSPC, FailureKind::Other},
                 {EIO, FailureKind::Other},
                 {EDQUOT, FailureKind::Other}};
    for (const Case& c : cases) EXPECT_EQ(failure_kind_of_errno(c.error), c.kind) << c.error;
}

TEST_F(SystemFileSystemTest, AppendRemoveAndRename) {
    SystemFileSystem files;
    // The first append creates the file; the second, in another case, has to find that same file
    // and not start a new one.
    files.append("ACTLIST", "one\r\n", Where::ReportFile);
    files.append("actlist", "two\r\n", Where::ReportFile);
    EXPECT_EQ(slurp(path("ACTLIST")), "one\r\ntwo\r\n");

    // Rename replaces a file of the new name, matched in any case.
    put_file(path("temp.$$$"), "stale");
    files.rename("ACTLIST", "TEMP.$$$", Where::RewriteStandardList);
    // The result keeps the spelling of the file it replaced, temp.$$$, and not the TEMP.$$$ that
    // was asked for.
    EXPECT_EQ(entries(dir_), (std::set<std::string>{"temp.$$$"}));
    EXPECT_EQ(slurp(path("temp.$$$")), "one\r\ntwo\r\n");
    try {
        files.rename("MISSING", "OTHER", Where::RewriteStandardList);
        FAIL() << "no failure";
    } catch (const ProgramFailure& f) {
        // A missing source has its own kind, unlike the missing directory in the write test above,
        // which gives Other.
        EXPECT_EQ(f.kind(), FailureKind::FileNotFound);
        EXPECT_EQ(f.where(), Where::RewriteStandardList);
    }

    // The result tells whether there was a file to remove. Removing one that is already gone is no
    // failure, so the second call returns false and does not throw.
    EXPECT_TRUE(files.remove("TEMP.$$$", Where::Unknown));
    EXPECT_FALSE(files.remove("TEMP.$$$", Where::Unknown));
    EXPECT_EQ(entries(dir_), std::set<std::string>{});
}

TEST_F(SystemFileSystemTest, EverySaveThroughASymbolicLinkWritesTheFileItNames) {
    // The books stand in books/; the data directory holds links to them:
    // relative, absolute through a second link, and one to a file not made
    // yet.
    fs::create_directory(path("books"));
    fs::create_directory(path("data"));
    for (const char* name : {"A09.88", "T09.88", "PAYEES", "TRANSCKS", "ACTLIST"})
        put_file(path("books/") + name, "old");
    fs::create_symlink("../books/A09.88", path("data/A09.88"));
    fs::create_symlink(path("books/T09.88"), path("data/T.LINK"));
    fs::create_symlink("T.LINK", path("data/T09.88"));
    fs::create_symlink("../books/CONTROL", path("data/CONTROL"));
    for (const char* name : {"PAYEES", "TRANSCKS", "ACTLIST"})
        fs::create_symlink(std::string("../books/") + name, path("data/") + name);

    SystemFileSystem files;
    // A save of several files, a single file, a rename onto a link (the
    // standard list's rewrite) and a report file's append.
    CommitSet set(files);
    set.add("DATA\\A09.88", "new A", Where::WriteAccounts);
    set.add("DATA\\T09.88", "new T", Where::WriteTransactions);
    set.add("DATA\\CONTROL", "new CONTROL", Where::WriteControl);
    set.commit();
    files.write("DATA\\PAYEES", "new PAYEES", Where::WritePayees);
    files.write("TEMP.$$$", "new TRANSCKS", Where::RewriteStandardList);
    files.rename("TEMP.$$$", "DATA\\TRANSCKS", Where::RewriteStandardList);
    files.append("DATA\\ACTLIST", " more", Where::ReportFile);

    for (const char* name :
         {"A09.88", "T09.88", "T.LINK", "CONTROL", "PAYEES", "TRANSCKS", "ACTLIST"})
        EXPECT_TRUE(fs::is_symlink(path("data/") + name)) << name;
    EXPECT_EQ(slurp(path("books/A09.88")), "new A");
    EXPECT_EQ(slurp(path("books/T09.88")), "new T");
    EXPECT_EQ(slurp(path("books/CONTROL")), "new CONTROL");
    EXPECT_EQ(slurp(path("books/PAYEES")), "new PAYEES");
    EXPECT_EQ(slurp(path("books/TRANSCKS")), "new TRANSCKS");
    EXPECT_EQ(slurp(path("books/ACTLIST")), "old more");
    // No temporary file or record is left anywhere.
    EXPECT_EQ(entries(path("books")), (std::set<std::string>{"A09.88", "T09.88", "CONTROL",
                                                             "PAYEES", "TRANSCKS", "ACTLIST"}));
    EXPECT_EQ(entries(path("data")).size(), 7u);
    EXPECT_EQ(entries(dir_), (std::set<std::string>{"books", "data"}));

    // A save cut short before its record leaves its temporary file beside
    // the linked file: the start removes it there.
    put_file(path("books/A09.88.$$$"), "half");
    put_file(path("books/NOTOURS.$$$"), "kept");
    remove_stray_work_files(files, "DATA\\");
    EXPECT_FALSE(fs::exists(path("books/A09.88.$$$")));
    EXPECT_TRUE(fs::exists(path("books/NOTOURS.$$$")));
}

// Runs fn in a child process whose files may grow to `limit` bytes (a
// longer write fails as on a full disk, with EFBIG); returns fn's result.
int run_with_file_size_limit(rlim_t limit, const std::function<int()>& fn) {
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit r{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &r) != 0) _exit(99);
        _exit(fn());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

TEST_F(SystemFileSystemTest, AFailedAppendLeavesTheFileAsItWas) {
    const std::string old(900, 'o');
    put_file(path("ACTLIST"), old);
    // Part of the bytes fit: the file is cut back to its old length. A new
    // file that cannot take its bytes is not left behind.
    const int result = run_with_file_size_limit(1000, [&] {
        SystemFileSystem files;
        auto fails = [&](const char* name, std::size_t n) {
            try {
                files.append(name, std::string(n, 'n'), Where::ReportFile);
            } catch (const ProgramFailure& f) {
                return f.where() == Where::ReportFile && f.kind() == FailureKind::Other;
            }
            return false;
        };
        if (!fails("ACTLIST", 500)) return 1;
        files.append("123.PRN", std::string(500, 'n'), Where::ReportFile);
        if (!fails("123.PRN", 600)) return 2;
        if (!fails("TEMP", 2000)) return 3;
        return 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(slurp(path("ACTLIST")), old);
    EXPECT_EQ(slurp(path("123.PRN")), std::string(500, 'n'));
    EXPECT_EQ(entries(dir_), (std::set<std::string>{"ACTLIST", "123.PRN"}));
}

// ------------------------------------------------------------- printer --

using SystemPrinterTest = TempDir;

ProgramFailure print_failure(SystemPrinter& printer, const std::string& bytes) {
    try {
        printer.begin();
        printer.write(bytes);
        printer.end();
    } catch (const ProgramFailure& f) {
        return f;
    }
    ADD_FAILURE() << "printing did not fail";
    return ProgramFailure(FailureKind::Other, Where::Unknown, "");
}

TEST_F(SystemPrinterTest, FileSettingAppendsJobsAndOpensOnlyToPrint) {
    SystemPrinter printer(path("printer.out"));
    printer.begin();
    printer.end();
    EXPECT_FALSE(fs::exists(path("printer.out")));  // an empty job touches nothing

    // Text from before the program ran has to stay, and the two jobs below must follow it in order
    // with nothing put between them.
    put_file(path("printer.out"), "earlier\f");
    printer.begin();
    printer.write("LINE 1\r\n");
    printer.write(
        "\x1b"
        "E\f");
    printer.end();
    printer.begin();
    printer.write("job 2");
    printer.end();
    EXPECT_EQ(slurp(path("printer.out")),
              "earlier\fLINE 1\r\n\x1b"
              "E\fjob 2");
}

TEST_F(SystemPrinterTest, WithoutASettingPrintsToLpt1InTheCurrentDirectory) {
    for (auto setting : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        SystemPrinter printer(setting);
        EXPECT_FALSE(printer.is_command());
        printer.begin();
        printer.write("x");
        printer.end();
    }
    // One x from each pass of the loop: the second printer adds to the file the first one made.
    EXPECT_EQ(slurp(path("LPT1.PRN")), "xx");
}

TEST_F(SystemPrinterTest, CommandSettingPipesEachJob) {
    // The leading bar marks a command. The rest goes to a shell, so quotes, redirection and
    // several commands joined by semicolons work, as the cases below use them.
    SystemPrinter printer("|cat > '" + path("piped.out") + "'");
    EXPECT_TRUE(printer.is_command());
    printer.begin();
    printer.write("CHECK 1001\r\n");
    printer.write(std::string(200000, '*'));  // more than a pipe holds
    printer.end();                            // waits for the command
    EXPECT_EQ(slurp(path("piped.out")), "CHECK 1001\r\n" + std::string(200000, '*'));
    // The command's own output does not reach the terminal.
    SystemPrinter chatty("|cat > '" + path("second.out") + "'; echo request queued");
    chatty.begin();
    chatty.write("two");
    chatty.end();
    EXPECT_EQ(slurp(path("second.out")), "two");
}

TEST_F(SystemPrinterTest, FailuresArePrinterFailures) {
    {
        // The command fails: its exit status and its message are told.
        SystemPrinter printer("|cat > /dev/null; echo paper jam >&2; exit 3");
        ProgramFailure f = print_failure(printer, "x");
        EXPECT_EQ(f.kind(), FailureKind::Other);
        EXPECT_EQ(f.where(), Where::Printer);
        // What the command wrote to its error output has to be collected and put in the message
        // together with the status, as the user would otherwise not learn why printing failed.
        EXPECT_NE(std::string(f.what()).find("exit status 3"), std::string::npos) << f.what();
        EXPECT_NE(std::string(f.what()).find("paper jam"), std::string::npos) << f.what();
    }
    {
        // A command that reads nothing: a failure, not death by SIGPIPE.
        SystemPrinter printer("|true");
        // A mebibyte is far more than a pipe holds by default, so the write cannot complete into
        // the buffer and must meet the closed reading end. Without care for SIGPIPE that would end
        // the whole test program.
        ProgramFailure f = print_failure(printer, std::string(1 << 20, 'x'));
        EXPECT_EQ(f.where(), Where::Printer);
        // The printer is usable again for the next job.
        SystemPrinter again(path("after.out"));
        again.begin();
        again.write("ok");
        again.end();
        EXPECT_EQ(slurp(path("after.out")), "ok");
    }
    {
        // A printer device that is not there is not created.
        SystemPrinter printer("/dev/tallywise-no-printer");
        ProgramFailure f = print_failure(printer, "x");
        EXPECT_EQ(f.where(), Where::Printer);
        // When the tests run as root, an open that creates missing files would succeed here and
        // leave an ordinary file in /dev.
        EXPECT_FALSE(fs::exists("/dev/tallywise-no-printer"));
    }
    {
        SystemPrinter printer(path("no-such-dir/printer.out"));
        EXPECT_EQ(print_failure(printer, "x").where(), Where::Printer);
        // A bar with just blanks after it must fail. A shell given an empty command reports
        // success, and the job would vanish without a word.
        SystemPrinter empty_command("|  ");
        EXPECT_EQ(print_failure(empty_command, "x").where(), Where::Printer);
    }
}

// Lets a printer command that waits for a line on the FIFO go on.
void release(const std::string& fifo) {
    const int fd = ::open(fifo.c_str(), O_WRONLY);  // until the command opens it
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "\n", 1), 1);
    ::close(fd);
}

TEST_F(SystemPrinterTest, AWaitForASlowCommandIsToldUntilItIsOver) {
    ASSERT_EQ(mkfifo(path("go").c_str(), 0600), 0);
    const std::string job = std::string(200000, '*');  // more than a pipe holds
    struct Case {
        const char* command;  // held at the FIFO before or after it reads the job
        const char* waits_for;
    } cases[] = {
        {"read x < go; cat > out", "THE PRINTER COMMAND 'read x < go; cat > out' TO TAKE THE JOB"},
        {"cat > out; read x < go", "THE PRINTER COMMAND 'cat > out; read x < go' TO END"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        SystemPrinter printer(std::string("|") + c.command);
        std::vector<std::pair<bool, std::string>> told;
        bool released = false;
        printer.on_wait = [&](bool waiting, const std::string& what) {
            told.emplace_back(waiting, what);
            if (waiting && what == c.waits_for && !released) {
                released = true;
                release(path("go"));
            }
        };
        printer.begin();
        printer.write(job);
        printer.end();
        EXPECT_EQ(slurp(path("out")), job);
        // Told as the wait began and as it ended (a short wait for the
        // command to take more of the job may come too, as it happens).
        const auto began =
            std::find(told.begin(), told.end(), std::make_pair(true, std::string(c.waits_for)));
        ASSERT_NE(began, told.end());
        ASSERT_NE(began + 1, told.end());
        EXPECT_EQ(began[1], std::make_pair(false, std::string(c.waits_for)));
        fs::remove(path("out"));
    }
}

volatile sig_atomic_t g_woken = 0;
void wake_printer_wait(int) {
    g_woken = 1;
}

TEST_F(SystemPrinterTest, ASignalEndsTheWaitAndTheCommandFinishesTheJobByItself) {
    ASSERT_EQ(mkfifo(path("go").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(path("ended").c_str(), 0600), 0);
    struct sigaction sa = {};
    struct sigaction old = {};
    sa.sa_handler = wake_printer_wait;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGUSR1, &sa, &old);  // no SA_RESTART, as the programs' handlers
    g_woken = 0;

    SystemPrinter printer("|cat > out; read x < go; echo done > ended");
    printer.answer_signals({[] { return g_woken != 0; }, {SIGUSR1}});
    const pthread_t waiting_thread = pthread_self();
    std::thread signaller;
    printer.on_wait = [&](bool waiting, const std::string&) {
        // The signal comes from elsewhere, before or during the wait.
        if (waiting) signaller = std::thread([&] { pthread_kill(waiting_thread, SIGUSR1); });
    };
    printer.begin();
    printer.write("JOB");
    printer.end();  // returns with the command still held at the FIFO
    signaller.join();
    // Let go, the command ends by itself, its job whole.
    release(path("go"));
    std::ifstream ended(path("ended"));  // until the command's last step
    std::string last;
    std::getline(ended, last);
    EXPECT_EQ(last, "done");
    EXPECT_EQ(slurp(path("out")), "JOB");
    sigaction(SIGUSR1, &old, nullptr);
}

// --------------------------------------------------- shell and launcher --

TEST(SystemShell, ReturnsTheShellStatus) {
    EXPECT_EQ(SystemShell("/bin/true").run_interactive(), 0);
    EXPECT_EQ(SystemShell("/bin/false").run_interactive(), 1);
    // 127 is the status shells use for a command that was not found.
    EXPECT_EQ(SystemShell("/no/such/shell").run_interactive(), 127);
}

using SystemLauncherTest = TempDir;

TEST_F(SystemLauncherTest, ProgramFilesAreExecutablesBesideTheProgram) {
    // The script records its number of arguments and ends with 7, a status that can be told from a
    // failed start; both are checked at the end of the test.
    put_file(path("tly_edit"), "#!/bin/sh\necho \"$#\" > '" + path("started") + "'\nexit 7\n");
    chmod(path("tly_edit").c_str(), 0755);
    put_file(path("tally"), "not executable");
    chmod(path("tally").c_str(), 0644);
    fs::create_directory(path("tly_init"));

    SystemLauncher launcher(dir_);
    // The drive, the directory and .EXE are dropped and the name is put in lower case, then looked
    // for in the launcher's own directory. The path is given whether or not the file can be run:
    // the next line gets one for tally, which has mode 0644.
    EXPECT_EQ(launcher.executable_path("TLY_EDIT.EXE"), path("tly_edit"));
    EXPECT_EQ(launcher.executable_path("C:\\TALLY\\TALLY.EXE"), path("tally"));
    EXPECT_TRUE(launcher.exists("TLY_EDIT.EXE"));
    EXPECT_TRUE(launcher.exists("tly_edit.exe"));
    EXPECT_FALSE(launcher.exists("TALLY.EXE"));     // not executable
    // Directories carry execute permission too, so testing that permission alone would accept this
    // one.
    EXPECT_FALSE(launcher.exists("TLY_INIT.EXE"));  // a directory
    EXPECT_FALSE(SystemLauncher(path("elsewhere")).exists("TLY_EDIT.EXE"));

    // A program that cannot be started: start returns after both callbacks.
    int before = 0, after = 0;
    launcher.before_exec = [&] { ++before; };
    launcher.after_failed_exec = [&] { ++after; };
    // The file tally has no execute bit, so exec refuses it even for root, and control comes back
    // here.
    launcher.start("TALLY.EXE");
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);

    // One that can replaces the running program, with no arguments.
    const pid_t pid = fork();
    if (pid == 0) {
        // A start that succeeds does not return, so it has to happen in a child or the test
        // program itself would be replaced. This launcher has no callbacks set, which start must
        // allow.
        SystemLauncher child(dir_);
        child.start("TLY_EDIT.EXE");
        // Reached when start returns, that is when the program could not be started; 50 then shows
        // up in place of the script's 7.
        _exit(50);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);
    EXPECT_EQ(slurp(path("started")), "0\n");
}

TEST(SystemLauncher, RunningProgramDirectoryHoldsThisProgram) {
    const std::string dir = running_program_directory();
    ASSERT_FALSE(dir.empty());
    // On Linux /proc/self/exe is a link to the running binary, which gives a second way to find
    // the directory to compare with.
    EXPECT_EQ(fs::path(dir), fs::canonical("/proc/self/exe").parent_path());
}

// EDATA220 beside the programs (a build tree), else in share/tallywise
// beside their bin directory (an installed tree), else looked for beside
// the programs all the same.
TEST(ResourceDirectory, BesideTheProgramsOrInTheInstalledTree) {
    char tmpl[] = "/tmp/tallywise-resources-XXXXXX";
    const std::string root = mkdtemp(tmpl);
    fs::create_directories(root + "/build/bin");
    fs::create_directories(root + "/usr/bin");
    fs::create_directories(root + "/usr/share/tallywise");
    fs::create_directories(root + "/bare/bin");
    std::ofstream(root + "/build/bin/EDATA220") << "x";
    std::ofstream(root + "/usr/share/tallywise/EDATA220") << "x";
    const std::string up = "../share/tallywise";
    EXPECT_EQ(resource_directory(root + "/build/bin", "EDATA220", up), root + "/build/bin");
    EXPECT_EQ(resource_directory(root + "/usr/bin", "EDATA220", up), root + "/usr/share/tallywise");
    EXPECT_EQ(resource_directory(root + "/usr/bin/", "EDATA220", up),
              root + "/usr/share/tallywise");
    EXPECT_EQ(resource_directory(root + "/bare/bin", "EDATA220", up), root + "/bare/bin");
    EXPECT_EQ(resource_directory("", "EDATA220", up), "");
    fs::remove_all(root);
}

// -------------------------------------------------------------- memory --

TEST(SystemMemoryGauge, ReadsMemAvailable) {
    const std::string meminfo =
        "MemTotal:       16318276 kB\nMemFree:         1234567 kB\n"
        "MemAvailable:    8123456 kB\nBuffers:          456789 kB\n";
    // The figure is in units of 1024 bytes: 8123456 kB is 8318418944 bytes. That does not fit in
    // 32 bits, hence the LL.
    EXPECT_EQ(mem_available_bytes(meminfo), 8123456LL * 1024);
    // MemFree is not taken in place of a missing MemAvailable, and a line without a number gives
    // nullopt rather than 0, which would look like a machine with no memory left.
    EXPECT_EQ(mem_available_bytes("MemTotal: 1 kB\nMemFree: 2 kB\n"), std::nullopt);
    EXPECT_EQ(mem_available_bytes("MemAvailable: kB\n"), std::nullopt);
    // This reads the real machine, so no exact figure can be expected.
    EXPECT_GT(SystemMemoryGauge().free_bytes(), 0);
}

}  // namespace
}  // namespace tw
