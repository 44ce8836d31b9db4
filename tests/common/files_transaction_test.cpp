/*
 * Exercises the transaction file from text to table and back, along with the warning for too many
 * records and the rewriting of number fields in a standard list. Most tests build the bytes by
 * hand or with a small generator, parse them, and compare the table, the saved bytes or the
 * failure. The failure tests also check what must survive: the table in memory, the old file on
 * disk and the list being rewritten. An in-memory file system that can run out of space stands in
 * for the disk, and a subclass of it logs the operations and can refuse a rename.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/files/number_text.h"
#include "common/files/over_limit.h"
#include "common/files/transaction.h"
#include "common/platform/memory_file_system.h"
#include "support/failure_of.h"

namespace tw {
namespace {

using test::failure_of;

const char* const kGroceries = "45.5,61,12,4277,\"GROCERIES\",3,1041,\" \"\r\n";

// A transaction file of `n` records (count line `count`, n when negative).
std::string file_of(int n, long long count = -1) {
    // The count line can be made to disagree with the records: file_of(3, 32767) announces 32767
    // and holds three.
    std::string s = std::to_string(count < 0 ? n : count) + "\r\n";
    // Record 2 comes out as 2.25,1,61,4002,"REC 2",2,102,"x". Each value follows from the record's
    // position, so a lost or swapped record is noticed.
    for (int i = 1; i <= n; ++i)
        s += std::to_string(i) + ".25,1,61," + std::to_string(4000 + i) + ",\"REC " +
             std::to_string(i) + "\"," + std::to_string(i % 7) + "," + std::to_string(100 + i) +
             ",\"x\"\r\n";
    return s;
}

TEST(TransactionFile, TheGroceriesExampleRoundTripsByteForByte) {
    TransactionTable table(320);
    table.append({45.5, 61, 12, 4277, "GROCERIES", 3, 1041, ' '});
    const std::string bytes = std::string("1\r\n") + kGroceries;
    EXPECT_EQ(transaction_file_bytes(table), bytes);

    const Loaded<TransactionTable> back = read_transactions(bytes, "T09.88", 320);
    EXPECT_EQ(back.announced, 1);
    EXPECT_FALSE(back.cut);
    EXPECT_EQ(back.table, table);
    EXPECT_EQ(transaction_file_bytes(back.table), bytes);
}

TEST(TransactionFile, EveryFieldFormRoundTrips) {
    TransactionTable table(10);
    // This record sits on the limits: accounts 1 and 75, the lowest date, both ends of the 16-bit
    // range and an empty comment.
    table.append({.5, 1, 75, 0, "", -32768, 32767, 'x'});
    // The comma inside the comment must not end the field; the quotes protect it.
    table.append({-12.34, 60, 61, 32507, "A, B; C", 0, -1, 'i'});
    table.append({1E+6, 2, 3, 1, "   LEADING BLANKS", 5, 0, 'o'});
    const std::string bytes = transaction_file_bytes(table);
    EXPECT_EQ(bytes,
              "3\r\n"
              ".5,1,75,0,\"\",-32768,32767,\"x\"\r\n"
              "-12.34,60,61,32507,\"A, B; C\",0,-1,\"i\"\r\n"
              "1000000,2,3,1,\"   LEADING BLANKS\",5,0,\"o\"\r\n");
    Loaded<TransactionTable> back = read_transactions(bytes, "T09.88", 10);
    EXPECT_EQ(back.table, table);
    // Saves and loads twenty times over, so a small drift in an amount or a blank lost from a
    // comment would add up and show.
    for (int i = 0; i < 20; ++i)
        back = read_transactions(transaction_file_bytes(back.table), "T", 10);
    EXPECT_EQ(transaction_file_bytes(back.table), bytes);
}

TEST(TransactionFile, AnEmptyTableIsTheSingleLineZero) {
    EXPECT_EQ(transaction_file_bytes(TransactionTable(320)), "0\r\n");
    // Blank lines and end-of-file bytes after the zero are accepted, and so is a count without a
    // line end.
    for (const char* bytes : {"0\r\n", "0", " 0 \r\n", "0\n\x1a", "0\r\n\r\n  \r\n\x1a\x1a"}) {
        const Loaded<TransactionTable> t = read_transactions(bytes, "T09.88", 320);
        EXPECT_EQ(t.table.count(), 0) << bytes;
        EXPECT_FALSE(t.cut);
    }
    // Anything after a zero count is records the count leaves out.
    EXPECT_THROW(read_transactions("0\r\n1,2,3,garbage", "T09.88", 320), ProgramFailure);
}

TEST(TransactionFile, AmountsAreRoundedToCentsWhenRead) {
    // The halves here go downwards and not away from zero: 12.345 gives 12.34, but -12.345 gives
    // -12.35. 12.3495 lies above the half and goes up to 12.35.
    struct Case {
        const char* stored;
        const char* read;
    } cases[] = {
        {"10.005", "10"},      {"12.345", "12.34"},  {"12.3495", "12.35"},
        {"-12.345", "-12.35"}, {"-12.34", "-12.34"}, {"45.50", "45.5"},
    };
    for (const Case& c : cases) {
        const std::string bytes =
            std::string("1\r\n") + c.stored + ",61,12,4277,\"G\",3,1041,\" \"\r\n";
        const Loaded<TransactionTable> t = read_transactions(bytes, "T09.88", 320);
        // Compares the text form, in which whole amounts have no point and trailing zeros are
        // dropped, so 45.50 shows as 45.5.
        EXPECT_EQ(number_text(t.table.at(1).amount), c.read) << c.stored;
    }
}

TEST(TransactionFile, UnquotedTextsLfLinesAndAnEndOfFileByteAreRead) {
    const Loaded<TransactionTable> t = read_transactions(
        "2\n45.5,61,12,4277,GROCERIES,3,1041,\" \"\n1,2,3,4,C,5,6,x\n\x1a", "T", 5);
    ASSERT_EQ(t.table.count(), 2);
    EXPECT_EQ(t.table.at(1), (Transaction{45.5, 61, 12, 4277, "GROCERIES", 3, 1041, ' '}));
    EXPECT_EQ(t.table.at(2), (Transaction{1, 2, 3, 4, "C", 5, 6, 'x'}));
}

TEST(TransactionFile, MoreRecordsThanTheCapacityLoadsTheCapacityAndSavesIt) {
    // 400 records against a capacity of 320: the first 320 are kept in file order, and the
    // announced count still says 400 so that the caller can warn.
    const Loaded<TransactionTable> t = read_transactions(file_of(400), "T09.88", 320);
    EXPECT_EQ(t.announced, 400);
    EXPECT_TRUE(t.cut);
    ASSERT_EQ(t.table.count(), 320);
    EXPECT_EQ(t.table.capacity(), 320);
    EXPECT_EQ(t.table.at(320).comment, "REC 320");
    // Appending to a full table returns false. It is tried on a copy so that the loaded table
    // stays as it is for the checks below.
    EXPECT_FALSE(TransactionTable(t.table).append({}));  // full

    // Saving writes the count of the table, 320, and not the 400 announced, so the 80 records that
    // were cut are absent from the saved file.
    const std::string saved = transaction_file_bytes(t.table);
    EXPECT_EQ(saved, file_of(320));

    // A file of exactly the capacity is not cut; the flag needs at least one record more.
    const Loaded<TransactionTable> exact = read_transactions(file_of(320), "T09.88", 320);
    EXPECT_FALSE(exact.cut);
    EXPECT_EQ(exact.table.count(), 320);
}

TEST(OverLimitWarning, HasItsThreeLinesExactly) {
    const auto lines = over_limit_lines(kTransactionWord, 300);
    EXPECT_EQ(lines[0], "THE TRANSACTION FILE HAS MORE RECORDS THAN ALLOWED");
    // The two blanks after the number are part of the expected line.
    EXPECT_EQ(lines[1], "ONLY 300  WILL BE READ");
    EXPECT_EQ(lines[2], "INCREASE THE NUMBER ALLOWED WITH TLY_INIT.EXE");
    EXPECT_EQ(over_limit_lines(kPayeesWord, 12)[0],
              "THE PAYEES FILE HAS MORE RECORDS THAN ALLOWED");
    EXPECT_EQ(over_limit_lines(kSearchCodesWord, 5)[0],
              "THE SEARCH CODES FILE HAS MORE RECORDS THAN ALLOWED");
    EXPECT_EQ(over_limit_lines(kSearchCodesWord, 5)[1], "ONLY 5  WILL BE READ");
}

TEST(TransactionFile, DamagedFilesAreReportedWithTheRecord) {
    const std::string record = "45.5,61,12,4277,\"G\",3,1041,\" \"\r\n";
    // Puts the damaged line second, after a good record, under a count of 2, so the reader must
    // get through one record before it meets the damage.
    auto with = [&](const std::string& line) { return "2\r\n" + record + line + "\r\n"; };
    struct Case {
        std::string bytes;
        // Running out of bytes is PastEnd; a value that is present but not acceptable is Other.
        FailureKind kind;
        // Only a fragment of the message, looked for with find, so the wording around it may
        // change.
        const char* detail;
    } cases[] = {
        {"5\r\n" + record + record, FailureKind::PastEnd, "record 3 of 5"},
        {"2000000000\r\n" + record, FailureKind::Other, "the count 2000000000 is above 32767"},
        {"32768\r\n", FailureKind::Other, "is above 32767"},
        {"-3\r\n" + record, FailureKind::Other, "the count -3 is negative"},
        {"2.5\r\n", FailureKind::Other, "not a whole number"},
        {"TWO\r\n", FailureKind::Other, "'TWO' is not a number"},
        {"", FailureKind::PastEnd, "ends too early"},
        {with("45.5,A1,12,4277,\"G\",3,1041,\" \""), FailureKind::Other, "'A1' is not a number"},
        {with("45.5,0,12,4277,\"G\",3,1041,\" \""), FailureKind::Other, "first account 0"},
        {with("45.5,61,76,4277,\"G\",3,1041,\" \""), FailureKind::Other, "second account 76"},
        {with("45.5,61,12,-1,\"G\",3,1041,\" \""), FailureKind::Other, "the date -1"},
        {with("45.5,61,12,32508,\"G\",3,1041,\" \""), FailureKind::Other, "the date 32508"},
        {with("45.5,61,12,4277,\"G\",40000,1041,\" \""), FailureKind::Other, "out of range"},
        {with("45.5,61,12,4277,\"G\",3,1041,\"Q\""), FailureKind::Other, "cleared flag 'Q'"},
        {with("1E999,61,12,4277,\"G\",3,1041,\" \""), FailureKind::Other, "too large"},
        // A lost comment shifts the fields: caught at the first field that
        // cannot be what it claims.
        {with("45.5,61,12,4277,3,1041,\" \""), FailureKind::Other, "record 2 of 2"},
    };
    for (const Case& c : cases) {
        TransactionTable good(320);
        good.append({1, 1, 61, 1, "KEPT", 0, 0, ' '});
        const TransactionTable before = good;
        const ProgramFailure f =
            failure_of([&] { good = read_transactions(c.bytes, "C:\\ACCT\\T09.88", 320).table; });
        EXPECT_EQ(f.kind(), c.kind) << c.bytes << "\n" << f.what();
        EXPECT_EQ(f.where(), Where::ReadTransactions);
        EXPECT_NE(std::string(f.what()).find(c.detail), std::string::npos) << f.what();
        EXPECT_NE(std::string(f.what()).find("C:\\ACCT\\T09.88"), std::string::npos) << f.what();
        EXPECT_EQ(good, before);  // the table in memory is left alone
    }
}

TEST(TransactionFile, EveryTruncationFailsOrReadsTheWholeFile) {
    const std::string bytes = file_of(3);
    const Loaded<TransactionTable> whole = read_transactions(bytes, "T", 320);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        try {
            const Loaded<TransactionTable> t = read_transactions(bytes.substr(0, n), "T", 320);
            // Only the final line end may be missing: n = size - 2 drops both of its bytes and n =
            // size - 1 drops the line feed. A cut one byte earlier loses the closing quote and
            // must fail.
            EXPECT_GE(n, bytes.size() - 2) << n;
            EXPECT_EQ(t.table, whole.table) << n;
        } catch (const ProgramFailure& f) {
            // Either kind is allowed, because a cut may leave too few fields or may leave a field
            // that is no longer valid.
            EXPECT_TRUE(f.kind() == FailureKind::PastEnd || f.kind() == FailureKind::Other) << n;
        }
    }
}

TEST(TransactionFile, AHugeAnnouncedCountNeverOutgrowsTheCapacity) {
    // 32767 announced, 3 present: fails at record 4 with a table of 10.
    const ProgramFailure f = failure_of([&] { read_transactions(file_of(3, 32767), "T", 10); });
    EXPECT_EQ(f.kind(), FailureKind::PastEnd);
    EXPECT_NE(std::string(f.what()).find("record 4 of 32767"), std::string::npos) << f.what();
    // Capacities outside 0 to 32767 are kept within it.
    EXPECT_EQ(TransactionTable(-5).capacity(), 0);
    EXPECT_EQ(TransactionTable(100000).capacity(), 32767);
    // With a capacity of 0 nothing is kept, but the load still succeeds and reports the cut.
    const Loaded<TransactionTable> none = read_transactions(file_of(3), "T", 0);
    EXPECT_TRUE(none.cut);
    EXPECT_EQ(none.table.count(), 0);
}

TEST(TransactionFile, AFailedWriteLeavesTheOldFileIntact) {
    MemoryFileSystem fs;
    const std::string old_bytes = file_of(5);
    fs.put("C:\\ACCT\\T09.88", old_bytes);
    TransactionTable table = read_transactions(old_bytes, "T09.88", 320).table;
    table.append({9.99, 2, 62, 4300, "NEW", 1, 1, ' '});
    const std::string new_bytes = transaction_file_bytes(table);
    // Leaves room for all but the last ten bytes, so the write fails near its end, when the old
    // file would already be lost if it were overwritten directly.
    fs.bytes_until_full = static_cast<long long>(new_bytes.size()) - 10;
    EXPECT_THROW(fs.write("C:\\ACCT\\T09.88", new_bytes, Where::WriteTransactions), ProgramFailure);
    EXPECT_EQ(fs.get("c:\\acct\\t09.88"), old_bytes);
}

// ------------------------------------------------------ rewrite in place --

// Records the file operations, to show the list is never deleted.
class RecordingFileSystem : public MemoryFileSystem {
  public:
    void write(const std::string& name, std::string_view bytes, Where where) override {
        // Logged before the work is handed on, so an operation that then fails is still in the
        // log.
        log.push_back("write " + name);
        MemoryFileSystem::write(name, bytes, where);
    }
    bool remove(const std::string& name, Where where) override {
        log.push_back("remove " + name);
        return MemoryFileSystem::remove(name, where);
    }
    void rename(const std::string& from, const std::string& to, Where where) override {
        log.push_back("rename " + from + " " + to);
        // Throws before the base class is called, so at that moment both the work file and the
        // list exist under their own names.
        if (fail_rename) throw ProgramFailure(FailureKind::Other, where, "rename failed");
        MemoryFileSystem::rename(from, to, where);
    }
    std::vector<std::string> log;
    bool fail_rename = false;
};

TEST(RewriteInPlace, ChangesOnlyTheNumberFieldOfTheRecordsHandled) {
    RecordingFileSystem fs;
    const std::string list =
        "3\r\n"
        "45.5,61,12,4277,\"GROCERIES\",3,1041,\" \"\r\n"
        "12.34,62,5,0,\"RENT\",-5,0,\"x\"\r\n"
        ".5,1,2,1,\"\",0,7,\"i\"\r\n";
    fs.put("TRANSCKS", list);
    // Each pair is a record position, counted from 1, and its new number. Record 1 goes from 1041
    // to 12 and record 3 from 7 to -2. Positions 4 and 0 match no record and change nothing, and
    // record 2 is not named and keeps its 0.
    rewrite_numbers_in_place(fs, "TRANSCKS", {{1, 12}, {3, -2}, {4, 99}, {0, 99}});
    EXPECT_EQ(fs.get("TRANSCKS"),
              "3\r\n"
              "45.5,61,12,4277,\"GROCERIES\",3,12,\" \"\r\n"
              "12.34,62,5,0,\"RENT\",-5,0,\"x\"\r\n"
              ".5,1,2,1,\"\",0,-2,\"i\"\r\n");
    EXPECT_FALSE(fs.has(kRewriteWorkFile));
    // The rename must replace the list in one step. A remove before it would leave a moment
    // without a list, and would show here as an extra entry.
    EXPECT_EQ(fs.log, (std::vector<std::string>{"write TEMP.$$$", "rename TEMP.$$$ TRANSCKS"}));
}

TEST(RewriteInPlace, WithNothingHandledTheListIsCopiedUnchanged) {
    MemoryFileSystem fs;
    fs.put("TRANSOTR", file_of(400));
    rewrite_numbers_in_place(fs, "TRANSOTR", {});
    EXPECT_EQ(fs.get("TRANSOTR"), file_of(400));  // no capacity applies to the copy
}

TEST(RewriteInPlace, AnyFailureLeavesTheListAsItWas) {
    const std::string list = file_of(4);
    {
        MemoryFileSystem fs;
        fs.put("TRANSDIS", list);
        // Twenty bytes are too few for the work file, so the failure comes before the list is
        // touched, and the partial work file must not stay behind.
        fs.bytes_until_full = 20;
        EXPECT_THROW(rewrite_numbers_in_place(fs, "TRANSDIS", {{1, 5}}), ProgramFailure);
        EXPECT_EQ(fs.get("TRANSDIS"), list);
        EXPECT_FALSE(fs.has(kRewriteWorkFile));
    }
    {
        RecordingFileSystem fs;
        fs.put("TRANSDIS", list);
        // Here the work file is complete and only the last step fails; it must still be cleared
        // away and the list kept.
        fs.fail_rename = true;
        const ProgramFailure f = failure_of([&] {
            rewrite_numbers_in_place(fs, "TRANSDIS", {{1, 5}});
        });
        EXPECT_EQ(f.where(), Where::RewriteStandardList);
        EXPECT_EQ(fs.get("TRANSDIS"), list);
        EXPECT_FALSE(fs.has(kRewriteWorkFile));
    }
    {
        MemoryFileSystem fs;
        // Dropping the three characters of the count line "1\r\n" leaves one record, which is put
        // under a count of 3.
        fs.put("TRANSDIS", "3\r\n" + file_of(1).substr(3));
        const ProgramFailure f = failure_of([&] {
            rewrite_numbers_in_place(fs, "TRANSDIS", {{1, 5}});
        });
        EXPECT_EQ(f.kind(), FailureKind::PastEnd);
        EXPECT_EQ(f.where(), Where::RewriteStandardList);
        EXPECT_EQ(fs.get("TRANSDIS"), "3\r\n" + file_of(1).substr(3));
        // No write at all means that the whole list must be read and found complete before the
        // work file is begun.
        EXPECT_EQ(fs.total_writes(), 0);
    }
    {
        MemoryFileSystem fs;
        // A missing list is a failure even when there is nothing to change, and no empty list may
        // be created in its place.
        const ProgramFailure f = failure_of([&] { rewrite_numbers_in_place(fs, "TRANSDIS", {}); });
        EXPECT_EQ(f.kind(), FailureKind::FileNotFound);
        EXPECT_EQ(fs.total_writes(), 0);
    }
}

}  // namespace
}  // namespace tw
