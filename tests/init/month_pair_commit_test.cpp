// The first month's account and transaction files are created together or
// not at all: the first run is stopped (killed) or failed at each of its
// file operations, and TLY_INIT is started again on the files left behind.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/files/commit_set.h"
#include "init_rig.h"

namespace tw {
namespace {

using Files = std::map<std::string, std::string>;

const std::string kFirstRun = std::string(test::kFirstRunToSequence) + "<Enter><Enter><Enter>";

// TLY_INIT started on the files, to its first wait for a key; the files
// then.
Files start_again(const Files& files) {
    test::InitRig m;
    for (const auto& [name, bytes] : files) m.files.put(name, bytes);
    m.run("");
    return m.files.contents();
}

void expect_pair_whole(const Files& files) {
    const bool account = files.count("A09.88") != 0;
    const bool transactions = files.count("T09.88") != 0;
    EXPECT_EQ(account, transactions);
    if (account) {
        EXPECT_EQ(files.at("A09.88"), test::new_account_file());
        EXPECT_EQ(files.at("T09.88"), "0\r\n");
    }
    for (const auto& [name, bytes] : files) {
        EXPECT_FALSE(is_stray_work_file(name)) << name;
        EXPECT_NE(name, kCommitRecordFile);
    }
}

TEST(InitMonthPair, StoppedOrFailedAtEveryFileOperationLeavesBothOrNeither) {
    test::InitRig whole;
    whole.run(kFirstRun);
    const long long operations = whole.files.operations();
    ASSERT_TRUE(whole.files.has("A09.88"));
    // CONTROL, the pair's commit (two files, the record, two renames, the
    // directory, the record removed) and the five lists.
    ASSERT_GE(operations, 13);

    for (long long at = 1; at <= operations; ++at) {
        SCOPED_TRACE("operation " + std::to_string(at));
        test::InitRig killed;
        killed.files.stop_at_operation = at;
        killed.run(kFirstRun);
        ASSERT_TRUE(killed.files.files_at_stop.has_value());
        expect_pair_whole(start_again(*killed.files.files_at_stop));

        test::InitRig failed;
        failed.files.fail_at_operation = at;
        failed.run(kFirstRun + "xxx");
        expect_pair_whole(start_again(failed.files.contents()));
    }
}

}  // namespace
}  // namespace tw
