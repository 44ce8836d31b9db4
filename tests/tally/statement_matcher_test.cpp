// The points of a statement line against a transaction, the order the
// pairs are taken in, and how a bank's CSV fields read.
#include "tally/analysis/statement_matcher.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "listings/listing_rig.h"
#include "tally/analysis/csv_statement.h"

namespace tw {
namespace {

using test::txn;

// Dates here are running day numbers, so adding or subtracting moves by whole days across month
// ends: kDay - 14 is 29 August 1988.
constexpr int kDay = 4273;  // 12 September 1988

// A negative amount is money leaving the account. A check number of 0 means the line has none, and
// the matcher then neither rewards nor punishes the number.
StatementLine line(double amount, int date, int check = 0, std::string name = "",
                   std::string memo = "") {
    StatementLine l;
    l.amount = amount;
    l.date = date;
    l.check_number = check;
    l.name = std::move(name);
    l.memo = memo;
    return l;
}

// Most rows change one thing from an equal amount and day, worth 6. Differing check numbers take
// off 2 and a matching name or memo adds 2, ignoring case and outer blanks. The equal check number
// is tested 8 days apart, where amount and date alone give 3, so the number itself adds 4. Too
// large a gap in amount or days brings the total to -2 even when the other is equal.
TEST(StatementMatcher, ScoresAmountDateNumberAndText) {
    const struct {
        const char* what;
        StatementLine line;
        Transaction transaction;
        int score;
    } cases[] = {
        {"amount and day equal", line(-3, kDay), txn(3, 61, 14, "", 0, 0, kDay), 6},
        {"amount within 2.00", line(-5, kDay), txn(3, 61, 14, "", 0, 0, kDay), 5},
        {"amount 2.01 apart", line(-5.01, kDay), txn(3, 61, 14, "", 0, 0, kDay), -2},
        {"4 days apart", line(-3, kDay + 4), txn(3, 61, 14, "", 0, 0, kDay), 5},
        {"5 to 14 days apart", line(-3, kDay - 14), txn(3, 61, 14, "", 0, 0, kDay), 3},
        {"15 days apart", line(-3, kDay + 15), txn(3, 61, 14, "", 0, 0, kDay), -2},
        {"undated transaction", line(-3, kDay), txn(3, 61, 14, "", 0, 0, 0), 3},
        {"check number equal", line(-3, kDay + 8, 1041), txn(3, 61, 14, "", 0, 1041, kDay), 7},
        {"check numbers differ", line(-3, kDay, 1042), txn(3, 61, 14, "", 0, 1041, kDay), 4},
        {"only one number", line(-3, kDay, 1042), txn(3, 61, 14, "", 0, 0, kDay), 6},
        {"name is the comment", line(-3, kDay, 0, " tram "), txn(3, 61, 14, "TRAM", 0, 0, kDay), 8},
        {"memo is the comment", line(-3, kDay, 0, "VBB", "TRAM"),
         txn(3, 61, 14, "TRAM", 0, 0, kDay), 8},
        {"empty comment", line(-3, kDay), txn(3, 61, 14, "", 0, 0, kDay), 6},
        {"a deposit", line(1200, kDay), txn(1200, 2, 61, "PAYCHECK", 0, 0, kDay), 6},
    };
    // Line amounts are signed and transaction amounts are not: -3 against 3 and 1200 against 1200
    // both earn 6.
    for (const auto& c : cases) EXPECT_EQ(match_score(c.line, c.transaction), c.score) << c.what;
}

TEST(StatementMatcher, TakesTheBestPairFirstAndKeepsToTheSide) {
    // Two lines of 3.00 on one day, two transactions: the one with the same
    // comment goes to the line of that name, though the other line comes
    // first; a deposit of 3.00 is never paired with a withdrawal.
    const std::vector<StatementLine> lines = {line(-3, kDay, 0, "BUS"), line(-3, kDay, 0, "TRAM"),
                                              line(3, kDay, 0, "TRAM")};
    const std::vector<MatchCandidate> candidates = {
        {txn(3, 61, 14, "TRAM", 0, 0, kDay), 1},
        {txn(3, 61, 15, "", 0, 0, kDay - 1), 1},
    };
    const std::vector<ScoredPair> pairs = ranked_pairs(lines, candidates);
    // Two withdrawal lines times two candidates; the deposit line contributes no pair.
    ASSERT_EQ(pairs.size(), 4u);
    EXPECT_EQ(pairs[0].line, 1);
    EXPECT_EQ(pairs[0].candidate, 0);
    EXPECT_EQ(pairs[0].score, 8);
    EXPECT_EQ(pairs[1].line, 0);  // equal points: the earlier line first
    // Candidate 0 appears again after its best pair, so the list only ranks. Whoever takes pairs
    // from it must skip lines and candidates already used.
    EXPECT_EQ(pairs[1].candidate, 0);
    for (const ScoredPair& p : pairs) EXPECT_NE(p.line, 2);
}

TEST(CsvStatement, FieldsAmountsAndDatesAsBanksWriteThem) {
    const std::vector<CsvRecord> records =
        split_csv("a,\"b, \"\"c\"\"\",\r\n\r\n\"two\nlines\",x\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields, (std::vector<std::string>{"a", "b, \"c\"", ""}));
    // The blank second line yields no record but is still counted, and a record with a line break
    // inside quotes carries the number of the line it starts on.
    EXPECT_EQ(records[1].line, 3);
    EXPECT_EQ(records[1].fields, (std::vector<std::string>{"two\nlines", "x"}));
    // The semicolon is recognised from the text alone. Splitting at the comma would give two
    // fields and cut the amount 3,50- apart.
    EXPECT_EQ(split_csv("1.9.88;x;3,50-\n")[0].fields.size(), 3u);

