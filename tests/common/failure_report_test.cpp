// The failure report keeps the whole explanation of a failure on screen.
#include <gtest/gtest.h>

#include <string>

#include "common/console/console.h"
#include "common/console/headless_terminal.h"
#include "common/errors/fatal_path.h"

namespace tw {
namespace {

TEST(FailureReport, ALongExplanationWrapsOntoTheNextRowInsteadOfBeingCut) {
    HeadlessTerminal terminal;
    Console console(terminal);
    console.locate(10, 1);
    const ProgramFailure f(FailureKind::Other, Where::ReadPayees,
                           "while reading file C:\\TALLYWISE\\DATA\\PAYEES, line 14, item 2: "
                           "'12X' is not a number (record 13 of 40)");
    // The report starts at the cursor row, so the position set above decides which rows are
    // checked below.
    report_failure(console, f);
    console.show();
    auto row = [&](int r) {
        std::string s = terminal.row(r);
        // For a blank row find_last_not_of returns npos, and npos + 1 wraps to 0, giving an empty
        // string.
        return s.substr(0, s.find_last_not_of(' ') + 1);
    };
    EXPECT_EQ(row(10), "ERROR 57 IN LINE 200");
    // The first row ends after 76 characters; adding " number" would make 83, more than the 80
    // columns.
    EXPECT_EQ(row(11),
              "while reading file C:\\TALLYWISE\\DATA\\PAYEES, line 14, item 2: '12X' is not a");
    EXPECT_EQ(row(12), "number (record 13 of 40)");
}

}  // namespace
}  // namespace tw
