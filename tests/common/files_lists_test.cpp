/*
 * Checks the list files: payees, search codes and the standard transactions. Each starts with a
 * count line followed by that many entries, and is read into a table of limited capacity. The
 * reader returns the table together with the announced count and a flag telling whether entries
 * were left out. Tests build the file text by hand, read it, and write the table again to compare
 * the bytes. Positions in the tables start at 1, and a search that finds nothing returns 0.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/files/payee_list.h"
#include "common/files/search_code_list.h"
#include "common/files/standard_transactions.h"
#include "support/failure_of.h"

namespace tw {
namespace {

using test::failure_of;

// Built from a count and a character, because a string made from the literal "\0" would stop at
// the NUL and be empty.
const std::string kNul(1, '\0');

// ---------------------------------------------------------------- payees --

TEST(PayeeFile, ABlankMemoIsWrittenAsQuoteNulQuoteAndReadsBackBlank) {
    // The single blank of the memo becomes a NUL byte between the quotes in the file, and the
    // reader turns it back into a blank. The second write must give the same bytes, so the change
    // does not pile up over repeated saves.
    PayeeList list(300);
    list.append({"ACME HARDWARE", "ACCT 4411"});
    list.append({"JOE SMITH", " "});
    const std::string bytes =
        " 2 \r\n\"ACME HARDWARE\",\"ACCT 4411\"\r\n\"JOE SMITH\",\"" + kNul + "\"\r\n";
    EXPECT_EQ(payee_file_bytes(list), bytes);

    const Loaded<PayeeList> back = read_payees(bytes, 300);
    EXPECT_EQ(back.announced, 2);
    EXPECT_FALSE(back.cut);
    EXPECT_EQ(back.table, list);
    EXPECT_EQ(back.table.at(2).memo, " ");
    EXPECT_EQ(payee_file_bytes(back.table), bytes);
}

// The count may stand with or without blanks around it, and the lines may end in LF alone or be
// followed by a 0x1A byte. An empty list is written in the padded form.
TEST(PayeeFile, TheCountLineIsReadInEitherForm) {
    struct Case {
        std::string bytes;
        int count;
    } cases[] = {
        {" 0 \r\n", 0},
        {"0\r\n", 0},                             // as TLY_INIT creates it
        {"1\r\n\"A\",\"B\"\r\n", 1},
        {" 1 \n\"A\",\"B\"\n\x1a", 1},
        {"  1  \r\n A , B \r\n", 1},  // unquoted texts
    };
    for (const Case& c : cases) {
        const Loaded<PayeeList> p = read_payees(c.bytes, 300);
        // ASSERT ends the test on a wrong count, so at(1) below is not asked of an empty table.
        ASSERT_EQ(p.table.count(), c.count) << c.bytes;
        if (c.count == 1) {
            EXPECT_EQ(p.table.at(1), (Payee{"A", "B"}));
        }
    }
    EXPECT_EQ(payee_file_bytes(PayeeList(300)), " 0 \r\n");
    // Entries after a zero count would be lost by the next write unseen.
    EXPECT_THROW(read_payees(" 0 \r\n\"GHOST\",\"IGNORED\"\r\n", 300), ProgramFailure);
}

// With room for 2 of the 3 entries, the first two are kept, announced stays 3 and cut is set.
// Writing the table back stores the count 2 and loses the third entry for good, so a caller has to
// look at cut before saving.
TEST(PayeeFile, MoreEntriesThanTheCapacityReadsTheCapacity) {
    const std::string bytes = " 3 \r\n\"A\",\"1\"\r\n\"B\",\"2\"\r\n\"C\",\"3\"\r\n";
    const Loaded<PayeeList> p = read_payees(bytes, 2);
    EXPECT_EQ(p.announced, 3);
    EXPECT_TRUE(p.cut);
    ASSERT_EQ(p.table.count(), 2);
    EXPECT_EQ(p.table.at(2).name, "B");
    EXPECT_EQ(payee_file_bytes(p.table), " 2 \r\n\"A\",\"1\"\r\n\"B\",\"2\"\r\n");
}

// A count above 32767 or below zero is refused as such, whatever entries follow. A count that is
// merely larger than the entries present fails at the first incomplete one: with 3 announced and 2
// there, entry 3 of 3.
TEST(ListFiles, DamagedFilesAreReportedWithTheEntry) {
    struct Case {
        std::string bytes;
        FailureKind kind;
        const char* detail;
    } cases[] = {
        {" 3 \r\n\"A\",\"1\"\r\n\"B\",\"2\"\r\n", FailureKind::PastEnd, "entry 3 of 3"},
        {" 2 \r\n\"A\"\r\n", FailureKind::PastEnd, "entry 1 of 2"},
        {" 2000000000 \r\n\"A\",\"1\"\r\n", FailureKind::Other, "above 32767"},
        {" -1 \r\n", FailureKind::Other, "negative"},
        {"TWELVE\r\n", FailureKind::Other, "'TWELVE' is not a number"},
        {"", FailureKind::PastEnd, "ends too early"},
    };
    for (const Case& c : cases) {
        const ProgramFailure p = failure_of([&] { read_payees(c.bytes, 300); });
        EXPECT_EQ(p.kind(), c.kind) << p.what();
        EXPECT_EQ(p.where(), Where::ReadPayees);
        EXPECT_NE(std::string(p.what()).find(c.detail), std::string::npos) << p.what();
        EXPECT_NE(std::string(p.what()).find("PAYEES"), std::string::npos) << p.what();
        // The same bytes go through the search code reader, which must fail with the same kind but
        // report its own place and file name.
        const ProgramFailure s = failure_of([&] { read_search_codes(c.bytes, 300); });
        EXPECT_EQ(s.kind(), c.kind) << s.what();
        EXPECT_EQ(s.where(), Where::ReadSearchCodes);
        EXPECT_NE(std::string(s.what()).find("SRHCODES"), std::string::npos) << s.what();
    }
}

// ---------------------------------------------------------- search codes --

TEST(SearchCodeText, IsSixCharactersRightJustifiedWithASignPosition) {
    struct Case {
        std::int16_t code;
        const char* text;
    } cases[] = {
        {0, "     0"},     {-5, "    -5"},     {5, "     5"},    {-12, "   -12"},
        {32767, " 32767"}, {-32768, "-32768"}, {1234, "  1234"},
    };
    for (const Case& c : cases) EXPECT_EQ(search_code_text(c.code), c.text) << c.code;
}

// Both special texts meet here: the codes are stored as quoted six-character texts, and the blank
// name of the second entry is written as a NUL.
TEST(SearchCodeFile, CodesZeroAndMinusFiveRoundTripByteForByte) {
    SearchCodeList list(300);
    list.append({search_code_text(0), "UNASSIGNED"});
    list.append({search_code_text(-5), " "});
    const std::string bytes = " 2 \r\n\"     0\",\"UNASSIGNED\"\r\n\"    -5\",\"" + kNul + "\"\r\n";
    EXPECT_EQ(search_code_file_bytes(list), bytes);
    const Loaded<SearchCodeList> back = read_search_codes(bytes, 300);
    EXPECT_EQ(back.table, list);
    EXPECT_EQ(back.table.at(2).name, " ");
    EXPECT_EQ(search_code_file_bytes(back.table), bytes);
}

// Codes are compared as numbers, so the unpadded "-5" is found just like a padded one. With two
// entries for code 3 the first wins, which also decides the name that is returned.
TEST(SearchCodeList, IsSearchedByTheValueOfTheCodeText) {
    SearchCodeList list(10);
    list.append({search_code_text(3), "FOOD"});
    list.append({"-5", "SHORT TEXT"});
    list.append({search_code_text(3), "SECOND FOOD"});
    list.append({search_code_text(0), "ZERO"});
    EXPECT_EQ(find_search_code(list, 3), 1);  // the first of two
    EXPECT_EQ(find_search_code(list, -5), 2);
    EXPECT_EQ(find_search_code(list, 0), 4);
    EXPECT_EQ(find_search_code(list, 7), 0);
    EXPECT_EQ(search_code_name(list, 3), "FOOD");
    EXPECT_EQ(search_code_name(list, 7), "");
    // Looking for code 0 in an empty list must give "not found" and not match an unused place.
    EXPECT_EQ(find_search_code(SearchCodeList(10), 0), 0);
}

TEST(SearchCodeFile, MoreEntriesThanTheCapacityReadsTheCapacity) {
    const std::string bytes = " 3 \r\n\"     1\",\"A\"\r\n\"     2\",\"B\"\r\n\"     3\",\"C\"\r\n";
    const Loaded<SearchCodeList> s = read_search_codes(bytes, 1);
    EXPECT_TRUE(s.cut);
    EXPECT_EQ(s.announced, 3);
    ASSERT_EQ(s.table.count(), 1);
    EXPECT_EQ(search_code_file_bytes(s.table), " 1 \r\n\"     1\",\"A\"\r\n");
}

// ------------------------------------------------- standard transactions --

TEST(StandardLists, HaveTheirFileNamesAndTitles) {
    // The pointer is used right after this, so a null must stop the test here. Valid list numbers
    // are 1 to 3; the numbers on either side give null.
    ASSERT_NE(standard_list(1), nullptr);
    EXPECT_STREQ(standard_list(1)->file_name, "TRANSCKS");
    EXPECT_STREQ(standard_list(1)->title, "1 - CHECKS");
    EXPECT_STREQ(standard_list(2)->file_name, "TRANSDIS");
    EXPECT_STREQ(standard_list(2)->title, "2 - BUDGET");
    EXPECT_STREQ(standard_list(3)->file_name, "TRANSOTR");
    EXPECT_STREQ(standard_list(3)->title, "3 - OTHER TRANSACTIONS");
    EXPECT_EQ(standard_list(0), nullptr);
    EXPECT_EQ(standard_list(4), nullptr);
}

// A new list starts with the padded " 0 ", but saving writes the plain "0", so one and the same
// empty list has two valid byte forms and the reader must take both.
TEST(StandardLists, ANewListIsBlankPaddedZeroAndSavingWritesThePlainCount) {
    EXPECT_EQ(new_standard_list_bytes(), " 0 \r\n");
    Loaded<TransactionTable> list = read_standard_list(new_standard_list_bytes(), "TRANSDIS", 320);
    EXPECT_EQ(list.table.count(), 0);
    EXPECT_EQ(standard_list_bytes(list.table), "0\r\n");

    StandardTransaction rent{450, 62, 20, 0, "RENT", 4, 2, ' '};  // payee 2
    list.table.append(rent);
    const std::string bytes = standard_list_bytes(list.table);
    // The text fields are quoted and the numbers are not. The last field is written as a real
    // blank here, not as the NUL used for blank payee memos.
    EXPECT_EQ(bytes, "1\r\n450,62,20,0,\"RENT\",4,2,\" \"\r\n");
    EXPECT_EQ(read_standard_list(bytes, "TRANSDIS", 320).table.at(1), rent);
}

// The third entry is dropped because the capacity passed in is 2. A count of 2 with no entries
// behind it is a failure instead, reported as reading a standard list.
TEST(StandardLists, ALongListIsCutToTheTransactionCapacity) {
    std::string bytes = "3\r\n";
    for (int i = 0; i < 3; ++i) bytes += "1,1,61,0,\"S\",0,0,\" \"\r\n";
    const Loaded<TransactionTable> t = read_standard_list(bytes, "TRANSOTR", 2);
    EXPECT_TRUE(t.cut);
    EXPECT_EQ(t.table.count(), 2);
    const ProgramFailure f = failure_of([&] { read_standard_list("2\r\n", "TRANSOTR", 2); });
    EXPECT_EQ(f.where(), Where::ReadStandardList);
}

// Adding to a full table returns false and leaves the contents alone, while reading a position
// outside 1 to count throws.
TEST(BoundedTable, NeverHoldsMoreThanItsCapacity) {
    PayeeList list(2);
    EXPECT_TRUE(list.append({"A", " "}));
    // Inserting at 1 moves A to position 2, so erasing 1 later leaves A in front again.
    EXPECT_TRUE(list.insert(1, {"B", " "}));
    EXPECT_FALSE(list.append({"C", " "}));
    EXPECT_FALSE(list.insert(1, {"C", " "}));
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.at(1).name, "B");
    EXPECT_THROW(list.at(3), std::out_of_range);
    EXPECT_THROW(list.at(0), std::out_of_range);
    list.erase(1);
    EXPECT_EQ(list.at(1).name, "A");
    // With one entry left, position 3 would leave a gap and is refused; position 2, just behind
    // the last entry, is allowed and acts as an append.
    EXPECT_FALSE(list.insert(3, {"D", " "}));
    EXPECT_TRUE(list.insert(2, {"D", " "}));
    list.truncate(1);
    EXPECT_EQ(list.count(), 1);
}

}  // namespace
}  // namespace tw