    const struct {
        const char* text;
        char mark;
        std::optional<double> amount;
    } amounts[] = {
        {"1,200.00", '.', 1200},
        {"1.200,00", ',', 1200},
        {"(82.13)", '.', -82.13},
        {"3,00-", ',', -3},
        {"-19.99", '.', -19.99},
        {"$ 4.50", '.', 4.5},
        {"+7", '.', 7},
        {"", '.', std::nullopt},
        {"12.3.4", '.', std::nullopt},
        {"TRAM", '.', std::nullopt},
        {"4.50 EUR", '.', std::nullopt},
        // A thousands mark stands before three digits: a comma decimal
        // read with a point is no amount a hundred times too large.
        {"45,50", '.', std::nullopt},
        {"3.5", ',', std::nullopt},
        {"1,2345.00", '.', std::nullopt},
        {"1,23,456.00", '.', 123456},
        {"1 200,50", ',', 1200.5},
        {"1'234'567", '.', 1234567},
    };
    // Only the last group must have three digits, so 1,23,456.00 reads as 123456 while 1,2345.00
    // is refused. Comparing optionals also fails when a refused text yields a number.
    for (const auto& a : amounts) EXPECT_EQ(parse_csv_amount(a.text, a.mark), a.amount) << a.text;

    const struct {
        const char* text;
        // Settles only the order of day and month; a date that starts with its four-digit year
        // reads the same with it set.
        bool day_first;
        int year, month, day;  // 0: does not read
    } dates[] = {
        {"09/12/1988", false, 1988, 9, 12}, {"12.09.1988", true, 1988, 9, 12},
        {"1988-09-12", true, 1988, 9, 12},  {"9/12/88", false, 1988, 9, 12},
        {"12/9/05", true, 2005, 9, 12},     {"12 Sep 1988", false, 0, 0, 0},
    };
    for (const auto& d : dates) {
        const std::optional<CsvDate> got = parse_csv_date(d.text, d.day_first);
        ASSERT_EQ(got.has_value(), d.year != 0) << d.text;
        // An expected refusal passes the check above with got empty, so it must not be
        // dereferenced.
        if (got) {
            EXPECT_EQ(got->year, d.year) << d.text;
            EXPECT_EQ(got->month, d.month) << d.text;
            EXPECT_EQ(got->day, d.day) << d.text;
        }
    }
}

}  // namespace
}  // namespace tw
