// A data path typed as a host path, on the real file system.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "common/console/headless_terminal.h"
#include "common/platform/system_file_system.h"
#include "init/initializer.h"
#include "init_rig.h"

namespace tw {
namespace {

// Runs TLY_INIT on the real file system to check how a typed host path is matched to a directory
// on disk. TempDirectory makes a fresh directory the working one, because the program creates
// CONTROL and the lists there. Each test then builds a machine around SystemFileSystem, types the
// keys and reads the results back through the directory.
struct TempDirectory {
    std::string path;
    std::string previous;
    TempDirectory() {
        // mkdtemp writes the chosen name over the six X's, so this must be a writable array and
        // not a pointer to a literal.
        char tmpl[] = "/tmp/tallywise-init-XXXXXX";
        path = mkdtemp(tmpl);
        // Given a null buffer, getcwd allocates the result itself, hence the free once it is
        // copied.
        char* cwd = getcwd(nullptr, 0);
        previous = cwd;
        free(cwd);
        EXPECT_EQ(chdir(path.c_str()), 0);
    }
    ~TempDirectory() {
        // The working directory belongs to the whole process, so it is put back for later tests,
        // and before the directory is removed.
        EXPECT_EQ(chdir(previous.c_str()), 0);
        EXPECT_EQ(std::system(("rm -rf '" + path + "'").c_str()), 0);
    }
    std::string read(const std::string& relative) const {
        // Binary mode keeps CR LF as written. A file that cannot be opened reads as an empty
        // string, which fails the comparisons below.
        std::ifstream in(path + "/" + relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

std::string upper(std::string s) {
    for (char& c : s) {
        // Just a to z change, so /Books/MyData becomes /BOOKS/MYDATA with its slashes kept.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

TEST(InitHostPath, ACapitalisedPathFindsTheMixedCaseDirectoryTyped) {
    // Declared first and so destroyed last, after the objects that work inside it.
    TempDirectory dir;
    ASSERT_EQ(mkdir((dir.path + "/Books").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((dir.path + "/Books/MyData").c_str(), 0755), 0);
    const std::string typed = dir.path + "/Books/MyData";

    HeadlessTerminal terminal;
    FixedClock clock;
    SystemFileSystem files;
    RecordingPrinter printer;
    RecordingShell shell;
    RecordingLauncher launcher({"TALLY.EXE"});
    FixedMemoryGauge memory{1000};
    FixedProcesses processes;
    Machine machine{terminal, clock, files, printer, shell, launcher, memory, "", processes};
    terminal.type(std::string(test::kFirstRunToSequence) + "<Enter><Enter>" + typed + "<Enter>");
    // The script ends while the program still waits for a key, and KeysExhausted is how the run
    // stops there. Another exception would fail the test.
    try {
        run_tly_init(machine);
    } catch (const KeysExhausted&) {
    }
    // CONTROL holds the path in capitals; the month went into the
    // directory as it is named on the disk.
    EXPECT_EQ(dir.read("CONTROL"),
              test::first_run_control("A09.88", "T09.88", 1, 0, upper(typed) + "\\"));
    EXPECT_EQ(dir.read("Books/MyData/A09.88"), test::new_account_file());
    EXPECT_EQ(dir.read("Books/MyData/T09.88"), "0\r\n");
    // The lists stay in the working directory; the typed path applies to the monthly pair.
    EXPECT_EQ(dir.read("PAYEES"), "0\r\n");
    EXPECT_NE(terminal.dump().find("CREATING THE FILE              'SRHCODES'"), std::string::npos);
    EXPECT_EQ(terminal.dump().find("PATH ERROR"), std::string::npos);
}

TEST(InitHostPath, ADirectoryThatIsNotThereIsAPathError) {
    TempDirectory dir;
    HeadlessTerminal terminal;
    FixedClock clock;
    SystemFileSystem files;
    RecordingPrinter printer;
    RecordingShell shell;
    RecordingLauncher launcher({"TALLY.EXE"});
    FixedMemoryGauge memory{1000};
    FixedProcesses processes;
    Machine machine{terminal, clock, files, printer, shell, launcher, memory, "", processes};
    terminal.type(std::string(test::kFirstRunToSequence) + "<Enter><Enter>" + dir.path +
                  "/missing<Enter>");
    try {
        run_tly_init(machine);
    } catch (const KeysExhausted&) {
    }
    // The host's slashes are kept in the message, and a backslash closes the path.
    EXPECT_NE(terminal.dump().find("PATH ERROR .  .  .  " + upper(dir.path) + "/MISSING\\"),
              std::string::npos);
    EXPECT_EQ(dir.read("SRHCODES"), "0\r\n");
    struct stat st;
    // The missing directory is reported and must not be created by the run.
    EXPECT_NE(stat((dir.path + "/missing").c_str(), &st), 0);
}

}  // namespace
}  // namespace tw
