// Main-menu selection 4, the search through many months: the date range,
// the command screen, the searches over the range and the balance history.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/files/month_files.h"
#include "listings/listing_rig.h"
#include "support/accounting_rig.h"
#include "tally/accounts/account_cells.h"
#include "tally/listings/transaction_line.h"

namespace tw {
namespace {

using test::AccountingRig;
using test::dump_row;
using test::txn;

const std::string kCrLf = "\r\n";

// TALLY with month files of its own besides the September 1988 fixture;
// the working month is that of CONTROL.
struct MonthsRig : AccountingRig {
    // The month names in p set the working month, so a test that needs another one changes
    // account_file and transaction_file first, as the March test does.
    explicit MonthsRig(const ProgramParameters& p = test::default_parameters())
        : AccountingRig(p) {}

    void put_transactions(int month, int year, const std::vector<Transaction>& month_txns) {
        // The order of month_txns gives the transactions their numbers: the second element is
        // listed as number 2. An empty vector still writes a file, which to a search is a month
        // without transactions and not a missing one.
        TransactionTable table(320);
        for (const Transaction& r : month_txns) table.append(r);
        files.put(bare_transaction_file_name(month, year), transaction_file_bytes(table));
    }
    void put_accounts(int month, int year, const AccountTable& accounts) {
        files.put(bare_account_file_name(month, year), account_file_bytes(accounts));
    }

    // Selection 4 with the range typed as keys, then the keys given.
    void search(std::string_view range, std::string_view keys) {
        // Range and keys go in as one run of typing, so a range that leaves a date prompt
        // unanswered feeds the first keys to that prompt. With no keys given, the last screen is
        // the one that follows the range.
        std::string all(range);
        all += keys;
        run(all, " 4");
    }

