// The built programs' command lines, and the journal export read by the
// real ledger.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/dates/day_number.h"
#include "common/files/account.h"
#include "common/files/program_parameters.h"
#include "common/files/transaction.h"
#include "support/headless_machine.h"
#include "support/layout_files.h"
#include "support/program_run.h"
#include "support/temp_dir.h"
#include "tally/accounts/posting.h"
#include "tally/journal/journal_export.h"

namespace tw {
namespace {

using test::binary;
using test::built_programs;
using test::Output;
using test::run;
using test::TempDir;

// Both directions are checked for each program: good options exit 0 with nothing on the error
// stream, and a wrong word exits 2 with nothing on standard output. A script can so tell a misused
// command line (2) from a setting or a file that cannot be used (1 in the tests below).
TEST(CommandLine, HelpVersionAndUnknownOptions) {
    TempDir dir;
    for (const std::string& program : built_programs()) {
        SCOPED_TRACE(program);
        Output help = run(binary(program) + " --help", dir.path);
        EXPECT_EQ(help.status, 0);
        EXPECT_NE(help.out.find("Usage: " + program), std::string::npos) << help.out;
        // Each names the settings it reads, and only those: TLY_EDIT prints
        // but has no shell exit, TLY_INIT does neither.
        const bool prints = program != "tly_init", has_shell = program == "tally";
        // Comparing two truth values checks absence as well as presence: the test also fails when
        // a program's help lists a setting that this program does not read.
        EXPECT_EQ(help.out.find("TALLYWISE_PRINTER") != std::string::npos, prints) << help.out;
        EXPECT_EQ(help.out.find("SHELL") != std::string::npos, has_shell) << help.out;
        EXPECT_NE(help.out.find("current directory"), std::string::npos);
        EXPECT_EQ(help.err, "");

        Output version = run(binary(program) + " --version", dir.path);
        EXPECT_EQ(version.status, 0);
        EXPECT_NE(version.out.find("Version 2.20"), std::string::npos) << version.out;
        EXPECT_EQ(std::count(version.out.begin(), version.out.end(), '\n'), 1);

        // The last one, --data, is a real option of tally but lacks its directory here. Whatever
        // the mistake, the single error line has to repeat the offending word.
        for (const char* wrong : {"--frobnicate", "-x", "extra", "--data"}) {
            Output bad = run(binary(program) + " " + wrong, dir.path);
            EXPECT_EQ(bad.status, 2) << wrong;
            EXPECT_EQ(bad.out, "");
            EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << bad.err;
            EXPECT_NE(bad.err.find(wrong), std::string::npos) << bad.err;
        }
    }
}

// The real tally: --print-preview writes the PDF and names it; a check-stock
// setting it cannot read stops a program before its screen, in one line.
TEST(CommandLine, PrintPreviewAndTheCheckStockSettings) {
    TempDir dir;
    dir.write("CHECK61", test::example_layout_file());
    // env -u takes the printer setting out of the inherited environment, so that a value in the
    // shell running the tests cannot change where the preview goes.
    Output preview =
        run("env -u TALLYWISE_PRINTER " + binary("tally") + " --print-preview CHECK61", dir.path);
    EXPECT_EQ(preview.status, 0) << preview.err;
    EXPECT_EQ(preview.out.rfind("./", 0), 0u) << preview.out;
    EXPECT_NE(preview.out.find("-001-preview-check61.pdf\n"), std::string::npos) << preview.out;
    // The output is "./", the file name and a newline, so three characters are dropped: of the 8
    // in "./a.pdf\n", substr(2, 5) leaves "a.pdf". The name is relative to dir, where the program
    // ran.
    EXPECT_EQ(dir.read(preview.out.substr(2, preview.out.size() - 3)).substr(0, 5), "%PDF-");

    for (const std::string& program : built_programs()) {
        if (program == "tly_init") continue;  // prints nothing
        SCOPED_TRACE(program);
        Output bad =
            run("TALLYWISE_PRINTER=pdf:. TALLYWISE_PAPER=legal " + binary(program), dir.path);
        EXPECT_EQ(bad.status, 1);
        EXPECT_EQ(bad.err, program + ": TALLYWISE_PAPER is 'legal': it takes letter or a4\n");
    }
}

// Three months as TALLY keeps them: each month's current balances are its
// openings with its transactions posted, and the next month opens with
// them.
struct ThreeMonths {
    // The expected balances: a copy of the whole table as it stood at each month's end, under the
    // same key as the account file written from it.
    std::map<std::string, AccountTable> account_files;  // "A09.88" -> table
    std::map<std::string, std::string> files;

