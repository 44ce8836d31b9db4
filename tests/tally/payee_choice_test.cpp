#include "tally/checks/payee_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check_rig.h"
#include "common/files/standard_transactions.h"

namespace tw {
namespace {

using test::CheckRig;
using test::row_of;

// The order matters, because payees are known by their place counted from 1. "smi" occurs in
// numbers 2, 5 and 12: inside a word in mixed case, at the start of a name, and in the last entry,
// where a further search has nowhere to go.
const std::vector<Payee> kTwelvePayees = {
    {"ACME PLUMBING", " "},
    {"Blacksmith Supply", " "},
    {"CITY WATER", " "},
    {"JONES DENTAL", " "},
    {"SMITH HARDWARE", "ACCT 4471"},
    {"DR. ADAMS", " "},
    {"EAST BANK", " "},
    {"FIRST CHURCH", " "},
    {"GAS COMPANY", " "},
    {"HOME INSURANCE", " "},
    {"ICE RINK", " "},
    {"SMITHSONIAN", "MEMBER"},
};

// The text is 40 characters long with two spaces before the bracket. The row check in the second
// test relies on that length to put "? " in columns 41 and 42.
constexpr const char* kPayeeQuestion = "MAKE THE CHECK PAYABLE TO  (= to Search)";
// A check of 12.50 from account 61, confirmed, and "Y" to print it.
constexpr const char* kToThePayee = "I12.5 61 12<Enter>YY";

// n must not be negative, since the cast would turn it into an enormous length.
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

TEST(PayeeChoice, SearchFindsEachNameHoldingTheTextInAnyCase) {
    CheckRig m;
    m.put_payees(kTwelvePayees);
    // "x" goes on from Blacksmith Supply to SMITH HARDWARE, taken with Y.
    m.run(std::string(kToThePayee) + "=smi<Enter>xY");
    std::vector<const test::EntryWait*> offers;
    for (const auto& w : m.waits) {
        // The whole row is compared, so only waits at the offer itself are collected. Their order
        // is the order of the matches: first number 2, then number 5 after "x".
        if (w.row(13) == row_of({{10, "IS THE TOP LINE THE PAYEE (Q to QUIT)  [Y]? "}}))
            offers.push_back(&w);
    }
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0]->row(17), row_of({{5, "2"}, {10, "Blacksmith Supply"}}));
    EXPECT_EQ(offers[0]->row(18), row_of({{5, "3"}, {10, "CITY WATER"}}));
    EXPECT_EQ(offers[0]->screen.col(), 54);  // the answer follows "[Y]? "
    EXPECT_EQ(offers[1]->row(17), row_of({{5, "5"}, {10, "SMITH HARDWARE"}, {50, "ACCT 4471"}}));
    EXPECT_EQ(offers[1]->row(14), blanks(80));  // "SEARCHING" erased

    // "SEARCHING" blinks at row 14, column 32 while the list is searched.
    int searching = 0;
    for (const auto& f : m.keys.frames) {
        if (f.row14.substr(31, 9) != "SEARCHING") continue;
        ++searching;
        // Attributes take two characters a column, so column 32 starts at offset 31 * 2 = 62 and
        // the nine letters cover 18 characters.
        EXPECT_EQ(f.attributes14.substr(62, 18), "8F8F8F8F8F8F8F8F8F");
    }
    // One search for the typed text and one for "x", which looks on from the entry after the first
    // match.
    EXPECT_EQ(searching, 2);

    const test::EntryWait& confirm = m.last();
    EXPECT_EQ(confirm.row(13), row_of({{10, "MAKE CHECK PAYABLE TO:  SMITH HARDWARE"}}));
    EXPECT_EQ(confirm.row(14), row_of({{10, "REMARKS ARE:            ACCT 4471"}}));
    EXPECT_EQ(confirm.row(15), row_of({{10, "OKAY (Enter R to change REMARKS)  [Y]? "}}));
    EXPECT_EQ(m.t.checks.payee_in_use, 5);
}

TEST(PayeeChoice, SearchesThatFindNothingAndQuit) {
    CheckRig m;
    m.put_payees(kTwelvePayees);
    // "=" alone asks the text; SMITHSONIAN is the last payee, so another
    // key finds nothing more; "Q" at the offer asks the payee again; "Q"
    // there goes back to the check question.
    m.run(std::string(kToThePayee) + "=<Enter>zzz<Enter> " + "=Smithsonian<Enter>x " +
          "=acme<Enter>Q" + "Q<Enter>");
    const test::EntryWait& text = m.first_showing("ENTER THE SEARCH STRING");
    EXPECT_EQ(text.row(13), row_of({{10, "ENTER THE SEARCH STRING? "}}));
    EXPECT_EQ(m.first_showing("' WAS NOT FOUND").row(13),
              row_of({{10, "'zzz' WAS NOT FOUND.  PRESS RETURN? "}}));
    EXPECT_TRUE(m.ever_shown("'Smithsonian' WAS NOT FOUND.  PRESS RETURN"));
    // The payee is asked at the start, after zzz fails, after Smithsonian has no further match,
    // and after Q refuses ACME PLUMBING. The last Q answers the fourth question and brings the
    // check question up a second time.
    EXPECT_EQ(m.times_asked(kPayeeQuestion), 4);
    EXPECT_EQ(m.times_asked("DO YOU WANT TO PRINT A CHECK  [Y]"), 2);
    EXPECT_TRUE(m.t.entry.force_payee_question);
    EXPECT_EQ(m.first_showing(kPayeeQuestion).row(13),
              row_of({{1, std::string(kPayeeQuestion) + blanks(24)}}).replace(40, 2, "? "));
}

