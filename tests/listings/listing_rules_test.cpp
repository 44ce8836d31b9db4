// The pure rules behind the listings: the transaction line and record, the
// amount and code windows, the comment test and the query conditions.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "common/files/number_text.h"
#include "tally/listings/comment_pattern.h"
#include "tally/listings/query_conditions.h"
#include "tally/listings/search_windows.h"
#include "tally/listings/transaction_line.h"

namespace tw {
namespace {

// The tests below compare against these exact values, so a change here moves expected lines,
// record fields and query answers together. Tests that need another value alter their own copy.
Transaction paycheck() {
    Transaction r;
    r.amount = 1200;
    r.first_account = 2;
    r.second_account = 61;
    r.date = 4266;  // 5 September 1988
    r.comment = "PAYCHECK";
    r.search_code = 1;
    r.number = 1041;
    r.cleared = 'x';
    return r;
}

// Both cases compare the whole string, so a width that is off by one anywhere shifts what follows
// and fails. The amount is right-aligned in its 11 columns with a thousands comma, and the comment
// comes last because only it varies in length.
TEST(TransactionLine, EveryColumn) {
    // Columns 1-6, 7-17, 18-23, 24-27, 28-35, 36-37, 38-43, 44-49, 50, 51, 52-53.
    EXPECT_EQ(transaction_line(2, paycheck()), std::string("   2  ") + "   1,200.00" + "   2  " +
                                                   "61  " + " 9/ 5/88" + "  " + "     1" +
                                                   "  1041" + " " + "x" + "  " + "PAYCHECK");
    Transaction r = paycheck();
    // Date 0 prints as eight blanks rather than as a day, while a number of 0 still prints its
    // digit. The minus sign stands directly before the digits, for the amount and the code alike.
    r.date = 0;
    r.amount = -12.5;
    r.comment = "";
    r.cleared = 'i';
    r.number = 0;
    r.search_code = -3;
    EXPECT_EQ(transaction_line(17, r), std::string("  17  ") + "     -12.50" + "   2  " + "61  " +
                                           "        " + "  " + "    -3" + "     0" + " i  ");
    // The fixed columns take 6+11+6+4+8+2+6+6+4 = 53 characters. An empty comment adds nothing,
    // and the two blanks before it are not trimmed.
    EXPECT_EQ(transaction_line(17, r).size(), 53u);
}

// The record holds raw values for another program to read: the amount is 1200, not "1,200.00", and
// each account number is followed by its name from the table.
TEST(TransactionLine, SpreadsheetRecord) {
    AccountTable accounts;
    accounts.at(2).name = "SAVINGS";
    accounts.at(61).name = "CHECKING";
    const auto fields = transaction_record(2, paycheck(), accounts);
    ASSERT_EQ(fields.size(), 11u);
    // Variants are equal only if they hold the same alternative, so a number delivered as text
    // would fail even with the same digits. The date is moved by a fixed offset: 4266 + 28125 =
    // 32391.
    const std::vector<RecordField> expected = {2.0,
                                               1200.0,
                                               2.0,
                                               std::string("SAVINGS"),
                                               61.0,
                                               std::string("CHECKING"),
                                               4266.0 + 28125,
                                               1.0,
                                               1041.0,
                                               std::string("x"),
                                               std::string("PAYCHECK")};
    EXPECT_EQ(fields, expected);
    // Unlike the printed line, the record does not blank a missing date: 0 gives the bare offset
    // 28125, and 1 gives the next number.
    Transaction undated = paycheck();
    undated.date = 0;
    EXPECT_EQ(std::get<double>(transaction_record(1, undated, accounts)[6]), 28125.0);
    undated.date = 1;
    EXPECT_EQ(std::get<double>(transaction_record(1, undated, accounts)[6]), 28126.0);
}

// An answer, the first and last cent amount inside its window, and the
// cent amounts just outside.
struct AmountCase {
    const char* answer;
    double first_in, last_in, below, above;
};

// A "*" leaves its own digit and all lower ones open, and characters after it before the point
// still count as places. So "12*" covers 120.00 to 129.99, and "1*2.50" covers 100.00 to 199.99,
// its 2.50 having no effect. A "*" beyond the cents, as in "12.00*", leaves just the amount
// itself, and an empty answer means 0.
TEST(SearchWindows, AmountAnswers) {
    const AmountCase cases[] = {
        {"12*", 120.00, 129.99, 119.99, 130.00},
        {"1*2.50", 100.00, 199.99, 99.99, 200.00},
        {"12.*", 12.00, 12.99, 11.99, 13.00},
        {"12.5*", 12.50, 12.59, 12.49, 12.60},
        {"*", 0.00, 9.99, -0.01, 10.00},
        {"0", 0.00, 0.00, -0.01, 0.01},
        {"25.00", 25.00, 25.00, 24.99, 25.01},
        {"129.99", 129.99, 129.99, 129.98, 130.00},
        {".2*", 0.20, 0.29, 0.19, 0.1 + 0.2},
        {"1.1*", 1.10, 1.19, 1.09, 1.2},
        {"16.3*", 16.30, 16.39, 16.29, 16.4},
        {"3*", 30.00, 39.99, 29.99, 40.00},
        {"", 0.00, 0.00, -0.01, 0.01},
        {"1**", 100.00, 199.99, 99.99, 200.00},
        {"12.0*", 12.00, 12.09, 11.99, 12.10},
        {"12.00*", 12.00, 12.00, 11.99, 12.01},
        {"12.000*", 12.00, 12.00, 11.99, 12.01},
        {"12.0000*", 12.00, 12.00, 11.99, 12.01},
        {"12.00000*", 12.00, 12.00, 11.99, 12.01}, {"1,234.56", 1234.56, 1234.56, 1234.55, 1234.57},
    };
    for (const AmountCase& c : cases) {
        const SearchWindow w = amount_window(c.answer);
        // Amounts as the month holds them: kept to cents by RoundCents.
        EXPECT_TRUE(w.contains(RoundCents(c.first_in))) << c.answer << " first in";
        EXPECT_TRUE(w.contains(RoundCents(c.last_in))) << c.answer << " last in";
        EXPECT_FALSE(w.contains(RoundCents(c.below))) << c.answer << " below";
        EXPECT_FALSE(w.contains(RoundCents(c.above))) << c.answer << " above";
    }
}

TEST(SearchWindows, AmountBoundsLieBetweenCents) {
    // Every window of width 0.1 from 0.00 to 200.00: the next window's
    // first amount never falls into this one.
    for (int tenths = 0; tenths < 2000; ++tenths) {
        // For example, 163 gives "16.3*", whose last amount is 16.39 and whose successor is 16.40.
        const std::string answer =
            std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "*";
        const SearchWindow w = amount_window(answer);
        // The product is not exact in binary: 3 * 0.1 comes out slightly above 0.3. Rounding to
        // cents gives the double a stored amount would have, which is what the bounds must
        // separate.
        const double next = RoundCents((tenths + 1) * 0.1);
        const double last = RoundCents((tenths + 1) * 0.1 - 0.01);
        EXPECT_FALSE(w.contains(next)) << answer;
        EXPECT_TRUE(w.contains(last)) << answer;
    }
}

// Codes are whole numbers, so a "*" opens only digits to the left of where a point would be: "12*"
// means 120 to 129 and does not include 12.
TEST(SearchWindows, CodeAnswers) {
    struct Case {
        const char* answer;
        int first_in, last_in;
    };
    // "3276*" reaches 32769, past the largest 16-bit value, so the window must be held in a wider
    // type than the code itself.
    const Case cases[] = {{"12", 12, 12},    {"", 0, 0},  {"0", 0, 0},    {"12*", 120, 129},
                          {"1**", 100, 199}, {"*", 0, 9}, {"-5", -5, -5}, {"3276*", 32760, 32769}};
    for (const Case& c : cases) {
        const SearchWindow w = code_window(c.answer);
        EXPECT_TRUE(w.contains(c.first_in)) << c.answer;
        EXPECT_TRUE(w.contains(c.last_in)) << c.answer;
        // The neighbours on both sides must stay out. For "32767*" the bounds are those
        // neighbours, 327669 and 327680, around the codes 327670 to 327679.
        EXPECT_FALSE(w.contains(c.first_in - 1)) << c.answer;
        EXPECT_FALSE(w.contains(c.last_in + 1)) << c.answer;
    }
    // Wider than 16 bits: no overflow.
    EXPECT_EQ(code_window("32767*"), (SearchWindow{327669, 327680}));
}

TEST(CommentPattern, Matches) {
    struct Case {
        const char* text;
        const char* comment;
        bool found;
    };
    const Case cases[] = {
        {"rent", "RENT", true},
        {"rent", "Rent for May", true},
        {"rent", "CURRENT", true},
        {"R?NT", "RENT", true},
        {"R?NT", "RANT DUE", true},
        {"R?NT", "CURRENT", false},
        {"r?nt", "rent", true},
        {"RENTAL", "RENT", false},
        {"R?NTAL", "RENT", false},
        {"\x82", "\x90", false},  // only a-z change
        {"??", "AB", true},
        {"??", "A", false},
        {"MAY", "rent for may", true},
        {"x", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(comment_matches(comment_pattern(c.text), c.comment), c.found)
            << c.text << " in " << c.comment;
    }
    // The characters next to the letter ranges check the limits: "`" comes just before "a" and "{"
    // just after "z", and both must stay as they are.
    EXPECT_EQ(upper_case_letters("abz{`@AZ\x82"), "ABZ{`@AZ\x82");
}

TEST(QueryConditions, EachConditionAndTheirValues) {
    Transaction r = paycheck();  // 1200.00, 2 -> 61, code 1, "PAYCHECK"
    // A fresh query has no condition set and lets every transaction through.
    QueryConditions q;
    EXPECT_TRUE(query_passes(q, r));
    // The accounts are assigned as numbers, while the other three conditions are set from the
    // answer as typed.
    q.first_account = 2;
    q.second_account = 61;
    set_amount_condition(q, "1200");
    set_code_condition(q, "1");
    set_text_condition(q, "pay");
    EXPECT_TRUE(query_passes(q, r));
    // Each value starts with a blank, and the accounts end with one too. The search text is shown
    // as typed, "pay", although it matches without regard to case.
    EXPECT_EQ(query_condition_value(q, QueryCondition::Amount), " 1200");
    EXPECT_EQ(query_condition_value(q, QueryCondition::FirstAccount), " 2 ");
    EXPECT_EQ(query_condition_value(q, QueryCondition::SecondAccount), " 61 ");
    EXPECT_EQ(query_condition_value(q, QueryCondition::SearchCode), " 1");
    EXPECT_EQ(query_condition_value(q, QueryCondition::SearchText), " pay");
    for (auto c :
         {QueryCondition::Amount, QueryCondition::FirstAccount, QueryCondition::SecondAccount,
          QueryCondition::SearchCode, QueryCondition::SearchText}) {
        Transaction other = r;
        other.amount = 2000;
        other.first_account = 3;
        other.second_account = 62;
        other.search_code = 2;
        other.comment = "BONUS";
        // Only the condition c differs from the conditions set.
        Transaction probe = r;
        // The probe still meets the other four conditions, so a refusal can only come from c.
        switch (c) {
            case QueryCondition::Amount:
                probe.amount = other.amount;
                break;
            case QueryCondition::FirstAccount:
                probe.first_account = 3;
                break;
            case QueryCondition::SecondAccount:
                probe.second_account = 62;
                break;
            case QueryCondition::SearchCode:
                probe.search_code = 2;
                break;
            case QueryCondition::SearchText:
                probe.comment = other.comment;
                break;
        }
        EXPECT_FALSE(query_passes(q, probe)) << query_condition_name(c);
        // Unsetting c on a copy leaves q complete for the next round. The same probe must now
        // pass, which shows that no other condition was refusing it.
        QueryConditions without = q;
        unset_condition(without, c);
        EXPECT_TRUE(query_passes(without, probe)) << query_condition_name(c);
        // An unset condition gives an empty string, without even the leading blank.
        EXPECT_EQ(query_condition_value(without, c), "");
    }
}

}  // namespace
}  // namespace tw