    ThreeMonths() {
        AccountTable accounts;
        // A \x escape takes in every hex digit that follows it, so a letter from A to F must not
        // come directly after one; here a blank and an L end them.
        const std::map<int, std::pair<const char*, double>> named = {
            {1, {"CASH", 50}},        {2, {"SAVINGS", 1000}},      {5, {"INSURANCE", 0}},
            {12, {"GROCERIES", 400}}, {13, {"CAF\x82 \x94L", 20}},  // CP437 e-acute, o-umlaut
            {14, {"CAR:GAS", 75}},    {61, {"CHECKING", 2150}},    {62, {"SECOND BANK", 300.25}},
        };
        for (const auto& [n, entry] : named) {
            accounts.at(n).name = entry.first;
            accounts.at(n).opening = accounts.at(n).current = entry.second;
        }
        accounts.recompute_totals();
        // The optional is dereferenced without a check, so only dates that exist in 1988 may be
        // given.
        auto day = [](int m, int d) { return static_cast<std::int16_t>(*day_number(m, d, 1988)); };
        // One row of the outer list per month, in the order of the suffixes below. The undated
        // entry has day 0, and since September's balances are compared too, the journal has to
        // give it a date before October 1.
        const std::vector<std::vector<Transaction>> months = {
            {
                {10, 61, 5, day(9, 2), "INSURANCE PREMIUM", 4, 1041, 'x'},     // a check
                {1200, 2, 61, day(9, 5), "PAYCHECK", 1, 0, 'x'},               // a deposit
                {250.5, 61, 62, day(9, 7), "TO SECOND BANK", 0, 0, 'i'},       // bank to bank
                {40, 12, 14, day(9, 9), "MOVE; GROCERIES TO GAS", 0, 0, ' '},  // asset to asset
                {12.34, 61, 13, 0, "CAF\x82 AU LAIT", 0, 1042, 'o'},           // undated
            },
            {
                {45.5, 61, 12, day(10, 16), "GROCERIES", 3, 1043, ' '},
                {0.1, 62, 61, day(10, 20), "INTEREST \x9c", 0, 0, 'x'},
            },
            {
                {99.99, 61, 14, day(11, 30), "", 0, 1044, ' '},
            },
        };
        const char* suffixes[] = {"09.88", "10.88", "11.88"};
        for (int m = 0; m < 3; ++m) {
            // The transaction table starts empty for each month, while the accounts carry on from
            // one month to the next.
            TransactionTable table{320};
            for (const Transaction& t : months[m]) {
                table.append(t);
                apply_posting(accounts, t, +1);
            }
            const std::string a = std::string("A") + suffixes[m];
            // The copy and the file bytes must be taken before the openings are moved forward
            // below; otherwise this month's file would open with its own closing balances.
            account_files[a] = accounts;
            files[a] = account_file_bytes(accounts);
            files[std::string("T") + suffixes[m]] = transaction_file_bytes(table);
            for (int n = 1; n <= kAccountCount; ++n)
                accounts.at(n).opening = accounts.at(n).current;
            accounts.recompute_totals();
        }
        // The first line of each list gives the number of its records: 2 here, and 0 for the empty
        // payee list.
        files["SRHCODES"] = " 2 \r\n\"     3\",\"FOOD\"\r\n\"     4\",\"INSURANCE\"\r\n";
        files["PAYEES"] = " 0 \r\n";
    }
};

// ledger's balance of every account on a date, "Assets:Bank:CHECKING" ->
// 1907.16.
std::map<std::string, double> ledger_balances(const std::string& dir, const std::string& end) {
    // ledger leaves out the end date itself, so the first day of the next month gives a month-end
    // balance. --flat prints full account names, --empty keeps accounts at zero, and scrub with
    // quantity reduces each total to a bare number that stod can read.
    Output r = run("ledger -f journal.ledger bal --flat --no-total --empty -e " + end +
                       " --balance-format '%(account)|%(quantity(scrub(display_total)))\\n'",
                   dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    std::map<std::string, double> balances;
    std::stringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        // Searching from the right finds the bar that the format put in, even if an account name
        // contains one.
        const auto bar = line.rfind('|');
        if (bar == std::string::npos) continue;
        balances[line.substr(0, bar)] = std::stod(line.substr(bar + 1));
    }
    return balances;
}

TEST(JournalExport, LedgerReadsTheSameBalances) {
    // Without ledger the test fails instead of being skipped, so a missing tool cannot pass for a
    // good export.
    ASSERT_EQ(run("command -v ledger", "/").status, 0) << "ledger is not installed";
    TempDir dir;
    ThreeMonths data;
    auto p = test::default_parameters();
    dir.write("CONTROL", control_bytes(p));
    for (const auto& [name, bytes] : data.files) dir.write(name, bytes);

    Output exported = run(binary("tally") + " --journal 09.88 11.88", dir.path);
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.err, "");
    dir.write("journal.ledger", exported.out);
    // A semicolon can start a note in ledger's format, and a colon separates account levels. The
    // description keeps its semicolon, while CAR:GAS becomes CAR-GAS so that it stays one account.
    // The CP437 letters must arrive as UTF-8.
    EXPECT_NE(exported.out.find("MOVE; GROCERIES TO GAS"), std::string::npos);
    EXPECT_NE(exported.out.find("Budget:CAF\xC3\xA9 \xC3\xB6L"), std::string::npos);
    EXPECT_NE(exported.out.find("Budget:CAR-GAS"), std::string::npos);

