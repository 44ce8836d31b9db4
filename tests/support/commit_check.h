#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/headless_machine.h"

namespace tw::test {

using FileSet = std::map<std::string, std::string>;

// TALLY started on the files, to its main menu (a save cut short is
// finished or dropped there); the files afterwards.
inline FileSet start_again(const FileSet& files) {
    HeadlessMachine m;
    for (const auto& [name, bytes] : files) m.files.put(name, bytes);
    m.terminal.type(" ");
    const RunResult r = run_tally_headless(m);
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_EQ(m.terminal.text_at(18, 27, 23), "ENTER SELECTION  [QUIT]");
    return m.files.contents();
}

// Success when the files are the old set or the new one; otherwise the
// failure names each file as old, new or neither.
inline ::testing::AssertionResult old_or_new(const FileSet& got, const FileSet& old_set,
                                             const FileSet& new_set) {
    if (got == old_set || got == new_set) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "neither the old nor the new files:";
    for (const auto& [name, bytes] : got) {
        const bool as_old = old_set.count(name) && old_set.at(name) == bytes;
        const bool as_new = new_set.count(name) && new_set.at(name) == bytes;
        failure << "\n  " << name << (as_old ? " old" : "") << (as_new ? " new" : "")
                << (!as_old && !as_new ? " NEITHER" : "");
    }
    for (const auto& [name, bytes] : new_set) {
        if (!got.count(name)) failure << "\n  " << name << " missing";
    }
    return failure;
}

}  // namespace tw::test
