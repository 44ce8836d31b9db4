// The Debian package: built from the tree with the Debian tools (lintian
// finding no error), installed into a scratch root, and its programs run
// from there on the example data folder it carries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/program_run.h"
#include "support/temp_dir.h"
#include "support/tmux_session.h"

namespace tw {
namespace {

using test::Output;
using test::run;
using test::shell_quoted;

// Binary mode keeps each byte as stored, which the comparison of the two EDATA220 files needs. A
// file that cannot be opened gives an empty string.
std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The shell loop stops with status 1 at the first tool that is not on the path, so the result is
// true only when all four are found. The redirection covers the whole loop and keeps the paths
// that `command -v` prints out of the test output.
bool debian_tools_present() {
    return std::system(
               "for t in dpkg-buildpackage dh lintian dpkg-deb; do "
               "command -v $t || exit 1; done >/dev/null 2>&1") == 0;
}

TEST(DebianPackage, BuildsInstallsAndRunsFromTheScratchRoot) {
    if (!debian_tools_present())
        GTEST_SKIP() << "the Debian package tools (dpkg-dev, debhelper, lintian) are not installed";
    // Missing package tools skip the test, but a missing tmux fails it, because the last part
    // drives TALLY on a real terminal.
    ASSERT_TRUE(test::tmux_available());
    test::TempDir work;
    const std::string source = TALLYWISE_SOURCE_DIR;
    const Output built =
        run(shell_quoted(source + "/scripts/build-deb") + " " + shell_quoted(work.path + "/deb"),
            work.path);
    ASSERT_EQ(built.status, 0) << built.out << built.err;
    // The package path is taken from the last line of the script's output. Trailing newlines go
    // first, since otherwise rfind would stop at the final one and leave an empty path.
    // "notes\n/w/a.deb\n" becomes "/w/a.deb"; with a single line rfind gives npos, npos + 1 wraps
    // to 0 and the whole text is kept.
    std::string deb = built.out;
    while (!deb.empty() && deb.back() == '\n') deb.pop_back();
    deb = deb.substr(deb.rfind('\n') + 1);
    // The slash and the closing underscore fix both ends of name and version, so a file named
    // tallywise_2.20.1_ would not match.
    EXPECT_NE(deb.find("/tallywise_2.20_"), std::string::npos) << deb;
    ASSERT_TRUE(std::filesystem::exists(deb)) << built.out;

    const std::string root = work.path + "/root";
    // `dpkg -x` only unpacks the files: it runs no maintainer scripts and registers nothing with
    // the system, so the test needs no root rights.
    ASSERT_EQ(run("dpkg -x " + shell_quoted(deb) + " " + shell_quoted(root), work.path).status, 0);
    for (const char* path :
         {"/usr/bin/tally", "/usr/bin/tly_edit", "/usr/bin/tly_init",
          "/usr/share/man/man1/tally.1.gz", "/usr/share/man/man1/tly_edit.1.gz",
          "/usr/share/man/man1/tly_init.1.gz", "/usr/share/man/man5/tallywise.5.gz",
          "/usr/share/doc/tallywise/copyright", "/usr/share/doc/tallywise/examples/books/CONTROL"})
        EXPECT_TRUE(std::filesystem::exists(root + path)) << path;
    // debhelper compresses documentation files above a certain size, so the README may arrive
    // under either name.
    EXPECT_TRUE(std::filesystem::exists(root + "/usr/share/doc/tallywise/README.md.gz") ||
                std::filesystem::exists(root + "/usr/share/doc/tallywise/README.md"));
    EXPECT_EQ(file_bytes(root + "/usr/share/tallywise/EDATA220"),
              file_bytes(source + "/resources/EDATA220"));

    // The installed programs answer on their command line.
    for (const char* program : {"tally", "tly_edit", "tly_init"}) {
        const Output version =
            run(shell_quoted(root + "/usr/bin/" + program) + " --version", work.path);
        EXPECT_EQ(version.status, 0) << program;
        EXPECT_NE(version.out.find("Version 2.20"), std::string::npos) << version.out;
    }
    const Output help = run(shell_quoted(root + "/usr/bin/tally") + " --help", work.path);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: tally"), std::string::npos) << help.out;

    // A copy of the example books, as a user makes it.
    const std::string books = work.path + "/books";
    // The target must not exist yet: then `cp -r` makes it the copy itself, while an existing
    // directory would receive a books folder inside it. Later runs work on this copy, not on the
    // unpacked package.
    ASSERT_EQ(run("cp -r " + shell_quoted(root + "/usr/share/doc/tallywise/examples/books") + " " +
                      shell_quoted(books),
                  work.path)
                  .status,
              0);
    const Output journal = run(shell_quoted(root + "/usr/bin/tally") + " --data " +
                                   shell_quoted(books) + " --journal 01.26",
                               work.path);
    EXPECT_EQ(journal.status, 0) << journal.err;
    EXPECT_NE(journal.out.find("CITY GAS"), std::string::npos) << journal.out;

    // TALLY on the terminal, started elsewhere: the opening notice comes
    // from the installed EDATA220, the month from the books.
    test::TmuxSession s(root + "/usr/bin/tally", work.path, {}, {"--data", books});
    // Each step waits for its prompt before the next keys go out, because the program runs in its
    // own process and draws at its own pace.
    ASSERT_TRUE(s.wait_for("Household accounts and checkbook")) << s.capture();
    ASSERT_TRUE(test::enter_accounting_screen(s));
    EXPECT_NE(s.capture().find("January 2026"), std::string::npos) << s.capture();
    s.send_text("T");
    ASSERT_TRUE(s.wait_for("ENTER TRANSACTION NUMBER?")) << s.capture();
    s.send_text("1");
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("85.40  61  10   1/ 5/26       1   101 x  CITY GAS")) << s.capture();
    s.send_text("Q");
    // The brackets show the default, so Enter alone chooses QUIT, and the program has to end with
    // status 0.
    ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("[exit 0]")) << s.capture();
}

}  // namespace
}  // namespace tw
