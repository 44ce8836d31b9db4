/*
 * Closes accounting months by typing keys into a headless TALLY, then checks the files written,
 * the tables in memory and the screens the user saw. MonthRig stores the September 1988 fixture
 * under the month a test asks for, run plays the keys, and the assertions read what the run left
 * behind. Files, colours, command handlers and wait hooks therefore have to be in place before run
 * is called. The closed-period banner, the status data of a month and the step from one month to
 * the next are tested here too, the last without any program run.
 */
#include "tally/months/month_close.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files/account.h"
#include "common/files/program_parameters.h"
#include "common/files/transaction.h"
#include "support/accounting_rig.h"
#include "tally/accounts/status_data.h"
#include "tally/screen/closed_banner.h"

namespace tw {
namespace {

using test::AccountingRig;
using test::dump_row;
using test::row_of;
using Names = std::vector<std::string>;

// CONTROL naming the month of the suffix ("12.88"), whose files hold the
// September 1988 fixture's accounts and transactions.
struct MonthRig : AccountingRig {
    // The month is chosen by file name alone: with "12.88" the September data is read as December
    // 1988. Both files are stored after the base is built and before a test calls run, so a test
    // can still replace one of them.
    explicit MonthRig(const std::string& suffix) : AccountingRig(parameters(suffix)) {
        files.put("A" + suffix, test::september_1988_account_bytes());
        files.put("T" + suffix, test::september_1988_transaction_bytes());
    }
    // Static because the constructor calls it to build the argument of its base class, before any
    // member of the rig exists.
    static ProgramParameters parameters(const std::string& suffix) {
        ProgramParameters p = test::default_parameters();
        p.account_file = "A" + suffix;
        p.transaction_file = "T" + suffix;
        return p;
    }
};

// The expected balances and names, read once from the bytes each rig stores. Tests compare against
// this table and must not depend on a rig having changed it.
const AccountTable kFixtureAccounts =
    read_accounts(test::september_1988_account_bytes(), "fixture");

// Follows the close from the question to the new month's command screen. Y answers the question by
// itself; the Enter after it is the key for the pause under the status data.
TEST(MonthClose, NextMonthFilesCarriedBalancesAndStatusData) {
    struct Case {
        const char* old_suffix;
        const char* menu_keys;  // choosing the month
        const char* new_suffix;
        int new_year;
        const char* period;
        const char* status;  // the period on the status line
    };
    // The two-digit suffix drops the century, so the full year is listed separately: "12.99" must
    // lead to "01.00" with 2000 in memory. "10.88" shows a step that stays within its year.
    const Case cases[] = {
        {"12.88", " 1<Enter>", "01.89", 1989, "January, 1989", "January 1989"},
        {"12.99", " 1<Enter>", "01.00", 2000, "January, 2000", "January 2000"},
        {"09.88", " 1<Enter>", "10.88", 1988, "October, 1988", "October 1988"},
        // December 2005, chosen in the month dialog (its file names say 05).
        {"12.05", " 1N125<Enter>", "01.06", 2006, "January, 2006", "January 2006"},
    };
    for (const Case& c : cases) {
        const std::string old_suffix = c.old_suffix, new_suffix = c.new_suffix;
        MonthRig m(old_suffix);
        m.run("MY<Enter>", c.menu_keys);
        SCOPED_TRACE(old_suffix);

        // The old account file sealed with the same balances; its
        // transactions were not changed, so their file stays as it was.
        EXPECT_EQ(m.logged.written,
                  (Names{"A" + old_suffix, "CONTROL", "A" + new_suffix, "T" + new_suffix}));
        AccountTable sealed = read_accounts(m.files.get("A" + old_suffix), "old");
        EXPECT_TRUE(sealed.closed);
        // The flag is the one difference allowed. Clearing it in this copy lets a single
        // comparison cover the rest of the table.
        sealed.closed = false;
        EXPECT_EQ(sealed, kFixtureAccounts);

        // CONTROL names the new month; its accounts open with the old
        // current balances and it has no transactions.
        const ProgramParameters control = parse_control(m.files.get("CONTROL"));
        EXPECT_EQ(control.account_file, "A" + new_suffix);
        EXPECT_EQ(control.transaction_file, "T" + new_suffix);
        const AccountTable next = read_accounts(m.files.get("A" + new_suffix), "new");
        EXPECT_FALSE(next.closed);
        for (int n = 1; n <= kAccountCount; ++n) {
            EXPECT_EQ(next.at(n).name, kFixtureAccounts.at(n).name) << n;
            EXPECT_EQ(next.at(n).opening, kFixtureAccounts.at(n).current) << n;
            // Without transactions nothing moves a balance in the new month, so current must equal
            // opening, and both equal the old current.
            EXPECT_EQ(next.at(n).current, kFixtureAccounts.at(n).current) << n;
        }
        // A transaction file starts with its record count, so an empty month is the count 0 and no
        // records.
        EXPECT_EQ(m.files.get("T" + new_suffix), "0\r\n");
        EXPECT_EQ(m.t.transactions.count(), 0);
        // The total row has to follow the accounts: its opening is the closed month's current
        // total, checked in memory.
        EXPECT_EQ(m.t.accounts.at(kBankTotalRow).opening,
                  kFixtureAccounts.at(kBankTotalRow).current);
        EXPECT_EQ(m.t.loaded_year, c.new_year);
        EXPECT_EQ(m.t.account_file_name, "A" + new_suffix);

        // The status data of the new month, the saving messages and the
        // pause.
        const int pause = m.first_wait_showing("         PRESS ANY KEY TO CONTINUE ");
        // The value is an index into screens and negative if the text was not shown, so the test
        // has to stop here before it is cast and used.
        ASSERT_GE(pause, 0);
        const std::string& s = m.screens[static_cast<std::size_t>(pause)];
        // row_of takes columns counted from 1 and the result is compared with a full 80-column
        // row. "FILE NAMES:" and its two spaces fill columns 10 to 22, which puts the transaction
        // file's name at column 23, right under the account file's.
        EXPECT_EQ(dump_row(s, 1), row_of({{10, "FILE NAMES:  A" + new_suffix}}));
        EXPECT_EQ(dump_row(s, 2), row_of({{23, "T" + new_suffix}}));
        EXPECT_EQ(dump_row(s, 3),
                  row_of({{10, std::string("THE CURRENT ACCOUNTING PERIOD IS ") + c.period}}));
        EXPECT_EQ(dump_row(s, 4), row_of({{10, "THE MAXIMUM NUMBER OF RECORDS FOR:"}}));
        EXPECT_EQ(dump_row(s, 5), row_of({{40, "TRANSACTIONS IS 320"}}));
        EXPECT_EQ(dump_row(s, 6), row_of({{40, "PAYEES IS       300"}}));
        EXPECT_EQ(dump_row(s, 7), row_of({{40, "SEARCH CODES IS 300"}}));
        EXPECT_EQ(dump_row(s, 8), row_of({{10, "FREE SPACE IS   345678"}}));
        EXPECT_EQ(dump_row(s, 9), row_of({{10, "SAVING ACCOUNT DATA"}}));
        EXPECT_EQ(dump_row(s, 10), row_of({{10, "SAVING TRANSACTION DATA"}}));
        EXPECT_EQ(dump_row(s, 11), std::string(80, ' '));
        EXPECT_EQ(dump_row(s, 12), row_of({{10, "PRESS ANY KEY TO CONTINUE"}}));
        // Then the accounting screen again, its status line in the new
        // month.
        EXPECT_NE(dump_row(m.screens.back(), 12).find("ENTER COMMAND?"), std::string::npos);
        EXPECT_NE(dump_row(m.screens.back(), 25).find(c.status), std::string::npos)
            << dump_row(m.screens.back(), 25);
    }
}

TEST(MonthClose, ChangedTransactionsAreWrittenWithTheSealedAccounts) {
    MonthRig m("12.88");
    // N is given a handler that makes the edits directly, so the test needs none of the editing
    // screens.
    m.command('N') = [](Tally& t) {
        t.transactions.at(1).comment = "LAST OF 1988";
        t.accounts.at(1).name = "WALLET";
        // This flag brings T12.88 into the list of written files; in the test above, where it is
        // not set, the old transaction file is left alone.
        t.changed = true;
    };
    m.run("NMY<Enter>");
    // The order matters: the old month is complete on disk before CONTROL names the new one, and
    // the new month's files come last.
    EXPECT_EQ(m.logged.written, (Names{"A12.88", "T12.88", "CONTROL", "A01.89", "T01.89"}));
    const AccountTable sealed = read_accounts(m.files.get("A12.88"), "A12.88");
    EXPECT_TRUE(sealed.closed);
    EXPECT_EQ(sealed.at(1).name, "WALLET");
    const auto old = read_transactions(m.files.get("T12.88"), "T12.88", 320).table;
    EXPECT_EQ(old.count(), test::kFixtureTransactionCount);
    EXPECT_EQ(old.at(1).comment, "LAST OF 1988");
    // The rename was made before the close, so it must reach the new month as well as the sealed
    // file.
    EXPECT_EQ(read_accounts(m.files.get("A01.89"), "A01.89").at(1).name, "WALLET");
}

TEST(MonthClose, TheQuestion) {
    struct Case {
        const char* keys;
        bool closes;
        int questions;
    };
    // One key answers the question, and Enter alone takes the default N. Any key but Y, N or Enter
    // asks again: in "Mx7N" the x and the 7 are refused and N answers the third question.
    const Case cases[] = {
        {"M<Enter>", false, 1}, {"Mn", false, 1},       {"MN", false, 1},
        {"Mx7N", false, 3},     {"My<Enter>", true, 1}, {"M?Y<Enter>", true, 2},
    };
    const std::string question =
        std::string(9, ' ') + "MOVE ACCOUNT DATA AND CREATE NEW FILE (Y-N)  [N]? ";
    for (const Case& c : cases) {
        MonthRig m("12.88");
        m.run(c.keys);
        EXPECT_EQ(m.files.total_writes() > 0, c.closes) << c.keys;
        EXPECT_EQ(m.t.loaded_month, c.closes ? 1 : 12) << c.keys;
        // Each question at the message column of a row of its own, from
        // row 1.
        const int first = m.first_wait_showing(question);
        ASSERT_GE(first, 0) << c.keys;
        // A screen is kept at each wait for a key, and each refused key adds one wait. With three
        // questions the last one is therefore on screen first + 2, before its answer is typed.
        const std::string& s = m.screens[static_cast<std::size_t>(first + c.questions - 1)];
        for (int r = 1; r <= c.questions; ++r)
            EXPECT_EQ(dump_row(s, r).substr(0, question.size()), question)
                << c.keys << " row " << r;
        // The blank row below shows that no further question was asked than the case expects.
        EXPECT_EQ(dump_row(s, c.questions + 1), std::string(80, ' ')) << c.keys;
    }
}

TEST(MonthClose, ClosedMonthOnlyShowsTheBanner) {
    MonthRig m("12.88");
    std::string accounts = test::september_1988_account_bytes();
    // The closed flag is the last character before the final CR and LF, hence size - 3. Setting it
    // to 1 closes the month without going through a close.
    accounts.replace(accounts.size() - 3, 1, "1");
    m.files.put("A12.88", accounts);
    m.run("M");
    EXPECT_TRUE(m.ever_shown("THE ACCOUNTING PERIOD FOR December IS CLOSED"));
    EXPECT_FALSE(m.ever_shown("MOVE ACCOUNT DATA"));
    EXPECT_EQ(m.files.total_writes(), 0);
    EXPECT_EQ(m.t.loaded_month, 12);
}

// Runs the banner both ways: M on a closed month shows it without the edit line, and E calls it
// directly with the edit line.
TEST(ClosedBanner, ReverseRowsAndTheEditLine) {
    // Yellow on blue: the banner is blue on brown, the text colour becoming
    // the background (kept to the eight background colours).
    auto p = MonthRig::parameters("12.88");
    p.foreground = 14;
    p.background = 1;
    // Two digits stand for one column, background first. Foreground 14 is reduced to 14 - 8 = 6 as
    // background and the old background 1 becomes the text colour, giving "61" eighty times.
    const std::string reverse = [] {
        std::string a;
        for (int col = 1; col <= 80; ++col) a += "61";
        return a;
    }();
    for (bool for_edit : {false, true}) {
        MonthRig m("12.88");
        m.install_control(p);
        std::string accounts = test::september_1988_account_bytes();
        accounts.replace(accounts.size() - 3, 1, "1");
        m.files.put("A12.88", accounts);
        m.command('E') = [](Tally& t) { closed_period_banner(t, true); };
        std::vector<std::string> attributes;  // rows 1-6 at the pause
        // Attributes have to be copied while the banner is still on the terminal, because the
        // normal colours return afterwards. The first wait showing it is kept and later ones are
        // ignored.
        m.on_wait = [&](const HeadlessTerminal& h) {
            if (!attributes.empty() || h.row(3).find("IS CLOSED") == std::string::npos) return;
            for (int r = 1; r <= 6; ++r) attributes.push_back(h.attributes(r));
        };
        m.run(for_edit ? "E" : "M");
        SCOPED_TRACE(for_edit);
        const int pause = m.first_wait_showing("IS CLOSED");
        ASSERT_GE(pause, 0);
        ASSERT_EQ(attributes.size(), 6u);
        const std::string& s = m.screens[static_cast<std::size_t>(pause)];
        const std::string blank(80, ' ');
        // After the command's row, an empty line: the banner from row 2.
        const std::string rows[] = {
            blank,
            blank,
            row_of({{18, "THE ACCOUNTING PERIOD FOR December IS CLOSED"}}),
            blank,
            for_edit ? row_of({{18, "ONLY EDIT FIELDS 5,6,7,8 MAY BE CHANGED"}}) : blank,
            blank,
        };
        // The edit line lengthens the reversed block by one row: rows 2 to 5 with it, 2 to 4
        // without.
        const int last = for_edit ? 5 : 4;
        for (int r = 1; r <= 6; ++r) {
            EXPECT_EQ(dump_row(s, r), rows[r - 1]) << r;
            // Comparing two truth values checks both directions: a banner row must be reversed,
            // and a row outside it must not be.
            const bool banner = r >= 2 && r <= last;
            // Whole rows reversed; the normal colours again afterwards.
            EXPECT_EQ(attributes[static_cast<std::size_t>(r - 1)] == reverse, banner) << r;
        }
        EXPECT_EQ(dump_row(s, 25).substr(39, 25), "PRESS ANY KEY TO CONTINUE");
        EXPECT_EQ(m.t.console.screen.foreground(), 14);
        EXPECT_EQ(m.t.console.screen.background(), 1);
        EXPECT_EQ(m.files.total_writes(), 0);
    }
}

TEST(MonthClose, TheNewMonthIsOfferedAtTheMenu) {
    MonthRig m("12.88");
    // Y closes December, Enter passes the pause and Q returns to the main menu. There 1 selects
    // accounting again, Enter accepts the month offered, and the last Q leaves once more.
    m.run("MY<Enter>Q1<Enter>Q");
    EXPECT_TRUE(m.ever_shown("DO YOU WANT THE FILES FOR January 1989   (Q=QUIT) [Y]"));
    // Enter keeps it: the new month is in memory, not read again (M only
    // looked for files of it, once, and Q's save made sure that nothing
    // else had written it since).
    EXPECT_EQ(m.files.reads("A01.89"), 2);
}

TEST(StatusData, Lines) {
    struct Case {
        int month, year;
        const char *account, *transaction, *period;
    };
    // The period comes from the loaded month and year, not from the file name: "A05.00" is shown
    // as 1900 here. A drive or directory stays part of the name displayed.
    const Case cases[] = {
        {9, 1988, "A09.88", "T09.88", "September, 1988"},
        {9, 2005, "C:\\ACCT\\A09.05", "C:\\ACCT\\T09.05", "September, 2005"},
        {5, 1900, "B:A05.00", "B:T05.00", "May, 1900"},
    };
    for (const Case& c : cases) {
        test::HeadlessMachine m;
        Tally t{m.machine};
        t.loaded_month = c.month;
        t.loaded_year = c.year;
        t.account_file_name = c.account;
        t.transaction_file_name = c.transaction;
        // The tables are empty, so the figures expected below can only be their capacities, not
        // their record counts.
        t.transactions = TransactionTable(250);
        t.payees = PayeeList(12);
        t.search_codes = SearchCodeList(32767);
        // The lines are compared exactly, including the space after each number, which the screen
        // tests cannot tell from the padding of the row.
        EXPECT_EQ(status_data_lines(t),
                  (std::vector<std::string>{
                      std::string(9, ' ') + "FILE NAMES:  " + c.account,
                      std::string(22, ' ') + c.transaction,
                      std::string(9, ' ') + "THE CURRENT ACCOUNTING PERIOD IS " + c.period,
                      std::string(9, ' ') + "THE MAXIMUM NUMBER OF RECORDS FOR:",
                      std::string(39, ' ') + "TRANSACTIONS IS 250 ",
                      std::string(39, ' ') + "PAYEES IS       12 ",
                      std::string(39, ' ') + "SEARCH CODES IS 32767 ",
                      std::string(9, ' ') + "FREE SPACE IS   345678 ",
                  }));
    }
}

TEST(StatusData, CommandZShowsThemInTheOutputArea) {
    AccountingRig m;
    m.run("Z");
    const std::string& s = m.screens.back();
    EXPECT_EQ(dump_row(s, 1), row_of({{10, "FILE NAMES:  A09.88"}}));
    EXPECT_EQ(dump_row(s, 8), row_of({{10, "FREE SPACE IS   345678"}}));
    // Z prints the eight lines and nothing more: no saving messages and no pause, unlike the same
    // data after a close.
    EXPECT_EQ(dump_row(s, 9), std::string(80, ' '));
    // Class 6: the frame stays.
    EXPECT_NE(dump_row(s, 12).find("ENTER COMMAND?"), std::string::npos);
    EXPECT_EQ(m.files.total_writes(), 0);
}

// Full years go in and come out, so the turn of the century needs no special case: (12, 1999)
// gives (1, 2000), while (11, 1988) keeps its year.
TEST(MonthClose, MonthAfter) {
    EXPECT_EQ(month_after(1, 1988), (MonthYear{2, 1988}));
    EXPECT_EQ(month_after(11, 1988), (MonthYear{12, 1988}));
    EXPECT_EQ(month_after(12, 1988), (MonthYear{1, 1989}));
    EXPECT_EQ(month_after(12, 1999), (MonthYear{1, 2000}));
    EXPECT_EQ(month_after(12, 2064), (MonthYear{1, 2065}));
}

}  // namespace
}  // namespace tw
