// `make build` (what `make run` builds before it starts the programs): the
// three programs and EDATA220 only, without a compiler warning, one line of
// output; a second run with nothing to rebuild does nothing and says nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using test::Output;
using test::run;
using test::shell_quoted;

TEST(MakeBuild, OnlyTheProgramsWithoutAWarningAndNothingTheSecondTime) {
    test::TempDir work;
    const std::string build = work.path + "/build";
    const std::string make = "make --no-print-directory -C " + shell_quoted(TALLYWISE_SOURCE_DIR) +
                             " build BUILD=" + shell_quoted(build);
    const Output first = run(make, work.path);
    ASSERT_EQ(first.status, 0) << first.out << first.err;
    EXPECT_EQ(first.out, "built tally, tly_edit and tly_init in " + build + "/bin\n");
    EXPECT_EQ(first.err, "");
    std::ifstream log_file(build + "/build.log");
    const std::string log(std::istreambuf_iterator<char>(log_file), {});
    EXPECT_EQ(log.find("warning"), std::string::npos) << log;

    std::vector<std::string> built;
    for (const auto& entry : std::filesystem::directory_iterator(build + "/bin"))
        built.push_back(entry.path().filename().string());
    std::sort(built.begin(), built.end());
    EXPECT_EQ(built, (std::vector<std::string>{"EDATA220", "tally", "tly_edit", "tly_init"}));

    const Output second = run(make, work.path);
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(second.err, "");
}

}  // namespace
}  // namespace tw