    // The transaction files read, in order.
    std::vector<std::string> transaction_files_read() const {
        // The log also holds names whose file was not there, so a missing month counts as read
        // here. The first letter tells transaction files (T) from account files (A), and the test
        // for an empty name must come before n[0].
        std::vector<std::string> names;
        for (const std::string& n : logged.read_log)
            if (!n.empty() && n[0] == 'T') names.push_back(n);
        return names;
    }
    std::string last_screen() const { return screens.empty() ? "" : screens.back(); }
    std::string row(int r) const { return dump_row(last_screen(), r); }
};

// November 1987 to February 1988, typed with the automatic end after two
// month digits and four year digits.
constexpr std::string_view kWinter =
    "111987"
    "2<Enter>1988";

// The fixture's accounts with the balances given.
AccountTable accounts_with(std::initializer_list<std::pair<int, std::pair<double, double>>> b) {
    // Starting from the fixture gives the table its names and remaining accounts, so a test states
    // just the balances it cares about.
    AccountTable a = read_accounts(test::september_1988_account_bytes(), "A09.88");
    for (const auto& [n, balances] : b) {
        a.at(n).opening = balances.first;
        a.at(n).current = balances.second;
    }
    // The balances were set directly in the entries, so the totals have to be worked out again
    // before the table is written to a file.
    a.recompute_totals();
    return a;
}

TEST(ManyMonthsRange, ReadsEveryMonthOfTheRangeInOrder) {
    struct Case {
        std::string_view range;
        std::vector<std::string> read;
    };
    // In "1277<Enter>" the 12 completes the month by itself, and 77 needs Enter because a year
    // ends by itself only after four digits. The winter range and the 1277 case both cross a year
    // end, where the month must go from 12 back to 1 and the year up by one.
    const Case cases[] = {
        {kWinter, {"T11.87", "T12.87", "T01.88", "T02.88"}},
        // Start and final the same month: that month only.
        {"5<Enter>1988"
         "5<Enter>1988",
         {"T05.88"}},
        // The defaults: the working month (September 1988) both times.
        {"<Enter><Enter><Enter><Enter>", {"T09.88"}},
        // Two-digit years: 77 is 1977, 76 is 2076.
        {"1277<Enter>"
         "1<Enter>78<Enter>",
         {"T12.77", "T01.78"}},
        {"1<Enter>76<Enter>"
         "2<Enter>76<Enter>",
         {"T01.76", "T02.76"}},
    };
    for (const Case& c : cases) {
        MonthsRig m;
        // A count of 0 makes a readable month without transactions. Without these files the search
        // would stop at the message for a missing file instead of running through the range.
        for (const std::string& name : c.read) m.files.put(name, "0\r\n");
        // With no transactions to match, the command serves just to make the search open its
        // files; the log then shows which months the range covers and in which order.
        m.search(c.range, "G*<Enter>");
        EXPECT_EQ(m.transaction_files_read(), c.read) << c.range;
    }
}

TEST(ManyMonthsRange, TheTitleRowNamesTheRange) {
    MonthsRig m;
    m.search(
        "1<Enter>76<Enter>"
        "2<Enter>76<Enter>",
        "");
    const std::string title = "SEARCH FROM January 2076 TO February 2076";
    // The title is centred in 78 columns. It is 41 characters long, so (78 - 41) / 2 gives 18
    // blanks before it and 79 - 18 - 41 = 20 after it, which fills columns 2 to 80. Column 1 is
    // left out of the comparison.
    EXPECT_EQ(m.row(15).substr(1),
              std::string((78 - title.size()) / 2, ' ') + title +
                  std::string(80 - 1 - (78 - title.size()) / 2 - title.size(), ' '));
    MonthsRig y;
    y.search(
        "1277<Enter>"
        "1<Enter>78<Enter>",
        "");
    EXPECT_NE(y.row(15).find("SEARCH FROM December 1977 TO January 1978"), std::string::npos);
}

TEST(ManyMonthsRange, ALaterMonthThanTheWorkingMonthOffersThePreviousYear) {
    ProgramParameters march = test::default_parameters();
    march.account_file = "A03.88";
    march.transaction_file = "T03.88";
    MonthsRig m(march);
    // CONTROL now names March, so the working month's account file must exist under that name; the
    // September bytes serve as its contents.
    m.files.put("A03.88", test::september_1988_account_bytes());
    // Month 10 lies after the working month 3, so the year offered is 1988 - 1 = 1987. The two
    // digits complete the month, and the run stops at the year prompt.
    m.search("10", "");
    EXPECT_NE(m.last_screen().find("ENTER THE START MONTH NUMBER  [3]?"), std::string::npos);
    EXPECT_NE(m.last_screen().find("ENTER THE START YEAR  [1987]?"), std::string::npos);
    // An earlier month keeps the working year.
    MonthsRig e(march);
    e.files.put("A03.88", test::september_1988_account_bytes());
    e.search("2<Enter>", "");
    EXPECT_NE(e.last_screen().find("ENTER THE START YEAR  [1988]?"), std::string::npos);
}

TEST(ManyMonthsRange, RefusedAnswersAreAskedAgain) {
    MonthsRig m;
    // The final month before the start: the message, and both dates again.
    m.search(
        "5<Enter>1988"
        "4<Enter>1988",
        "");
    EXPECT_NE(m.last_screen().find("START DATE MUST BE BEFORE FINAL DATE"), std::string::npos);
    EXPECT_NE(m.last_screen().find("ENTER THE START MONTH NUMBER  [9]?"), std::string::npos);
    // A blank line stands between the message and the start question, as
    // between the other questions.
    for (int r = 1; r + 2 <= 25; ++r) {
        if (m.terminal.row(r).find("START DATE MUST BE BEFORE FINAL DATE") == std::string::npos)
            continue;
        EXPECT_EQ(m.terminal.row(r + 1), std::string(80, ' '));
        EXPECT_NE(m.terminal.row(r + 2).find("ENTER THE START MONTH NUMBER"), std::string::npos);
    }
    // A month outside 1 to 12 and a year outside 1977 to 2076.
    struct Case {
        std::string_view keys;
        std::string_view asked_again;
    };
    const Case cases[] = {
        {"13", "ENTER THE START MONTH NUMBER"},
        {"0<Enter>", "ENTER THE START MONTH NUMBER"},
        {"5<Enter>1976", "ENTER THE START YEAR"},
        {"5<Enter>2077", "ENTER THE START YEAR"},
        {"5<Enter>-5<Enter>", "ENTER THE START YEAR"},
        {"5<Enter>1988"
         "1<Enter>1988",
         "START DATE MUST BE BEFORE FINAL DATE"},
    };
    for (const Case& c : cases) {
        MonthsRig r;
        r.search(c.keys, "");
        const std::string screen = r.last_screen();
        const std::size_t first = screen.find(c.asked_again);
        ASSERT_NE(first, std::string::npos) << c.keys;
        EXPECT_TRUE(r.transaction_files_read().empty()) << c.keys;
        EXPECT_EQ(screen.find("ENTER COMMAND"), std::string::npos) << c.keys;
    }
}

// Three months with a rent check of 125.00 each, and other transactions.
void put_three_rents(MonthsRig& m, bool december_too = true) {
    // The amounts are picked around the pattern 12*: 125 and 129.99 match it, while 130, 119.99
    // and 12.50 do not. The check numbers do the same for the range 102-120, with 101 and 121 just
    // outside. Changing any of them changes the expected lists and totals below.
    m.put_transactions(
        11, 1987,
        {txn(130, 61, 13, "ELECTRIC", 5, 101, 3971), txn(125, 61, 10, "RENT NOV", 7, 102, 3956)});
    // Leaving December out makes a gap in the middle of the range, so a test can see that the
    // months after it are still searched.
    if (december_too) {
        m.put_transactions(12, 1987,
                           {txn(125, 61, 10, "RENT DEC", 7, 110, 3986),
                            txn(119.99, 2, 61, "INTEREST", 0, 0, 3990)});
    }
    m.put_transactions(
        1, 1988,
        {txn(12.5, 61, 1, "CASH", 0, 0, 4018), txn(125, 61, 10, "RENT JAN", 7, 120, 4017),
         txn(129.99, 61, 10, "PARKING RENT", 7, 121, 4020)});
    // February has a file with no transactions, so the range ends in a month that adds nothing but
    // is not reported as missing.
    m.put_transactions(2, 1988, {});
}

// The comments of the transaction lines on rows 3 to 24.
std::vector<std::string> listed_comments(const MonthsRig& m) {
    std::vector<std::string> comments;
    for (int r = 3; r <= 24; ++r) {
        const std::string row = m.row(r);
        // Index 14 is column 15, where a transaction line has the decimal point of its amount;
        // this tells such lines from frames and messages. The size is tested first so that both
        // the index and the substr below stay inside the row.
        if (row.size() > static_cast<std::size_t>(kCommentColumn) && row[14] == '.')
            comments.push_back(
                row.substr(kCommentColumn - 1, row.find_last_not_of(' ') + 2 - kCommentColumn));
    }
    // The length above runs from the comment's first column to the last nonblank character of the
    // row. Were the comment column 40 and the last character at index 47, it would be 47 + 2 - 40
    // = 9, for indexes 39 to 47.
    return comments;
}

TEST(ManyMonthsSearch, ListsTheMatchesOfEveryMonthWithOneTotal) {
    struct Case {
        std::string_view keys;
        std::vector<std::string> comments;
        std::string totals;
    };
    const Case cases[] = {
        {"G12*<Enter>", {"RENT NOV", "RENT DEC", "RENT JAN", "PARKING RENT"}, "   4       504.99"},
        {"Srent<Enter>", {"RENT NOV", "RENT DEC", "RENT JAN", "PARKING RENT"}, "   4       504.99"},
        {"SR?NT<Enter>", {"RENT NOV", "RENT DEC", "RENT JAN"}, "   3       375.00"},
        {"F10<Enter>", {"RENT NOV", "RENT DEC", "RENT JAN", "PARKING RENT"}, "   4       504.99"},
        {"R7<Enter>", {"RENT NOV", "RENT DEC", "RENT JAN", "PARKING RENT"}, "   4       504.99"},
        {"J61102-120<Enter>", {"RENT NOV", "RENT DEC", "RENT JAN"}, "   3       375.00"},
        {"G125.0000*<Enter>", {"RENT NOV", "RENT DEC", "RENT JAN"}, "   3       375.00"},
    };
    for (const Case& c : cases) {
        MonthsRig m;
        put_three_rents(m);
        m.search(kWinter, c.keys);
        EXPECT_EQ(listed_comments(m), c.comments) << c.keys;
        EXPECT_EQ(m.row(25).substr(0, 17), c.totals) << c.keys;
        // Back at the command prompt, nothing written.
        EXPECT_NE(m.row(12).find("ENTER COMMAND"), std::string::npos) << c.keys;
        EXPECT_TRUE(m.logged.written.empty()) << c.keys;
    }
}

TEST(ManyMonthsSearch, TheQueryOverTheRange) {
    MonthsRig m;
    put_three_rents(m);
    // The amount 12*, then "\\" runs the query; its listing covers the whole
    // screen, so the pause comes before the frame.
    m.search(kWinter, "O12*<Enter>\\");
    EXPECT_EQ(listed_comments(m),
              (std::vector<std::string>{"RENT NOV", "RENT DEC", "RENT JAN", "PARKING RENT"}));
    EXPECT_NE(m.row(25).find("PRESS ANY KEY TO CONTINUE"), std::string::npos);
    EXPECT_FALSE(m.t.console.query_mode);
    // The month names CONTROL keeps are those of the working month still.
    EXPECT_EQ(m.t.params.account_file, "A09.88");
    EXPECT_EQ(m.t.params.transaction_file, "T09.88");
}

TEST(ManyMonthsSearch, AMissingMonthIsShownAndCountsAsEmpty) {
    MonthsRig m;
    put_three_rents(m, false);
    int message_wait = -1;
    m.on_wait = [&](const HeadlessTerminal& h) {
        if (message_wait < 0 && h.dump().find("FILE 'T12.87' IS MISSING") != std::string::npos)
            message_wait = static_cast<int>(m.screens.size()) - 1;
    };
    m.search(kWinter, "G12*<Enter> ");
    ASSERT_GE(message_wait, 0);
    EXPECT_NE(dump_row(m.screens[static_cast<std::size_t>(message_wait)], 25)
                  .find("PRESS ANY KEY TO CONTINUE"),
              std::string::npos);
    EXPECT_EQ(listed_comments(m),
              (std::vector<std::string>{"RENT NOV", "RENT JAN", "PARKING RENT"}));
    EXPECT_EQ(m.row(25).substr(0, 17), "   3       379.99");
    EXPECT_EQ(m.transaction_files_read(),
              (std::vector<std::string>{"T11.87", "T12.87", "T01.88", "T02.88"}));
    // The pause's text went with its key: the command prompt waits under
    // the status line's own texts.
    EXPECT_NE(m.row(12).find("ENTER COMMAND"), std::string::npos);
    EXPECT_EQ(m.row(25).find("PRESS ANY KEY"), std::string::npos);
    EXPECT_EQ(m.row(25).substr(38, 14), "September 1988");

    // F8 at the pause switches the status line off: the row is left blank
    // after the totals.
    MonthsRig off;
    put_three_rents(off, false);
    off.search(kWinter, "G12*<Enter><F8> ");
    EXPECT_NE(off.row(12).find("ENTER COMMAND"), std::string::npos);
    EXPECT_EQ(off.row(25).substr(17), std::string(63, ' '));
}

TEST(ManyMonthsSearch, ADamagedMonthIsShownAndCountsAsEmpty) {
    MonthsRig m;
    put_three_rents(m);
    // The first line promises two transactions and only one follows, so reading fails at the end
    // of the file. The complete RENT DEC record before that point would match G12*, yet it is not
    // listed: a damaged month is dropped whole, not used as far as it could be read.
    m.files.put("T12.87", "2\r\n125,61,10,3986,\"RENT DEC\",7,110,\" \"\r\n");
    m.search(kWinter, "G12*<Enter> ");
    EXPECT_TRUE(m.ever_shown("T12.87"));
    EXPECT_EQ(listed_comments(m),
              (std::vector<std::string>{"RENT NOV", "RENT JAN", "PARKING RENT"}));
    EXPECT_EQ(m.transaction_files_read(),
              (std::vector<std::string>{"T11.87", "T12.87", "T01.88", "T02.88"}));
    EXPECT_FALSE(m.ever_shown("PROGRAM TERMINATING"));
}

TEST(ManyMonthsSearch, QuitAtAPauseEndsTheScan) {
    MonthsRig m;
    put_three_rents(m);
    std::vector<Transaction> many;
    // Thirty matches are more than rows 3 to 24 can hold, so the listing has to pause while it is
    // still in November.
    for (int i = 0; i < 30; ++i) many.push_back(txn(121, 61, 10, "RENT " + std::to_string(i)));
    m.put_transactions(11, 1987, many);
    m.search(kWinter, "G12*<Enter>Q");
    // December is not in the log, so the months are read one by one as the listing reaches them
    // and not all beforehand. Q therefore ends the whole range and not just the month on the
    // screen.
    EXPECT_EQ(m.transaction_files_read(), std::vector<std::string>{"T11.87"});
    EXPECT_NE(m.row(12).find("ENTER COMMAND"), std::string::npos);
}

TEST(ManyMonthsSearch, DirectedOutputIsOneListingOverTheRange) {
    MonthsRig m;
    put_three_rents(m);
    // F7 twice: ACTLIST.
    m.search(kWinter, "<F7><F7>G12*<Enter>");
    const std::string actlist = m.files.get("ACTLIST");
    std::vector<std::string> lines;
    // Each pass takes the text up to the next line end and goes on two characters later, past the
    // CR LF. A blank line gives an empty string, while text after the last line end would be
    // dropped.
    for (std::size_t at = 0, end; (end = actlist.find(kCrLf, at)) != std::string::npos;
         at = end + 2)
        lines.push_back(actlist.substr(at, end - at));
    // Four matches and one blank line that closes the listing; the months have no blank line
    // between them.
    ASSERT_EQ(lines.size(), 5u) << actlist;
    // The number is the transaction's place in its own month, so it starts again with each file:
    // RENT NOV is 2 in November, RENT DEC is 1 in December and PARKING RENT is 3 in January.
    EXPECT_EQ(lines[0], transaction_line(2, txn(125, 61, 10, "RENT NOV", 7, 102, 3956)));
    EXPECT_EQ(lines[1], transaction_line(1, txn(125, 61, 10, "RENT DEC", 7, 110, 3986)));
    EXPECT_EQ(lines[3], transaction_line(3, txn(129.99, 61, 10, "PARKING RENT", 7, 121, 4020)));
    EXPECT_EQ(lines[4], "");
    // The name stands in the log once, so the four months go out in one write and no month
    // replaces what an earlier one listed.
    EXPECT_EQ(m.logged.written, std::vector<std::string>{"ACTLIST"});

    // On the printer: the listing and its count and total as one job.
    MonthsRig p;
    put_three_rents(p);
    p.search(kWinter, "<F7>G12*<Enter>");
    const std::string job = p.printer.output();
    EXPECT_EQ(p.printer.jobs(), 1);
    EXPECT_NE(job.find(transaction_line(1, txn(125, 61, 10, "RENT DEC", 7, 110, 3986))),
              std::string::npos);
    // The line end in front of the count makes sure that it stands on a line of its own at the
    // very end of the job.
    EXPECT_TRUE(job.ends_with(kCrLf + "   4       504.99" + kCrLf)) << job;
}

TEST(ManyMonthsScreen, CommandsAndRefusedKeys) {
    ProgramParameters beeping = test::default_parameters();
    // This setting turns on the beep for refused command keys; with the default parameters the
    // same kind of key is refused in silence, as the second rig shows.
    beeping.slot(24) = 1;
    MonthsRig m(beeping);
    m.search("<Enter><Enter><Enter><Enter>", "KZ5");
    // K, Z and 5 are refused one at a time with one beep each, and the prompt is still there
    // afterwards.
    EXPECT_EQ(m.terminal.beeps(), 3);
    EXPECT_NE(m.row(12).find("ENTER COMMAND"), std::string::npos);
    // Without the command beep, silence.
    MonthsRig q;
    q.search("<Enter><Enter><Enter><Enter>", "K");
    EXPECT_EQ(q.terminal.beeps(), 0);
}

TEST(ManyMonthsScreen, ChangeDatesAndLeaving) {
    MonthsRig m;
    put_three_rents(m);
    // C asks the dates again; X goes back to the main menu, and accounting
    // then reads its own month again.
    m.search("<Enter><Enter><Enter><Enter>",
             std::string("C") + std::string(kWinter) + "G12*<Enter>X1<Enter>");
    EXPECT_EQ(listed_comments(m).size(), 0u);
    const auto& reads = m.logged.read_log;
    // T02.88 is the last file of the winter range. Searching the log from there on matters,
    // because A09.88 and T09.88 may also have been read earlier, and only a later read shows that
    // accounting loaded its month anew.
    const auto rents = std::find(reads.begin(), reads.end(), "T02.88");
    ASSERT_NE(rents, reads.end());
    EXPECT_NE(std::find(rents, reads.end(), "A09.88"), reads.end());
    EXPECT_NE(std::find(rents, reads.end(), "T09.88"), reads.end());
    EXPECT_NE(m.row(12).find("ENTER COMMAND"), std::string::npos);
    EXPECT_EQ(m.t.selection, 1);
}

// January to March 1987: account 61 opens each month with 100 times the
// month number, account 5 (INSURANCE) with the month number.
void put_first_quarter_1987(MonthsRig& m, int months = 3) {
    for (int month = 1; month <= months; ++month) {
        // For March this gives account 61 an opening balance of 300 and a current one of 350, and
        // account 5 the balances 3 and -3. Every month differs, so a cell taken from the wrong
        // file shows.
        AccountTable a =
            accounts_with({{61, {100.0 * month, 100.0 * month + 50}}, {5, {month, -month}}});
        a.at(5).name = "INSURANCE";
        m.put_accounts(month, 1987, a);
    }
}

constexpr std::string_view kFirstQuarter =
    "1<Enter>1987"
    "3<Enter>1987";

TEST(BalanceHistory, EachMonthInOrderWithTheChosenAccountsInTheOrderGiven) {
    MonthsRig m;
    put_first_quarter_1987(m);
    // The 61 is complete after two digits, 5 needs its Enter, and the last Enter on an empty
    // answer ends the choosing. Giving 61 before 5 shows that the accounts are not sorted by
    // number.
    m.search(kFirstQuarter, "A615<Enter><Enter>");
    const char* months[] = {"January", "February", "March"};
    for (int month = 1; month <= 3; ++month) {
        const AccountTable a = read_accounts(m.files.get(bare_account_file_name(month, 1987)), "A");
        for (int k = 0; k < 2; ++k) {
            const int account = k == 0 ? 61 : 5;
            // Two accounts take two rows a month: January has rows 1 and 2, and March with k = 1
            // has row 2 x 3 - 1 + 1 = 6. Row 7 must therefore be blank.
            EXPECT_EQ(m.row(2 * month - 1 + k),
                      test::row_of(
                          {{12, months[month - 1]}, {24, "1987"}, {30, account_cell(a, account)}}))
                << month << " " << account;
        }
    }
    EXPECT_EQ(m.row(7), std::string(80, ' '));
    // Only the account files of the range were read for it, and nothing
    // was written.
    const auto& reads = m.logged.read_log;
    // Taking the last three entries skips the files read before the history, and shows too that
    // nothing was read after it.
    EXPECT_EQ(std::vector<std::string>(reads.end() - 3, reads.end()),
              (std::vector<std::string>{"A01.87", "A02.87", "A03.87"}));
    EXPECT_TRUE(m.logged.written.empty());
}

TEST(BalanceHistory, ReadsTheAccountFileUpToTheHighestAccountChosen) {
    MonthsRig m;
    put_first_quarter_1987(m, 1);
    // A damaged line past account 61 is never read.
    std::string bytes = m.files.get("A01.87");
    std::size_t line_70 = 0;
    for (int n = 1; n < 70; ++n) line_70 = bytes.find("\r\n", line_70) + 2;
    bytes.replace(line_70, bytes.find("\r\n", line_70) - line_70, "\"DAMAGED\",X,Y");
    m.files.put("A01.87", bytes);
    m.search(
        "1<Enter>1987"
        "1<Enter>1987",
        "A615<Enter><Enter>");
    EXPECT_NE(m.row(1).find("CHECKING"), std::string::npos);
    EXPECT_NE(m.row(2).find("INSURANCE"), std::string::npos);
    // With account 70 the damage is read: it is shown, the history ends and
    // the command screen comes back.
    MonthsRig d;
    put_first_quarter_1987(d, 1);
    d.files.put("A01.87", bytes);
    d.search(
        "1<Enter>1987"
        "1<Enter>1987",
        "A70<Enter> ");
    EXPECT_TRUE(d.ever_shown("A01.87, line 70"));
    EXPECT_FALSE(d.ever_shown("PROGRAM TERMINATING"));
    EXPECT_NE(d.row(12).find("ENTER COMMAND"), std::string::npos);
}

TEST(BalanceHistory, SpreadsheetRecordsCarryTheMonthsDate) {
    MonthsRig m;
    put_first_quarter_1987(m);
    // F7 three times: 123.PRN.
    m.search(kFirstQuarter, "<F7><F7><F7>A615<Enter><Enter>");
    // The last field rises by 31 and then by 28, the lengths of January and February 1987, so it
    // is a running day number for the same day of each month. The rows keep the order in which the
    // accounts were chosen, and a blank line ends the file.
    EXPECT_EQ(m.files.get("123.PRN"),
              "61,\"CHECKING\",100,150,\"January\",1,1987,31778\r\n"
              "5,\"INSURANCE\",1,-1,\"January\",1,1987,31778\r\n"
              "61,\"CHECKING\",200,250,\"February\",2,1987,31809\r\n"
              "5,\"INSURANCE\",2,-2,\"February\",2,1987,31809\r\n"
              "61,\"CHECKING\",300,350,\"March\",3,1987,31837\r\n"
              "5,\"INSURANCE\",3,-3,\"March\",3,1987,31837\r\n"
              "\r\n");
    // In ACTLIST: the month's name, the year at column 11, the cell at 18.
    MonthsRig f;
    put_first_quarter_1987(f, 1);
    f.search(
        "1<Enter>1987"
        "1<Enter>1987",
        "<F7><F7>A5<Enter><Enter>");
    const AccountTable a = read_accounts(f.files.get("A01.87"), "A");
    EXPECT_EQ(f.files.get("ACTLIST"), "January    1987  " + account_cell(a, 5) + kCrLf + kCrLf);
}

TEST(BalanceHistory, AMissingAccountFileEndsTheHistory) {
    MonthsRig m;
    put_first_quarter_1987(m, 2);
    m.search(kFirstQuarter, "A61<Enter>");
    // The months already shown stay on rows 1 and 2 while the message waits on row 20. Unlike a
    // transaction search, the history does not go on past a missing file.
    EXPECT_EQ(m.row(20), test::row_of({{15, "FILE 'A03.87' IS MISSING"}}));
    EXPECT_NE(m.row(25).find("PRESS ANY KEY TO CONTINUE"), std::string::npos);
    EXPECT_NE(m.row(2).find("February"), std::string::npos);
    EXPECT_EQ(m.row(3), std::string(80, ' '));
}

TEST(BalanceHistory, ChoosingTheAccounts) {
    // The numbers stand twelve to a row; a number outside 1 to 75 beeps and
    // is refused.
    MonthsRig m;
    put_first_quarter_1987(m);
    std::string keys = "A";
    // Numbers below 10 need Enter, while two digits complete the answer by themselves. An Enter
    // after 10 would count as an empty answer and end the choosing.
    for (int n = 1; n <= 13; ++n) keys += std::to_string(n) + (n < 10 ? "<Enter>" : "");
    keys += "76";
    m.search(kFirstQuarter, keys);
    // Twelve numbers fill row 9, so the thirteenth starts the next row of numbers, which is row
    // 11. The refused 76 is not added to the list.
    EXPECT_EQ(m.row(9).substr(0, 80),
              test::row_of({{4, "ACCOUNT NUMBERS SELECTED:"},
                            {29, "  1   2   3   4   5   6   7   8   9  10  11  12"}}));
    EXPECT_EQ(m.row(11), test::row_of({{29, " 13"}}));
    EXPECT_EQ(m.row(25).substr(19, 40), "ACCOUNT NUMBER MUST BE 1 to 75.  REENTER");
    EXPECT_EQ(m.terminal.beeps(), 1);

    // "Q" ends the command without a history; the frame comes back.
    MonthsRig q;
    put_first_quarter_1987(q);
    q.search(kFirstQuarter, "A61q<Enter>");
    EXPECT_NE(q.row(12).find("ENTER COMMAND"), std::string::npos);
    // The last file read is the working month's account file and none of the range's, so quitting
    // drops account 61 although it was chosen already. A small q does as well as a capital one.
    EXPECT_EQ(q.logged.read_log.back(), "A09.88");

    // The 75th account ends the choosing by itself.
    MonthsRig all;
    put_first_quarter_1987(all, 1);
    std::string every = "A";
    // No empty Enter follows the last number: once all 75 accounts are chosen there is nothing
    // left to ask, and the history starts at once.
    for (int n = 1; n <= 75; ++n) every += std::to_string(n) + (n < 10 ? "<Enter>" : "");
    all.search(
        "1<Enter>1987"
        "1<Enter>1987",
        every);
    // The 75 lines of a single month do not fit on one screen, so the listing pauses while it is
    // still in January.
    EXPECT_NE(all.row(21).find("January"), std::string::npos);
    EXPECT_NE(all.row(24).find("ENTER 'Q' TO QUIT OR ANY KEY TO CONTINUE"), std::string::npos);
}

// Long listings over the range: every line stands in full on some screen
// the user sees, none under the pause prompt on row 24.
TEST(ManyMonthsSearch, EveryLineOfALongScanAndHistoryIsReadableOnSomeScreen) {
    auto seen_on_some_screen = [](const MonthsRig& m, const std::string& row) {
        for (const std::string& screen : m.screens)
            for (int r = 1; r <= 25; ++r)
                if (dump_row(screen, r) == row) return true;
        return false;
    };
    MonthsRig scan;
    put_three_rents(scan);
    std::vector<Transaction> rents;
    for (int i = 1; i <= 50; ++i) rents.push_back(txn(121, 61, 10, "RENT " + std::to_string(i)));
    scan.put_transactions(11, 1987, rents);
    scan.search(kWinter, "G12*<Enter>" + std::string(5, ' '));
    std::string missing;
    for (int i = 1; i <= 50; ++i) {
        std::string row = transaction_line(i, rents[static_cast<std::size_t>(i - 1)]);
        row.resize(80, ' ');
        if (!seen_on_some_screen(scan, row)) missing += " " + std::to_string(i);
    }
    EXPECT_EQ(missing, "");

    // Two years of account files, two accounts each: 48 lines.
    MonthsRig history;
    for (int year : {1987, 1988})
        for (int month = 1; month <= 12; ++month)
            history.put_accounts(month, year,
                                 accounts_with({{61, {month, year}}, {5, {1, month}}}));
    history.search("1<Enter>1987121988", "A615<Enter><Enter>" + std::string(5, ' '));
    const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                           "July",    "August",   "September", "October", "November", "December"};
    missing.clear();
    for (int year : {1987, 1988}) {
        for (int month = 1; month <= 12; ++month) {
            const AccountTable a =
                read_accounts(history.files.get(bare_account_file_name(month, year)), "A");
            for (int account : {61, 5}) {
                const std::string row = test::row_of({{12, names[month - 1]},
                                                      {24, std::to_string(year)},
                                                      {30, account_cell(a, account)}});
                if (!seen_on_some_screen(history, row))
                    missing += " " + std::to_string(month) + "." + std::to_string(year) + "/" +
                               std::to_string(account);
            }
        }
    }
    EXPECT_EQ(missing, "");
}

}  // namespace
}  // namespace tw
