/*
 * Checks the conversion between calendar dates and day numbers, where 1 January 1977 is day 1, and
 * the console prompt that reads a date with its help. The conversion is first compared with known
 * pairs and then walked day by day, so that a wrong month length or leap year shows as a break in
 * the sequence. The prompt tests queue their keys on a headless terminal before asking, then
 * compare the answer and the screen rows. A DatePrompt remembers the last year between questions,
 * so cases that must not influence each other each get a new rig.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/console/console.h"
#include "common/console/headless_terminal.h"
#include "common/dates/date_prompt.h"
#include "common/dates/day_number.h"

namespace tw {
namespace {

// The pairs sit on the edges where counting goes wrong. 1977 to 1980 make 4 * 365 + 1 = 1461 days,
// so 1 January 1981 is 1462. For 9/16/1988, eleven years with two leap days give 4017, and the
// date is day 260 of its year: 4277.
TEST(DayNumber, KnownDatesBothWays) {
    struct Case {
        int month, day, year, number;
    } cases[] = {
        {1, 1, 1977, 1},     {12, 31, 1977, 365},   {1, 1, 1978, 366},   {2, 29, 1980, 1155},
        {3, 1, 1980, 1156},  {12, 31, 1980, 1461},  {1, 1, 1981, 1462},  {2, 28, 1981, 1520},
        {3, 1, 1981, 1521},  {9, 16, 1988, 4277},   {12, 1, 1989, 4718}, {2, 29, 2000, 8460},
        {1, 1, 2065, 32143}, {12, 31, 2065, 32507},
    };
    for (const Case& c : cases) {
        // The result is an optional; compared with a plain number, an empty one fails the check
        // instead of throwing.
        EXPECT_EQ(day_number(c.month, c.day, c.year), c.number)
            << c.month << "/" << c.day << "/" << c.year;
        const CalendarDate d = date_of_day(c.number);
        EXPECT_EQ(d.month, c.month) << "day " << c.number;
        EXPECT_EQ(d.day, c.day) << "day " << c.number;
        EXPECT_EQ(d.year, c.year) << "day " << c.number;
    }
}

// Besides impossible dates the table holds real ones just outside the range: 12/31/1976 is the day
// before day 1, and 1/1/2066 the day after the last.
TEST(DayNumber, RejectsDatesThatDoNotExistOrLieOutsideTheRange) {
    struct Case {
        int month, day, year;
    } cases[] = {
        {2, 29, 1981}, {2, 30, 1980}, {4, 31, 1988},  {1, 0, 1988}, {13, 1, 1988},
        {0, 1, 1988},  {1, 1, 1976},  {12, 31, 1976}, {1, 1, 2066},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(day_number(c.month, c.day, c.year).has_value())
            << c.month << "/" << c.day << "/" << c.year;
    }
}

TEST(DayNumber, EveryDayOfTheRangeRoundTripsAndFollowsThePreviousOne) {
    // The members stand in the order year, month, day. This is the day before day 1, so the first
    // step of the loop is checked as a change of year.
    CalendarDate previous{1976, 12, 31};
    for (int n = 1; n <= kLastDayNumber; ++n) {
        const CalendarDate d = date_of_day(n);
        // An ASSERT, so that one wrong day ends the test instead of reporting thousands that
        // follow from it.
        ASSERT_EQ(day_number(d), n) << d.month << "/" << d.day << "/" << d.year;
        // The day after the previous one: next day of the month, or the
        // first of the next month, or 1 January of the next year.
        const bool next_day =
            d.year == previous.year && d.month == previous.month && d.day == previous.day + 1;
        // The previous day must have been the last of its month; otherwise days skipped at a
        // month's end would go unnoticed.
        const bool next_month = d.year == previous.year && d.month == previous.month + 1 &&
                                d.day == 1 &&
                                previous.day == days_in_month(previous.month, previous.year);
        const bool next_year = d.year == previous.year + 1 && d.month == 1 && d.day == 1 &&
                               previous.month == 12 && previous.day == 31;
        ASSERT_TRUE(next_day || next_month || next_year) << "day " << n;
        previous = d;
    }
    EXPECT_EQ(previous.year, 2065);
}

// A 16-bit day number may stand past the range in a damaged or foreign
// file: its date goes on from 31 December 2065 in the same calendar.
TEST(DayNumber, DaysPastTheRangeGoOnInTheSameCalendar) {
    // Starting from the last day in range puts the step across the limit under the check too.
    CalendarDate previous = date_of_day(kLastDayNumber);
    // 32767 is the largest number a signed 16-bit field can hold.
    for (int n = kLastDayNumber + 1; n <= 32767; ++n) {
        const CalendarDate d = date_of_day(n);
        // February is worked out here by the four-year rule, which is enough because the loop
        // stays within 2066; the other months use days_in_month.
        const int length = d.month == 2 ? (d.year % 4 == 0 ? 29 : 28) : days_in_month(d.month, d.year);
        ASSERT_TRUE(d.day >= 1 && d.day <= length) << "day " << n;
        // A change of month is accepted here after any day, so the end date below is what proves
        // the lengths: 32767 - 32507 = 260 days into 2066, and 243 days to the end of August leave
        // 17 September.
        const bool next = (d.year == previous.year && d.month == previous.month &&
                           d.day == previous.day + 1) ||
                          (d.year == previous.year && d.month == previous.month + 1 && d.day == 1) ||
                          (d.year == previous.year + 1 && d.month == 1 && d.day == 1 &&
                           previous.month == 12 && previous.day == 31);
        ASSERT_TRUE(next) << "day " << n;
        previous = d;
    }
    EXPECT_EQ(previous.year, 2066);
    EXPECT_EQ(date_of_day(32767).month, 9);
    EXPECT_EQ(date_of_day(32767).day, 17);
}

TEST(DayNumber, NoDate) {
    // Zero and negative numbers give a date of zeros, which callers can tell from a real one by
    // its month or year.
    EXPECT_EQ(date_of_day(0).year, 0);
    EXPECT_EQ(date_of_day(-3).month, 0);
}

TEST(ShortDate, Forms) {
    struct Case {
        int number;
        const char* text;
    } cases[] = {
        {4277, " 9/16/88"},  {4718, "12/ 1/89"}, {1, " 1/ 1/77"},  {8460, " 2/29/00"},
        {32507, "12/31/65"}, {0, "        "},    {-1, "        "},
    };
    // The text is eight characters wide in each case: month and day are padded with a blank, the
    // year with a zero, and no date gives eight blanks, so columns stay aligned.
    for (const Case& c : cases) EXPECT_EQ(short_date(c.number), c.text) << c.number;
    EXPECT_EQ(short_date(*day_number(1, 5, 2005)), " 1/ 5/05");
}

TEST(MonthNames, FullNames) {
    EXPECT_STREQ(month_full_name(1), "January");
    EXPECT_STREQ(month_full_name(9), "September");
    EXPECT_STREQ(month_full_name(12), "December");
    // Numbers outside 1 to 12 give an empty string and not a null pointer, which EXPECT_STREQ
    // would tell apart.
    EXPECT_STREQ(month_full_name(0), "");
    EXPECT_STREQ(month_full_name(13), "");
}

// The date prompt on a headless console, starting at row 1, column 1.
struct PromptRig {
    HeadlessTerminal term;
    // The console refers to the terminal, so term has to be declared, and thereby built, first.
    Console con{term};
    DatePrompt dates;
    DateAnswer ask(std::string_view keys, int default_date) {
        // The keys must be waiting before the question is asked, since ask does not return until
        // it has an answer.
        term.type(keys);
        DateAnswer a = dates.ask(con, default_date);
        // Brings the console's screen to the terminal, where row and cursor_row look at it.
        con.show();
        EXPECT_EQ(term.keys_left(), 0u) << "the prompt ended before all keys were used";
        return a;
    }
    std::string row(int r) {
        // The terminal gives the row at its full width; without the trailing blanks it can be
        // compared with the plain text.
        std::string s = term.row(r);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
};

constexpr int kSep16_1988 = 4277;

// Slash, hyphen and blank all separate the parts. Without a year the default date's year is taken;
// 77 and 80 become 1977 and 1980, while 0 and 5 become 2000 and 2005.
TEST(DatePrompt, AnswersTaken) {
    struct Case {
        const char* keys;
        int default_date;
        int month, day, year;
    } cases[] = {
        {"2/29/80<Enter>", kSep16_1988, 2, 29, 1980},
        {"9/16<Enter>", kSep16_1988, 9, 16, 1988},
        {"3-4<Enter>", *day_number(1, 1, 2005), 3, 4, 2005},  // the default's year
        {"9/16/5<Enter>", kSep16_1988, 9, 16, 2005},
        {"9/16/77<Enter>", kSep16_1988, 9, 16, 1977},
        {"12 31 2065<Enter>", kSep16_1988, 12, 31, 2065},
        {"9/16/0<Enter>", kSep16_1988, 9, 16, 2000},
    };
    for (const Case& c : cases) {
        PromptRig r;
        const DateAnswer a = r.ask(c.keys, c.default_date);
        EXPECT_EQ(a.month, c.month) << c.keys;
        EXPECT_EQ(a.day, c.day) << c.keys;
        EXPECT_EQ(a.year, c.year) << c.keys;
        EXPECT_EQ(a.day_number, day_number(c.month, c.day, c.year)) << c.keys;
        EXPECT_EQ(r.dates.last_year, c.year) << c.keys;
        EXPECT_EQ(r.term.cursor_row(), 2) << c.keys;  // taken at the first asking
    }
    PromptRig r;
    EXPECT_EQ(r.ask("9/16<Enter>", kSep16_1988).day_number, kSep16_1988);
    EXPECT_EQ(r.row(1), "DATE  [ 9/16/88]? 9/16");
}

TEST(DatePrompt, WrongAnswersAreReportedAndAskedAgainOnTheSameLine) {
    struct Case {
        const char* wrong;
        const char* message;
    } cases[] = {
        {"2/29/81", "DAY ERROR... REENTER "},  // 1981 is no leap year
        {"5", "DAY ERROR... REENTER "},        // no day
        {"4/31/88", "DAY ERROR... REENTER "},   {"2/30", "DAY ERROR... REENTER "},
        {"13/1/88", "MONTH ERROR... REENTER "}, {"0/5/88", "MONTH ERROR... REENTER "},
    };
    for (const Case& c : cases) {
        PromptRig r;
        // A good answer follows each wrong one, both to let the prompt end and to show by day 1156
        // that the second answer is the one taken.
        const DateAnswer a = r.ask(std::string(c.wrong) + "<Enter>3/1/80<Enter>", kSep16_1988);
        EXPECT_EQ(a.day_number, 1156) << c.wrong;
        EXPECT_EQ(r.row(1), std::string("DATE  [ 9/16/88]? ") + c.wrong);
        // The message ends without a new line, so the repeated question stands behind it on row 2.
        EXPECT_EQ(r.row(2), std::string(c.message) + "DATE  [ 9/16/88]? 3/1/80") << c.wrong;
    }
}

TEST(DatePrompt, YearsOutsideTheRangeAreRefused) {
    // The two-digit 76 is refused whichever century it is given, as both 1976 and 2076 lie outside
    // the range.
    for (const char* wrong : {"1/1/76", "1/1/1976", "1/1/2066"}) {
        PromptRig r;
        const DateAnswer a = r.ask(std::string(wrong) + "<Enter>1/1/77<Enter>", kSep16_1988);
        EXPECT_EQ(a.day_number, 1) << wrong;
        // Unlike a wrong day or month, a wrong year gets a line of its own, and the question moves
        // to row 3.
        EXPECT_EQ(r.row(2), "THE YEAR MUST BE BETWEEN 1977 AND 2065.") << wrong;
        EXPECT_EQ(r.row(3), "REENTER DATE  [ 9/16/88]? 1/1/77") << wrong;
    }
}

TEST(DatePrompt, EnterAloneTakesTheDefaultWithYearZero) {
    PromptRig r;
    const DateAnswer a = r.ask("<Enter>", kSep16_1988);
    EXPECT_EQ(a.day_number, kSep16_1988);
    // Year and month 0 next to a valid day number show that the default was taken, not typed.
    // last_year still follows the default date.
    EXPECT_EQ(a.year, 0);
    EXPECT_EQ(a.month, 0);
    EXPECT_EQ(r.dates.last_year, 1988);
}

TEST(DatePrompt, WithoutDefaultDateTheLastYearConvertedIsTheDefaultYear) {
    PromptRig r;
    // Sets last_year to 1991 in this rig; the next question has no default date to take a year
    // from and falls back on it.
    r.ask("6/30/91<Enter>", kSep16_1988);
    const DateAnswer a = r.ask("2/3<Enter>", 0);
    EXPECT_EQ(a.year, 1991);
    EXPECT_EQ(a.day_number, day_number(2, 3, 1991));
    EXPECT_EQ(r.row(2), "DATE  [        ]? 2/3");
    // Enter alone gives the default date 0: no date.
    EXPECT_EQ(r.ask("<Enter>", 0).day_number, 0);
}

TEST(DatePrompt, ANumberTooLargeIsAskedAgainNotTakenAsTheDefault) {
    PromptRig r;
    const DateAnswer a = r.ask("99999<Enter>9/17<Enter>", kSep16_1988);
    // The second answer is one day after the default, so taking 99999 for an empty answer would
    // give 4277 and fail here.
    EXPECT_EQ(a.day_number, kSep16_1988 + 1);
    EXPECT_EQ(r.term.text_at(3, 35, 11), "INPUT ERROR");
    EXPECT_EQ(r.row(4), "REENTER DATE  [ 9/16/88]? 9/17");
}

}  // namespace
}  // namespace tw
