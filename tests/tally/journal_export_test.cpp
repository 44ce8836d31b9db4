// The plain-text journal export, on month files in memory.
#include "tally/journal/journal_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "common/files/account.h"
#include "common/files/program_parameters.h"
#include "support/headless_machine.h"
#include "support/month_fixture.h"

namespace tw {
namespace {

TEST(JournalExport, MonthsOfTheCommandLine) {
    struct Case {
        const char* text;
        std::optional<MonthYear> month;
    };
    // Two-digit years turn over at 77: 77 is 1977, while 76 is 2076 and 00 is 2000. A four-digit
    // year is taken as it stands. The month may have one digit but the year may not, so 9.88
    // passes and 9.8 gives no month.
    const Case cases[] = {
        {"09.88", MonthYear{9, 1988}}, {"9.88", MonthYear{9, 1988}},  {"01.77", MonthYear{1, 1977}},
        {"12.76", MonthYear{12, 2076}}, {"03.00", MonthYear{3, 2000}}, {"03.1999", MonthYear{3, 1999}},
        {"13.88", std::nullopt},        {"00.88", std::nullopt},       {"0988", std::nullopt},
        {"9.8", std::nullopt},          {"a9.88", std::nullopt},       {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_journal_month(c.text), c.month) << c.text;
}

TEST(JournalExport, AccountNamesAreMadeSafe) {
    struct Case {
        int number;
        const char* name;
        const char* journal;
    };
    // A colon separates account levels in a journal, two blanks end an account name, and
    // semicolons and brackets have meanings of their own, so a name must not carry them over. In
    // "A  (B);[C]" the two blanks become one and each of the five signs becomes a hyphen, giving
    // "A -B---C-". A name with nothing left after trimming falls back to the account number.
    const Case cases[] = {
        {61, "CHECKING", "Assets:Bank:CHECKING"},
        {5, "INSURANCE", "Budget:INSURANCE"},
        {12, "", "Budget:Account 12"},
        {70, "   ", "Assets:Bank:Account 70"},
        {3, "CAR:GAS", "Budget:CAR-GAS"},
        {4, "A  (B);[C]", "Budget:A -B---C-"},
        {6, " HOME  ", "Budget:HOME"},
        {7, "CAF\x82", "Budget:CAF\xC3\xA9"},  // CP437 e-acute
    };
    for (const Case& c : cases) EXPECT_EQ(journal_account_name(c.number, c.name), c.journal) << c.name;
}

// Each test starts with the control file and September 1988 in memory; a test that needs October
// puts its files there itself.
struct JournalFixture : ::testing::Test {
    test::HeadlessMachine m;
    void SetUp() override {
        m.install_control(test::default_parameters());
        test::install_september_1988(m.files);
    }
    // Journal and messages go to separate streams, so a test can show that a failed export wrote
    // no journal text at all. The messages are handed back only when asked for, and replace what
    // the string held from an earlier run.
    std::pair<int, std::string> run(std::vector<std::string> args, std::string* errors = nullptr) {
        std::ostringstream out, err;
        int status = run_journal_export(m.files, args, out, err);
        if (errors) *errors = err.str();
        return {status, out.str()};
    }
};

TEST_F(JournalFixture, TransactionsWithDatesMarksCodesAndSigns) {
    auto [status, journal] = run({"--journal", "09.88"});
    ASSERT_EQ(status, 0);
    // Opening balances: banks as they are, asset accounts turned round.
    EXPECT_NE(journal.find("1988/09/01 Opening balances\n"
                           "    Budget:CASH  $-50.00\n"
                           "    Budget:SAVINGS  $-1000.00\n"),
              std::string::npos)
        << journal;
    EXPECT_NE(journal.find("    Assets:Bank:CHECKING  $2150.00\n"
                           "    Assets:Bank:VISA  $-125.40\n"
                           "    Equity:Opening Balances  $"),
              std::string::npos);
    // A check to an asset account: the bank loses, the budget gains.
    EXPECT_NE(journal.find("1988/09/16 (1041) GROCERIES\n"
                           "    ; SearchCode: 3\n"
                           "    Assets:Bank:CHECKING  $-45.50\n"
                           "    Budget:GROCERIES  $45.50\n\n"),
              std::string::npos)
        << journal;
    // The mark stands between the date and the check number. In plain-text journals * means
    // cleared and ! means pending; the GROCERIES entry above carries neither.
    EXPECT_NE(journal.find("1988/09/05 * PAYCHECK\n"), std::string::npos);
    EXPECT_NE(journal.find("1988/09/09 ! (1039) CASH\n"), std::string::npos);
    // The undated transaction gets the month's first day and a tag.
    EXPECT_NE(journal.find("1988/09/01\n    ; :undated:\n    Assets:Bank:CHECKING  $-12.34\n"),
              std::string::npos);
    // The fixture's balances agree with its transactions: no adjustment.
    EXPECT_EQ(journal.find("Equity:Adjustments"), std::string::npos);
}

TEST_F(JournalFixture, SearchCodeNamesAndDisagreeingMonthsAreShown) {
    // The code is stored right-justified in six columns, yet it must match the transaction's plain
    // 3 and be shown without the padding.
    m.files.put("SRHCODES", " 1 \r\n\"     3\",\"FOOD\"\r\n");
    // October opens with a checking balance 10.00 above September's end.
    AccountTable october = read_accounts(test::september_1988_account_bytes(), "A09.88");
    // First every account opens October with its September end balance, so that the 10.00 added
    // next is the only difference between the months.
    for (int n = 1; n <= kAccountCount; ++n) october.at(n).opening = october.at(n).current;
    october.at(61).opening += 10;
    // The current balance rises with the opening one because October has no transactions;
    // otherwise October would disagree with itself as well.
    october.at(61).current += 10;
    m.files.put("A10.88", account_file_bytes(october));
    m.files.put("T10.88", "0\r\n");
    auto [status, journal] = run({"--journal", "09.88", "10.88"});
    ASSERT_EQ(status, 0);
    EXPECT_NE(journal.find("    ; SearchCode: 3 FOOD\n"), std::string::npos);
    // The difference is posted on the first day of the later month, with the opposite amount on
    // Equity:Adjustments so that the entry sums to zero.
    EXPECT_NE(journal.find("1988/10/01 Balances carried into October 1988 differ from the end "
                           "of the month before\n"
                           "    Assets:Bank:CHECKING  $10.00\n"
                           "    Equity:Adjustments  $-10.00\n"),
              std::string::npos)
        << journal;
}

TEST_F(JournalFixture, MissingOrDamagedMonthStopsTheExport) {
    std::string errors;
    auto [status, journal] = run({"--journal", "09.88", "10.88"}, &errors);
    EXPECT_EQ(status, 1);
    // September is complete, yet none of it appears: a range with one bad month gives no partial
    // journal.
    EXPECT_EQ(journal, "");
    EXPECT_NE(errors.find("'A10.88' is missing"), std::string::npos) << errors;

    m.files.put("A10.88", test::september_1988_account_bytes());
    // The first line announces two transactions and only one follows, so the month is damaged
    // although its account file can be read.
    m.files.put("T10.88", "2\r\n10,5,61,4300,\"X\",0,0,\" \"\r\n");
    std::tie(status, journal) = run({"--journal", "09.88", "10.88"}, &errors);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(journal, "");
    EXPECT_NE(errors.find("T10.88"), std::string::npos) << errors;
}

TEST_F(JournalFixture, ASaveCutShortGivesNoJournalAndIsLeftToFinish) {
    // Killed between its renames: the account file is new, the transaction
    // file still waits beside its target, and the record names both.
    const std::string record = "\"T09.88.$$$\",\"T09.88\"\r\n";
    m.files.put("COMMIT.$$$", record);
    m.files.put("T09.88.$$$", "0\r\n");
    std::string errors;
    auto [status, journal] = run({"--journal", "09.88"}, &errors);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(journal, "");
    EXPECT_NE(errors.find("a save was cut short"), std::string::npos) << errors;
    // One line only: the unfinished save is reported once, without further messages about the
    // files it involves.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_EQ(m.files.get("COMMIT.$$$"), record);
    // The export neither completes nor discards the save. The put calls of the setup do not count
    // as writes, so 0 covers the run alone.
    EXPECT_EQ(m.files.total_writes(), 0);
}

TEST_F(JournalFixture, WrongCommandLines) {
    // No month, a month without its point, and more than two months: each is status 2, a wrong
    // command line.
    for (std::vector<std::string> args : {std::vector<std::string>{"--journal"},
                                          {"--journal", "9-88"},
                                          {"--journal", "09.88", "10.88", "11.88"}}) {
        std::string errors;
        EXPECT_EQ(run(args, &errors).first, 2);
        EXPECT_FALSE(errors.empty());
    }
    std::string errors;
    // Both months are well formed here, so the reversed range ends with status 1, like a month
    // that cannot be read.
    EXPECT_EQ(run({"--journal", "10.88", "09.88"}, &errors).first, 1);
    EXPECT_NE(errors.find("before the start month"), std::string::npos);
}

TEST_F(JournalFixture, NothingIsWritten) {
    const auto before = m.files.get("A09.88");
    run({"--journal", "09.88"});
    // The write counts would reveal a file rewritten with the same bytes, which comparing the
    // contents alone would miss.
    EXPECT_EQ(m.files.writes("A09.88"), 0);
    EXPECT_EQ(m.files.writes("T09.88"), 0);
    EXPECT_EQ(m.files.get("A09.88"), before);
}

}  // namespace
}  // namespace tw