    const std::map<std::string, std::string> month_ends = {
        {"A09.88", "1988/10/01"}, {"A10.88", "1988/11/01"}, {"A11.88", "1988/12/01"}};
    for (const auto& [file, end] : month_ends) {
        SCOPED_TRACE(file);
        const auto balances = ledger_balances(dir.path, end);
        const AccountTable& accounts = data.account_files.at(file);
        for (int n = 1; n <= kAccountCount; ++n) {
            const std::string name = journal_account_name(n, accounts.at(n).name);
            // In the journal the accounts that are not banks carry the opposite sign: a bank
            // account at 300.25 is expected as 300.25, another account at 400 as -400.
            const double want =
                is_bank_account(n) ? accounts.at(n).current : -accounts.at(n).current;
            const auto found = balances.find(name);
            // An account that ledger does not list counts as zero. Unused accounts therefore pass,
            // but one with a balance under an unexpected name fails.
            const double got = found == balances.end() ? 0 : found->second;
            EXPECT_NEAR(got, want, 0.001) << name;
        }
    }
    // The undated transaction and the cleared marks reached ledger.
    Output cleared = run("ledger -f journal.ledger reg --cleared Assets:Bank:CHECKING", dir.path);
    // PAYCHECK is marked 'x' and October's GROCERIES has a blank mark; both touch CHECKING, so
    // only the mark can separate them.
    EXPECT_NE(cleared.out.find("PAYCHECK"), std::string::npos) << cleared.out;
    EXPECT_EQ(cleared.out.find("GROCERIES"), std::string::npos);
}

TEST(JournalExport, ADamagedMonthGivesNoJournal) {
    TempDir dir;
    ThreeMonths data;
    dir.write("CONTROL", control_bytes(test::default_parameters()));
    for (const auto& [name, bytes] : data.files) dir.write(name, bytes);
    // Replaces the sound file of the middle month. September can still be read, yet standard
    // output must stay empty, so the export may not print months as it goes.
    dir.write("T10.88", "3\r\nnot a transaction\r\n");
    Output r = run(binary("tally") + " --journal 09.88 11.88", dir.path);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("T10.88"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
}

// --data DIR and TALLYWISE_DATA: the journal of the books in DIR, from
// anywhere; the option wins over the setting.
TEST(JournalExport, FromTheDataDirectoryThatTheOptionOrTheSettingNames) {
    TempDir books, elsewhere;
    ThreeMonths data;
    books.write("CONTROL", control_bytes(test::default_parameters()));
    for (const auto& [name, bytes] : data.files) books.write(name, bytes);
    const std::string journal = " --journal 09.88 11.88";
    const std::string dir = test::shell_quoted(books.path);
    const std::string other = test::shell_quoted(elsewhere.path);
    // The reference output, made inside the books' own directory; the runs below start in an empty
    // directory and must match it byte for byte.
    const Output in_books = run(binary("tally") + journal, books.path);
    ASSERT_EQ(in_books.status, 0) << in_books.err;
    // The option is tried before and after --journal, with a blank and with an equals sign. In the
    // last command the setting names the empty directory, so it succeeds only if the option wins.
    for (const std::string& command :
         {binary("tally") + " --data " + dir + journal,
          binary("tally") + journal + " --data=" + dir,
          "TALLYWISE_DATA=" + dir + " " + binary("tally") + journal,
          "TALLYWISE_DATA=" + other + " " + binary("tally") + " --data " + dir + journal}) {
        SCOPED_TRACE(command);
        const Output r = run(command, elsewhere.path);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, in_books.out);
    }
    // A directory that is not there: one line, status 1, whatever follows.
    for (const std::string& command :
         {binary("tally") + " --data " + dir + "/missing" + journal,
          "TALLYWISE_DATA=" + dir + "/missing " + binary("tally") + journal}) {
        SCOPED_TRACE(command);
        const Output r = run(command, elsewhere.path);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("missing"), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

}  // namespace
}  // namespace tw