// Only a number alone chooses from the list: a name that starts with
// digits is a new name.
TEST(PayeeChoice, ANameStartingWithDigitsIsANewName) {
    for (const char* name : {"3M COMPANY", "7-ELEVEN", "12 OAK STREET"}) {
        SCOPED_TRACE(name);
        CheckRig m;
        m.put_payees(kTwelvePayees);
        m.run(std::string(kToThePayee) + name + "<Enter>REF<Enter>");
        EXPECT_EQ(m.times_asked("ENTER REFERENCE"), 1);
        EXPECT_TRUE(m.t.checks.new_name);
        EXPECT_EQ(m.t.checks.payee.name, name);
    }
}

TEST(PayeeChoice, ANumberTakesThatPayeeOfTheList) {
    struct Case {
        int payees;
        const char* answers;
        int asked;  // times the payee question was asked
        const char* taken;
    };
    const Case cases[] = {
        {12, "12<Enter>", 1, "SMITHSONIAN"},
        {11, "12<Enter>3<Enter>", 2, "CITY WATER"},
        {12, "0<Enter><Enter>1<Enter>", 3, "ACME PLUMBING"},
        {12, "3 <Enter>", 1, "CITY WATER"},
    };
    for (const Case& c : cases) {
        CheckRig m;
        m.put_payees(std::vector<Payee>(kTwelvePayees.begin(), kTwelvePayees.begin() + c.payees));
        m.run(std::string(kToThePayee) + c.answers);
        SCOPED_TRACE(c.answers);
        EXPECT_EQ(m.times_asked(kPayeeQuestion), c.asked);
        EXPECT_EQ(m.last().row(13),
                  row_of({{10, std::string("MAKE CHECK PAYABLE TO:  ") + c.taken}}));
        EXPECT_FALSE(m.t.checks.new_name);
    }
}

TEST(PayeeChoice, ANewNameIsAskedItsReferenceAndOfferedForTheList) {
    CheckRig m;
    m.put_payees(kTwelvePayees);
    // The reference typed, changed with R, then the payee added; a key for
    // the missing layout's pause, the number offered; U saves.
    m.run(std::string(kToThePayee) + "JOHN DOE<Enter>RENT MARCH<Enter>RRENT APRIL<Enter>YY" +
          " <Enter><Enter>U");
    const test::EntryWait& reference = m.first_showing("ENTER REFERENCE");
    EXPECT_EQ(reference.row(15), row_of({{10, "ENTER REFERENCE"}, {25, "? "}}));
    EXPECT_EQ(m.times_asked("ENTER REFERENCE"), 2);  // and again after R
    const test::EntryWait& offer = m.first_showing("DO YOU WANT THIS PAYEE ENTERED");
    EXPECT_EQ(offer.row(13), row_of({{10, "MAKE CHECK PAYABLE TO:  JOHN DOE"}}));
    EXPECT_EQ(offer.row(14), row_of({{10, "REMARKS ARE:            RENT APRIL"}}));
    ASSERT_EQ(m.t.payees.count(), 13);
    EXPECT_EQ(m.t.payees.at(13), (Payee{"JOHN DOE", "RENT APRIL"}));
    EXPECT_EQ(m.t.checks.payee_in_use, 13);
    // The file is read back because the count in memory would be 13 even if U had not written the
    // list.
    const Loaded<PayeeList> saved = read_payees(m.files.get("PAYEES"), 300);
    EXPECT_EQ(saved.table.count(), 13);
}

TEST(PayeeChoice, ARefusedConfirmationAsksTheCheckQuestionAgain) {
    CheckRig m;
    m.put_payees(kTwelvePayees);
    // Payee 4 is refused at the confirmation, and the second N answers the check question that
    // follows.
    m.run(std::string(kToThePayee) + "4<Enter>N" + "N");
    EXPECT_EQ(m.times_asked("DO YOU WANT TO PRINT A CHECK  [Y]"), 2);
    EXPECT_TRUE(m.t.entry.force_payee_question);
    // "N" then: no check, the number still asked.
    EXPECT_TRUE(m.ever_shown("FILE 'CHECK61' IS MISSING"));
}

