// Selection 5, choice 3: a bank's statement file (OFX 1 and 2, QFX, CSV of
// two banks) reconciled into September 1988, the kept files, a second
// import, a download that overlaps an earlier one, a kill during the write
// and the files that do not read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/files/account.h"
#include "common/files/month_files.h"
#include "listings/listing_rig.h"
#include "support/accounting_rig.h"
#include "support/commit_check.h"
#include "tally/accounts/posting.h"
#include "tally/analysis/import_records.h"

namespace tw {
namespace {

using test::AccountingRig;
using test::txn;
using Files = std::map<std::string, std::string>;

std::string fixture(const std::string& name) {
    std::ifstream in(
        std::filesystem::path(TALLYWISE_SOURCE_DIR) / "tests" / "fixtures" / "statements" / name,
        std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Day numbers of September 1988.
constexpr int kSep1 = 4262, kSep6 = 4267, kSep7 = 4268, kSep12 = 4273;

// Account 61's September as the books have it before the statement: the
// pay already cleared, check 1041 a week before the bank booked it, the
// electric bill three days before, one tram ride of the two.
const std::vector<Transaction> kBooks = {
    txn(1200, 2, 61, "PAYCHECK", 0, 0, kSep1, 'x'),
    txn(45.5, 61, 12, "GROCERIES", 0, 1041, kSep6, ' '),
    txn(82.13, 61, 13, "ELECTRIC BILL", 0, 0, kSep7, ' '),
    txn(3, 61, 14, "TRAM", 0, 0, kSep12, ' '),
};

std::string month_bytes(const std::vector<Transaction>& month) {
    TransactionTable table(320);
    for (const Transaction& r : month) table.append(r);
    return transaction_file_bytes(table);
}

// The answers after the file is read, the same for every format: the
// months as offered, the electric bill is the same, the second tram ride
// entered against account 14 with the comment and number offered, the
// book shop left new; the review's pause.
constexpr std::string_view kMatchAndEnter = "NYY14<Enter><Enter>N ";
// The end: the statement's balance (the OFX file's; typed for a CSV file,
// after the statement date offered), the finder not wanted, no adjustment.
constexpr std::string_view kOfxEnd = "N<Enter>";
constexpr std::string_view kCsvEnd = "<Enter>3196.38<Enter>N<Enter>";

struct Format {
    const char* file;
    const char* keys;  // from the account question to the match
    const char* format_shown;
    bool csv() const { return std::string_view(format_shown) == "CSV"; }
    std::string all_keys() const {
        return std::string(keys) + std::string(kMatchAndEnter) +
               std::string(csv() ? kCsvEnd : kOfxEnd);
    }
};

// The columns of the two banks' CSV files: date, amount or debit and
// credit, description, check number, the date order, the decimal mark,
// the heading, and the first line read confirmed.
const Format kFormats[] = {
    {"september_1988.ofx", "61", "OFX 1 (SGML)"},
    {"september_1988_xml.ofx", "61", "OFX 2 (XML)"},
    {"september_1988.qfx", "61", "QFX"},
    {"first_bank_1988.csv", "611<Enter>0<Enter>4<Enter>5<Enter>2<Enter>3<Enter>11YY", "CSV"},
    {"second_bank_1988.csv", "611<Enter>4<Enter>2<Enter>3<Enter>22YY", "CSV"},
};
const Format& kOfx = kFormats[0];

struct ImportRig : AccountingRig {
    explicit ImportRig(const Files& start = {}) {
        files.put("T09.88", month_bytes(kBooks));
        for (const auto& [name, bytes] : start) files.put(name, bytes);
    }
    void put_statement(const std::string& name) { files.put("/home/me/" + name, fixture(name)); }
    // A fixture of every format with the answers of that format.
    void import(const Format& f) {
        put_statement(f.file);
        import(f.file, f.all_keys());
    }
    // Selection 5, choice 3, the statement's path, then the keys.
    void import(const std::string& name, std::string_view keys) {
        run("3/home/me/" + name + "<Enter>" + std::string(keys), " 5");
    }
    bool shown(std::string_view text) const { return ever_shown(text); }
    std::string row_of_last(int r) const {
        return screens.empty() ? "" : test::dump_row(screens.back(), r);
    }
};

// T09.88 and A09.88 after any of the fixtures: every transaction of 61
// cleared, the second tram ride entered (cleared) and posted.
Files expected_month() {
    std::vector<Transaction> month = kBooks;
    for (Transaction& r : month) r.cleared = 'x';
    const Transaction tram = txn(3, 61, 14, "TRAM", 0, 0, kSep12, 'x');
    month.push_back(tram);
    AccountTable accounts = read_accounts(test::september_1988_account_bytes(), "A09.88");
    apply_posting(accounts, tram, +1);
    return {{"T09.88", month_bytes(month)}, {"A09.88", account_file_bytes(accounts)}};
}

TEST(StatementImport, EachFormatClearsAsksAndEntersIntoTheMonth) {
    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.file);
        ImportRig m;
        m.import(f);
        EXPECT_EQ(m.result.end, test::RunResult::End::WaitingForKey);
        EXPECT_TRUE(m.shown("RECONCILE FROM A BANK STATEMENT FILE  [QUIT]"));
        EXPECT_TRUE(m.shown(std::string("FORMAT          ") + f.format_shown));
        EXPECT_TRUE(m.shown("LINES           6"));
        EXPECT_TRUE(m.shown("WHICH BANK ACCOUNT IS THIS STATEMENT FOR"));
        EXPECT_TRUE(m.shown("MONTHS          SEPTEMBER 1988 TO SEPTEMBER 1988"));
        EXPECT_TRUE(m.shown("IS THIS THE SAME  [Y]"));
        EXPECT_TRUE(m.shown("NEW:  ENTER IT INTO SEPTEMBER 1988 (Q=QUIT)  [Y]"));
        const Files expected = expected_month();
        EXPECT_EQ(m.files.get("T09.88"), expected.at("T09.88"));
        EXPECT_EQ(m.files.get("A09.88"), expected.at("A09.88"));
        // The review, line by line.
        const int review = m.first_wait_showing("THE STATEMENT IS IMPORTED");
        ASSERT_GE(review, 0);
        const std::string& screen = m.screens[static_cast<std::size_t>(review)];
        for (const char* row : {" 9/ 1/88     1,200.00  PAYCHECK", " 9/14/88       -45.50",
                                " 9/12/88        -3.00  TRAM"}) {
            EXPECT_NE(screen.find(row), std::string::npos) << row;
        }
        for (const char* outcome : {"CLEARED BEFORE", "CLEARED, ASKED", "ENTERED", "NEW"})
            EXPECT_NE(screen.find(outcome), std::string::npos) << outcome;
        // The book shop, left new, is the difference to the statement.
        EXPECT_TRUE(m.shown("THE BALANCE AFTER SCANNING THE TRANSACTIONS IS:      $3,216.37"));
        EXPECT_TRUE(m.shown("THE STATEMENT SHOWS:                                 $3,196.38"));
        EXPECT_TRUE(m.shown("DIFFERENCE:                                            -$19.99"));
        EXPECT_NE(m.row_of_last(18).find("ENTER SELECTION"), std::string::npos);
        // The ids of the five lines taken, with the transaction each cleared
        // or made; the book shop, left new, is not among them.
        const ImportedIds ids = read_imported_ids(m.files.get("FITID61"), "FITID61");
        ASSERT_EQ(ids.size(), 5u);
        std::vector<int> numbers;
        for (const auto& [id, as] : ids) {
            EXPECT_EQ(as.month, (MonthYear{9, 1988}));
            numbers.push_back(as.number);
        }
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(read_bank_ids(m.files.get("BANKIDS")).size(), 1u);
        EXPECT_EQ(m.files.has("CSV61"), f.csv());
    }
}

// The review gives each line one row of the screen, its outcome on it,
// and F1 at the other account of a new line shows the accounts of the
// line's month, though selection 1 never opened a month.
TEST(StatementImport, TheReviewGivesEachLineARowAndF1ShowsTheMonthsAccounts) {
    ImportRig first;
    first.put_statement(kOfx.file);
    first.import(kOfx.file, "61NYY<F1> 14<Enter><Enter>N " + std::string(kOfxEnd));
    const int accounts = first.first_wait_showing("ANY KEY TO RETURN");
    ASSERT_GE(accounts, 0);
    EXPECT_EQ(test::dump_row(first.screens[static_cast<std::size_t>(accounts)], 7).substr(40, 13),
              "12  GROCERIES");
    EXPECT_EQ(first.files.get("T09.88"), expected_month().at("T09.88"));

    ImportRig again(first.files.contents());
    again.import(kOfx.file, "NN " + std::string(kOfxEnd));
    const int review = again.first_wait_showing("NOTHING CHANGED");
    ASSERT_GE(review, 0);
    const std::string& screen = again.screens[static_cast<std::size_t>(review)];
    const char* rows[] = {
        " 9/ 1/88     1,200.00  PAYCHECK                     SKIPPED, ALREADY IMPORTED",
        " 9/14/88       -45.50  CHECK 1041                   SKIPPED, ALREADY IMPORTED",
        " 9/10/88       -82.13  CITY POWER SEPTEMBER         SKIPPED, ALREADY IMPORTED",
        " 9/12/88        -3.00  TRAM                         SKIPPED, ALREADY IMPORTED",
        " 9/12/88        -3.00  TRAM                         SKIPPED, ALREADY IMPORTED",
        " 9/20/88       -19.99  BOOK SHOP                    NEW",
    };
    for (int k = 0; k < 6; ++k) {
        std::string row = test::dump_row(screen, 5 + k);
        row.erase(row.find_last_not_of(' ') + 1);
        EXPECT_EQ(row, rows[k]) << k;
    }
}

// A bank's names in UTF-8 (a CSV file's, or an OFX file's in Windows-1252,
// which libofx hands over in UTF-8) enter the books in PC characters.
TEST(StatementImport, NamesBecomePcCharacters) {
    const struct {
        const char* name;
        std::string bytes;
        const char* keys;
    } cases[] = {
        {"cafe.ofx",
         "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\n"
         "CHARSET:1252\nCOMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n<OFX>"
         "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>1"
         "<ACCTID>2</BANKACCTFROM>\n<BANKTRANLIST><DTSTART>19880901<DTEND>19880930\n"
         "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>19880925<TRNAMT>-7.00<FITID>C1"
         "<NAME>M\xdcLLER CAF\xc9</STMTTRN>\n</BANKTRANLIST></STMTRS></STMTTRNRS>"
         "</BANKMSGSRSV1></OFX>\n",
         "61"},
        {"cafe.csv", "Date,Description,Amount\n09/25/1988,M\xc3\x9cLLER CAF\xc3\x89,-7.00\n",
         "611<Enter>3<Enter>2<Enter>0<Enter>11YY"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImportRig m;
        m.files.put(std::string("/home/me/") + c.name, c.bytes);
        // Entered against 14 with the comment offered; no statement balance.
        m.import(c.name, std::string(c.keys) + "NY14<Enter><Enter><Enter> <Enter><Enter><Enter>");
        const Loaded<TransactionTable> month =
            read_transactions(m.files.get("T09.88"), "T09.88", 320);
        ASSERT_EQ(month.table.count(), 5);
        EXPECT_EQ(month.table.at(5).comment, "M\x9aLLER CAF\x90");
    }
}

TEST(StatementImport, KeptFilesHoldTheAccountIdAndTheColumns) {
    ImportRig ofx;
    ofx.import(kOfx);
    EXPECT_EQ(ofx.files.get("BANKIDS"), " 1 \r\n\"121000248  4471-0061\",61\r\n");
    EXPECT_NE(ofx.files.get("FITID61").find("\"880912-2\",9,1988,5\r\n"), std::string::npos);

    ImportRig csv;
    csv.import(kFormats[4]);
    EXPECT_EQ(csv.files.get("CSV61"), "1,4,0,0,2,3,1,\",\",1\r\n");
    EXPECT_EQ(csv.files.get("BANKIDS"), " 1 \r\n\"CSV Datum Text Scheck Betrag\",61\r\n");
}

TEST(StatementImport, ASecondImportOfTheSameFileChangesNothing) {
    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.file);
        ImportRig first;
        first.import(f);
        const Files after_first = first.files.contents();

        // The account is known now (a CSV file's is offered in brackets),
        // the columns are kept: only the book shop is offered again.
        ImportRig again(after_first);
        again.import(f.file, std::string(f.csv() ? "<Enter>N" : "") + "NN " +
                                 std::string(f.csv() ? kCsvEnd : kOfxEnd));
        EXPECT_EQ(again.files.contents(), after_first);
        EXPECT_TRUE(again.shown("NOTHING CHANGED"));
        EXPECT_FALSE(again.shown("IS THIS THE SAME"));
        EXPECT_FALSE(again.shown("WHICH BANK ACCOUNT IS THIS STATEMENT FOR\n"));
        EXPECT_TRUE(again.shown("SKIPPED, ALREADY IMPORTED"));
    }
}

TEST(StatementImport, AnOverlappingDownloadTakesOnlyTheLinesNotImported) {
    const struct {
        const char* first;
        const char* first_keys;
        const char* later;
        const char* later_keys;
    } downloads[] = {
        {"september_1988.ofx", "61", "october_1988.ofx", ""},
        {"first_bank_1988.csv", "611<Enter>0<Enter>4<Enter>5<Enter>2<Enter>3<Enter>11YY",
         "first_bank_1988_later.csv", "<Enter>N"},
    };
    for (const auto& d : downloads) {
        SCOPED_TRACE(d.later);
        ImportRig first;
        first.put_statement(d.first);
        first.import(d.first, std::string(d.first_keys) + std::string(kMatchAndEnter) +
                                  std::string(d.later_keys[0] ? kCsvEnd : kOfxEnd));

        ImportRig later(first.files.contents());
        later.put_statement(d.later);
        // The months as offered; the post office entered against 14.
        later.import(d.later, std::string(d.later_keys) + "NY14<Enter><Enter> " +
                                  std::string(d.later_keys[0] ? kCsvEnd : kOfxEnd));
        const std::string name = "T09.88";
        const Loaded<TransactionTable> month = read_transactions(later.files.get(name), name, 320);
        ASSERT_EQ(month.table.count(), 6);
        EXPECT_EQ(month.table.at(5).comment, "TRAM");
        EXPECT_EQ(month.table.at(6).comment, "POST OFFICE");
        EXPECT_EQ(month.table.at(6).amount, 7.25);
        EXPECT_EQ(read_imported_ids(later.files.get("FITID61"), "FITID61").size(), 6u);
        EXPECT_TRUE(later.shown("SKIPPED, ALREADY IMPORTED"));
    }
}

TEST(StatementImport, AClosedMonthIsListedNotEntered) {
    ImportRig m;
    AccountTable closed = read_accounts(test::september_1988_account_bytes(), "A09.88");
    closed.closed = true;
    m.files.put("A09.88", account_file_bytes(closed));
    m.put_statement("september_1988.ofx");
    // No entry question: the two new lines are listed as closed, the
    // month named once with the pause.
    m.import("september_1988.ofx", "61NY  N<Enter>");
    EXPECT_TRUE(m.shown("NEW:  THE PERIOD FOR SEPTEMBER 1988 IS CLOSED"));
    EXPECT_FALSE(m.shown("ENTER IT INTO"));
    EXPECT_TRUE(m.shown("NEW, PERIOD CLOSED"));
    EXPECT_EQ(m.files.get("A09.88"), account_file_bytes(closed));
    const Loaded<TransactionTable> month = read_transactions(m.files.get("T09.88"), "T09.88", 320);
    EXPECT_EQ(month.table.count(), 4);
}

TEST(StatementImport, KilledDuringTheWriteLeavesTheOldOrTheNewBooks) {
    ImportRig whole;
    whole.put_statement(kOfx.file);
    const Files old_set = whole.files.contents();
    const long long before = whole.files.operations();
    whole.import(kOfx.file, kOfx.all_keys());
    const Files new_set = whole.files.contents();
    const long long operations = whole.files.operations();
    // T09.88, A09.88, FITID61 and BANKIDS: four temporary files, the
    // record, four renames, the directory made safe, the record removed.
    ASSERT_GE(operations - before, 11);
    for (long long stop = before + 1; stop <= operations; ++stop) {
        SCOPED_TRACE("killed at operation " + std::to_string(stop));
        ImportRig m;
        m.put_statement("september_1988.ofx");
        m.files.stop_at_operation = stop;
        m.import(kOfx.file, kOfx.all_keys());
        ASSERT_TRUE(m.files.files_at_stop.has_value());
        const Files got = test::start_again(*m.files.files_at_stop);
        EXPECT_TRUE(test::old_or_new(got, old_set, new_set));
        if (stop == before + 1) {
            EXPECT_EQ(got, old_set);
        }
    }
}

TEST(StatementImport, ADamagedKeptFileEndsTheImportWithNothingWritten) {
    for (const char* kept : {"BANKIDS", "FITID61"}) {
        SCOPED_TRACE(kept);
        ImportRig m(Files{{kept, " 1 \r\n\"880901-1\",NINE\r\n"}});
        if (std::string(kept) == "FITID61")
            m.files.put("BANKIDS", " 1 \r\n\"121000248  4471-0061\",61\r\n");
        m.put_statement(kOfx.file);
        const Files before = m.files.contents();
        m.import(kOfx.file, "N");
        EXPECT_TRUE(m.shown(kept));
        EXPECT_FALSE(m.shown("IS THIS THE SAME"));
        EXPECT_EQ(m.files.contents(), before);
    }
}

TEST(StatementImport, AFileOfTwoAccountsReadsTheFirstOnly) {
    auto statement = [](const char* account, const char* line) {
        return std::string(
                   "<STMTTRNRS><TRNUID>1<STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>1<ACCTID>") +
               account + "</BANKACCTFROM>\n<BANKTRANLIST><DTSTART>19880901<DTEND>19880930\n" +
               line + "</BANKTRANLIST></STMTRS></STMTTRNRS>\n";
    };
    ImportRig m;
    m.files.put("/home/me/two.ofx",
                "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\n\n<OFX><BANKMSGSRSV1>\n" +
                    statement("61",
                              "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>19880912<TRNAMT>-3.00"
                              "<FITID>T1<NAME>TRAM</STMTTRN>\n") +
                    statement("SAVINGS",
                              "<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>19880912<TRNAMT>500"
                              "<FITID>S1<NAME>INTEREST</STMTTRN>\n") +
                    "</BANKMSGSRSV1></OFX>\n");
    // The tram ride clears transaction 4; no balance to compare with.
    m.import("two.ofx", "61N <Enter><Enter><Enter>");
    EXPECT_TRUE(m.shown("THE FILE'S OTHER ACCOUNTS ARE LEFT OUT"));
    EXPECT_TRUE(m.shown("LINES           1"));
    EXPECT_FALSE(m.shown("INTEREST"));
    const Loaded<TransactionTable> month = read_transactions(m.files.get("T09.88"), "T09.88", 320);
    ASSERT_EQ(month.table.count(), 4);
    EXPECT_EQ(month.table.at(4).cleared, 'x');
}

// A statement that does not read: its message names the file and the line,
// and nothing is written.
TEST(StatementImport, BadInputsNameTheFileAndTheLineAndWriteNothing) {
    const std::string ofx_head =
        "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\n\n<OFX>\n"
        "<BANKMSGSRSV1><STMTTRNRS><STMTRS><CURDEF>USD\n"
        "<BANKACCTFROM><BANKID>1<ACCTID>2</BANKACCTFROM>\n<BANKTRANLIST>\n";
    const std::string ofx_tail = "</BANKTRANLIST>\n</STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n";
    const struct {
        const char* name;
        std::string bytes;
        Files kept;
        const char* keys;
        const char* message;
    } cases[] = {
        {"notes.txt",
         "Dear bank\nplease send me my statement\n",
         {},
         "",
         "/home/me/notes.txt LINE 1: NEITHER AN OFX NOR A CSV FILE"},
        {"empty.ofx",
         "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\n\n<OFX><SIGNONMSGSRSV1><SONRS><STATUS><CODE>0"
         "<SEVERITY>INFO</STATUS><DTSERVER>19881001<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1></OFX>\n",
         {},
         "",
         "/home/me/empty.ofx: NO STATEMENT IN THIS OFX FILE"},
        {"old.ofx",
         ofx_head + "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>19880912<TRNAMT>-3<FITID>A</STMTTRN>\n" +
             "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>19761231<TRNAMT>-3<FITID>B</STMTTRN>\n" + ofx_tail,
         {},
         "",
         "/home/me/old.ofx LINE 10: DATE OUTSIDE 1977-2065"},
        {"large.csv",
         "Date,Description,Amount\n09/12/1988,TRAM,-3.00\n09/13/1988,HOUSE,-10000000.00\n",
         {},
         "611<Enter>3<Enter>2<Enter>0<Enter>11YY",
         "/home/me/large.csv LINE 3: AMOUNT OF 10,000,000.00 OR MORE"},
        {"changed.csv",
         "Date,Description,Amount\n09/12/1988,TRAM,-3.00\nTRAM,09/13/1988,-4.00\n",
         {{"CSV61", "1,3,0,0,2,0,0,\".\",1\r\n"}},
         "61N",
         "/home/me/changed.csv LINE 3: COLUMN 1 IS NOT A DATE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImportRig m(c.kept);
        m.files.put(std::string("/home/me/") + c.name, c.bytes);
        const Files before = m.files.contents();
        m.import(c.name, c.keys);
        EXPECT_TRUE(m.shown(c.message));
        EXPECT_TRUE(m.shown("NOTHING WAS WRITTEN"));
        EXPECT_EQ(m.files.contents(), before);
    }
}

}  // namespace
}  // namespace tw
