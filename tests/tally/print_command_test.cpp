#include "tally/checks/print_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check_rig.h"
#include "common/files/amount_limit.h"
#include "support/refused_amounts.h"

namespace tw {
namespace {

using test::check61_layout;
using test::CheckRig;
using test::crlf_lines;
using test::row_of;

std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// CHECK62, 3 lines high, no codes and no check number: line 1 the date at
// column 40 stored as a plain tab (style 1); line 2 the payee (20
// characters) at 5 and the amount in format 1 of width 10 at 50.
std::string check62_layout() {
    std::vector<std::string> lines{"62,0,3,0,0,0,0,0,\"9999999.99\"",
                                   "2,0,0",
                                   "4,5,0",
                                   "0,0,0",
                                   "0,0,\"\"",
                                   "40,0,\"\"",
                                   "0,0,\"PAPER TO THE LEFT\"",
                                   "5,0,\"20\"",
                                   "50,0,\"#######.##\""};
    for (int k = 6; k <= 13; ++k) lines.push_back("0,0,\"\"");
    return crlf_lines(lines);
}

void put_payees(CheckRig& m) {
    m.put_payees({{"ACME PLUMBING", " "}, {"SMITH HARDWARE", "ACCT 4471"}, {"CITY WATER", " "}});
}

constexpr const char* kRefusal = "THE ACCOUNT NUMBER MUST BE A BANK ACCOUNT NUMBER  61-75";

TEST(PrintCommand, PrintsACheckOfNoTransaction) {
    CheckRig m;
    put_payees(m);
    m.files.put("CHECK62", check62_layout());
    // Payee 3, amount 25.50; accounts 12 and none refused, 62 taken; the
    // printer ready.
    m.run("P3<Enter>Y25.5<Enter>12<Enter><Enter>62<Enter><Enter>");
    std::string expected = blanks(39) + "September 16, 1988 " + "\r\n";
    expected += blanks(4) + "CITY WATER" + blanks(35) + "     25.50" + "\r\n";
    expected += "\r\n";
    EXPECT_EQ(m.check_printer.output(), expected);
    EXPECT_EQ(m.check_printer.jobs(), 1);

    EXPECT_EQ(m.times_asked("ENTER AMOUNT OF CHECK"), 1);
    EXPECT_EQ(m.times_asked("ENTER CHECKING ACCOUNT NUMBER"), 3);
    const test::EntryWait& ready = m.first_showing("TURN PRINTER ON");
    int refusals = 0;
    for (int r = 1; r <= 25; ++r) refusals += ready.row(r) == row_of({{10, kRefusal}}) ? 1 : 0;
    EXPECT_EQ(refusals, 2);
    EXPECT_TRUE(ready.shows("PAPER TO THE LEFT"));
    // No check-number feature: no number asked, the sequence untouched, no
    // transaction made.
    EXPECT_FALSE(m.ever_shown("ENTER CHECK NUMBER"));
    EXPECT_EQ(m.t.params.slot(2), 0);
    EXPECT_EQ(m.t.transactions.count(), 5);
    EXPECT_FALSE(m.t.changed);
    // The command ends in the accounting screen.
    EXPECT_TRUE(m.last().shows("ENTER COMMAND"));
}

TEST(PrintCommand, TheCheckNumberIsAskedWhenTheLayoutPrintsIt) {
    CheckRig m;
    put_payees(m);
    m.files.put("CHECK61", check61_layout());
    m.run("P2<Enter>Y100<Enter>61<Enter><Enter><Enter>U");
    EXPECT_EQ(m.times_asked("ENTER CHECK NUMBER  [1050]"), 1);
    const std::string& out = m.check_printer.output();
    EXPECT_EQ(out.substr(0, 2 + 12 + 8 + 39 + 4),
              "\x1b@" + blanks(12) + " 9/16/88" + blanks(39) + "1050");
    EXPECT_NE(out.find("SMITH HARDWARE"), std::string::npos);
    EXPECT_NE(out.find("ACCT 4471"), std::string::npos);
    EXPECT_NE(out.find("  $100.00"), std::string::npos);
    EXPECT_EQ(m.t.transactions.count(), 5);
    // The new last number reaches CONTROL with the next save.
    EXPECT_EQ(parse_control(m.files.get("CONTROL")).slot(1), 1050);
}

TEST(PrintCommand, AMissingLayoutAsksNoNumberAndPrintsNothing) {
    CheckRig m;
    put_payees(m);
    m.run("P1<Enter>Y10<Enter>61<Enter> ");
    EXPECT_TRUE(m.ever_shown("FILE 'CHECK61' IS MISSING"));
    EXPECT_FALSE(m.ever_shown("ENTER CHECK NUMBER"));
    EXPECT_FALSE(m.ever_shown("INSERT CHECK"));
    EXPECT_EQ(m.check_printer.jobs(), 0);
    EXPECT_EQ(m.t.params.slot(1), 1049);
    EXPECT_TRUE(m.last().shows("ENTER COMMAND"));
}

TEST(PrintCommand, WaysToEndBeforePrinting) {
    struct Case {
        const char* keys;
        int amount_asked;
    };
    const Case cases[] = {
        {"PQ<Enter>N", 0},                  // "Q" at the payee, "N" at the check question
        {"P1<Enter>NN", 0},                 // the payee refused, then "N"
        {"P1<Enter>Y0<Enter>", 1},          // amount 0
        {"P1<Enter>Y-5<Enter><Enter>", 2},  // a negative amount asked again; Enter is 0
        {"P1<Enter>Y1000000000<Enter><Enter>", 2},  // too large: asked again
    };
    for (const Case& c : cases) {
        CheckRig m;
        put_payees(m);
        m.files.put("CHECK61", check61_layout());
        m.run(c.keys);
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(m.times_asked("ENTER AMOUNT OF CHECK"), c.amount_asked);
        EXPECT_FALSE(m.ever_shown("ENTER CHECKING ACCOUNT"));
        EXPECT_EQ(m.check_printer.jobs(), 0);
        EXPECT_TRUE(m.last().shows("ENTER COMMAND"));
    }
}

// The check's amount has the limit of every typed amount, as the test
// check of TLY_EDIT has: its figures and its words have room for less.
TEST(PrintCommand, AnAmountOfTenMillionOrMoreOrNoAmountIsRefused) {
    for (const test::RefusedAmount& c : test::kRefusedAmounts) {
        SCOPED_TRACE(c.amount);
        CheckRig m;
        put_payees(m);
        m.files.put("CHECK61", check61_layout());
        m.run(std::string("P1<Enter>Y") + c.amount + "<Enter>25<Enter>61<Enter><Enter><Enter>");
        const test::EntryWait& again = m.first_showing(c.message);
        EXPECT_EQ(again.row(again.screen.row()), row_of({{10, "ENTER AMOUNT OF CHECK? "}}));
        EXPECT_EQ(m.times_asked("ENTER AMOUNT OF CHECK"), 2);
        ASSERT_EQ(m.check_printer.jobs(), 1);
        EXPECT_NE(m.check_printer.output().find("    $25.00"), std::string::npos);
    }
}

// A layout that cannot be used is refused with a pause whose text goes
// once its key is read.
TEST(PrintCommand, TheRefusalOfADamagedLayoutLeavesNoPauseText) {
    // At P, and at the check step of an entry.
    // The status line off (F8), so that no redraw of row 25 hides the text.
    for (const char* keys : {"<F8>P1<Enter>Y25<Enter>61<Enter> ",
                             "<F8>I12.5 61 12<Enter>YY1<Enter>Y <Enter><Enter>"}) {
        SCOPED_TRACE(keys);
        CheckRig m;
        put_payees(m);
        m.files.put("CHECK61", "61,0,BROKEN\r\n");
        m.run(keys);
        EXPECT_TRUE(m.ever_shown("FILE 'CHECK61' CANNOT BE USED"));
        EXPECT_TRUE(m.ever_shown("PRESS ANY KEY TO CONTINUE"));
        EXPECT_NE(m.last().row(12).find("ENTER COMMAND"), std::string::npos) << m.last().row(12);
        EXPECT_EQ(m.last().row(25).find("PRESS ANY KEY"), std::string::npos);
    }
}

// Thousands commas are read: 1,234.56 is a check of 1234.56, in figures
// and in words.
TEST(PrintCommand, AnAmountWithThousandsCommas) {
    CheckRig m;
    put_payees(m);
    m.files.put("CHECK61", check61_layout());
    m.run("P1<Enter>Y1,234.56<Enter>61<Enter><Enter><Enter>");
    ASSERT_EQ(m.check_printer.jobs(), 1);
    const std::string printed = m.check_printer.output();
    EXPECT_NE(printed.find(" $1,234.56"), std::string::npos) << printed;
    EXPECT_NE(printed.find("One thousand two hundred thirty-four and 56/100"), std::string::npos)
        << printed;
    EXPECT_EQ(m.times_asked("ENTER AMOUNT OF CHECK"), 1);
}

}  // namespace
}  // namespace tw