Transaction standard_check(double amount, int payee) {
    Transaction t;
    t.amount = amount;
    t.first_account = 61;
    t.second_account = 12;
    t.comment = "STANDARD";
    // In a standard check the number field holds the payee's place in the list, which is why the
    // last assertions of the automatic entry test read payees from it.
    t.number = static_cast<std::int16_t>(payee);
    return t;
}

TEST(PayeeChoice, AutomaticEntryTakesTheListedPayee) {
    CheckRig m;
    m.put_payees(kTwelvePayees);
    TransactionTable list(320);
    list.append(standard_check(10, 2));
    list.append(standard_check(20, 2));
    list.append(standard_check(30, 40));  // no such payee
    m.files.put("TRANSCKS", standard_list_bytes(list));
    // 1: payee 2 taken and confirmed; a key for the missing layout's pause.
    // 2: payee 2 refused, so the question is asked: payee 4.
    // 3: asked at once: payee 5.
    m.run("B1" + std::string("YYY <Enter>") + "YYNY4<Enter>Y<Enter>" + "YY5<Enter>Y<Enter>");
    EXPECT_EQ(m.times_asked(kPayeeQuestion), 2);
    const test::EntryWait& first = m.first_showing("MAKE CHECK PAYABLE TO:");
    EXPECT_TRUE(first.shows("ENTERING TRANSACTION # 6 "));
    EXPECT_EQ(first.row(13), row_of({{10, "MAKE CHECK PAYABLE TO:  Blacksmith Supply"}}));
    // The month starts with five transactions, so the first entry is number 6 and three entries
    // make eight.
    ASSERT_EQ(m.t.transactions.count(), 8);
    const TransactionTable rewritten =
        read_standard_list(m.files.get("TRANSCKS"), "TRANSCKS", 320).table;
    EXPECT_EQ(rewritten.at(1).number, 2);
    // The payee chosen by hand replaces the listed one in the file: 2 becomes 4 here, and 40
    // becomes 5 in the next entry. Entry 1 was accepted as listed and keeps 2.
    EXPECT_EQ(rewritten.at(2).number, 4);
    EXPECT_EQ(rewritten.at(3).number, 5);
}

// A payee added during B is named by its number in the rewritten list:
// PAYEES reaches the disk with the list, so quitting without a save
// (F5 Q) leaves no list naming a payee that PAYEES lacks.
TEST(PayeeChoice, APayeeAddedDuringAutomaticEntryIsWrittenWithTheList) {
    CheckRig m;
    m.put_payees(kTwelvePayees);
    TransactionTable list(320);
    list.append(standard_check(10, 0));
    m.files.put("TRANSCKS", standard_list_bytes(list));
    m.run("B1YY" + std::string("NEW PLUMBER INC<Enter><Enter>YY") + " <Enter>" + "<F5>Q");
    EXPECT_TRUE(m.ever_shown("DO YOU WANT THIS PAYEE ENTERED"));
    const TransactionTable rewritten =
        read_standard_list(m.files.get("TRANSCKS"), "TRANSCKS", 320).table;
    EXPECT_EQ(rewritten.at(1).number, 13);
    const PayeeList saved = read_payees(m.files.get("PAYEES"), 300).table;
    ASSERT_EQ(saved.count(), 13);
    EXPECT_EQ(saved.at(13).name, "NEW PLUMBER INC");
    EXPECT_FALSE(m.files.has("TEMP.$$$"));

    // A disk that fills up keeps both as they were.
    CheckRig full;
    full.put_payees(kTwelvePayees);
    full.files.put("TRANSCKS", standard_list_bytes(list));
    const std::string payees = full.files.get("PAYEES");
    const std::string checks = full.files.get("TRANSCKS");
    full.files.bytes_until_full = static_cast<long long>(payees.size());
    EXPECT_THROW(full.run("B1YY" + std::string("NEW PLUMBER INC<Enter><Enter>YY") + " <Enter>"),
                 ProgramFailure);
    EXPECT_EQ(full.files.get("PAYEES"), payees);
    EXPECT_EQ(full.files.get("TRANSCKS"), checks);
}

TEST(PayeeChoice, FindPayee) {
    PayeeList list(300);
    for (const Payee& p : kTwelvePayees) list.append(p);
    struct Case {
        const char* wanted;
        int from;
        int found;
    };
    // The search includes the starting entry and returns 0 when nothing matches. From 3 it passes
    // CITY WATER and JONES DENTAL and stops at 5; from 13 it is already past the end. An empty
    // text matches at once, so from 4 it gives 4.
    const Case cases[] = {
        {"SMI", 1, 2}, {"SMI", 3, 5}, {"SMI", 6, 12}, {"SMI", 13, 0}, {"", 4, 4}, {"XYZ", 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(find_payee(list, c.wanted, c.from), c.found) << c.wanted << " " << c.from;
}

}  // namespace
}  // namespace tw
