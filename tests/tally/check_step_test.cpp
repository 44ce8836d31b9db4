/*
 * Drives the check step with typed keys and looks at what reaches the printer, the transactions,
 * the payee list and CONTROL. Most tests build a CheckRig, put the layout and payees into its file
 * store, and only then run the keys, since the run ends when they are used up; the screens are
 * read afterwards from the recorded key waits. The rig starts account 61 with 1049 as its last
 * check number, so 1050 is the first number offered. The last test calls insert_transactions
 * directly, for the standard editor, where no check is printed.
 */
#include "tally/checks/check_step.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check_rig.h"
#include "common/files/program_parameters.h"
#include "tally/entry/transaction_entry.h"

namespace tw {
namespace {

using test::check61_layout;
using test::CheckRig;
using test::row_of;

// A run of n blanks; n must not be negative, since the cast would turn it into a huge length.
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// The check of 1,234.56 to SMITH HARDWARE, number 1050, dated 9/16/88,
// with no memo, on CHECK61.
std::string expected_check61() {
    std::string s = "\x1b@";
    // 12 blanks bring the date to column 13. It is 8 wide and ends at column 20, so 39 more blanks
    // put the check number at column 60.
    s += blanks(12) + " 9/16/88" + blanks(39) + "1050" + "\r\n";
    s += "\r\n";
    // The payee starts at column 10 and its 14 letters end at 23. 38 blanks, 16 of them the rest
    // of the 30-character field, lead to the amount at column 62, which is padded to its width of
    // 10.
    s += blanks(9) + "SMITH HARDWARE" + blanks(38) + " $1,234.56" + "\r\n";
    s += "\r\n";
    // The written amount takes 48 characters with its leading blank, and 12 dashes fill the field
    // to 60 so that nothing can be added after it.
    s += blanks(4) + " One thousand two hundred thirty-four and 56/100" + std::string(12, '-') +
         "\r\n";
    for (int line = 6; line <= 20; ++line) s += "\r\n";
    s += "\x0c";
    return s;
}

// An entry of 1,234.56 from checking account 61 to account 12, confirmed.
constexpr const char* kCheckEntry = "I1234.56 61 12 TOOLS<Enter>Y";

// Follows one check through the whole step: question, payee, number, printer prompt, printed
// bytes, and the number kept in both the transaction and the account's slot.
TEST(CheckStep, PrintsTheCheckOfANewTransactionByteForByte) {
    CheckRig m;
    m.files.put("CHECK61", check61_layout());
    // A new payee with no reference, not put into the payee list; the
    // check number offered; printer ready.
    m.run(std::string(kCheckEntry) + "YSMITH HARDWARE<Enter><Enter>YN<Enter><Enter>");
    EXPECT_EQ(m.check_printer.output(), expected_check61());
    EXPECT_EQ(m.check_printer.jobs(), 1);
    EXPECT_EQ(m.check_printer.kinds(), std::vector<std::string>{"check-1050"});
    EXPECT_EQ(m.t.transactions.at(6).number, 1050);
    EXPECT_EQ(m.t.params.slot(1), 1050);
    // The N after the payee declined to add it, so the check is printed without the list growing.
    EXPECT_EQ(m.t.payees.count(), 0);

    const test::EntryWait& ready = m.first_showing("TURN PRINTER ON");
    EXPECT_EQ(ready.row(17), row_of({{10, "ENTER CHECK NUMBER  [1050]? "}}));
    EXPECT_EQ(ready.row(19), row_of({{10, "INSERT CHECK...."}}));
    EXPECT_EQ(ready.row(20), blanks(80));
    EXPECT_EQ(ready.row(21), row_of({{1, "ALIGN THE TOP EDGE WITH THE RIBBON"}}));
    EXPECT_EQ(ready.row(23),
              row_of({{10, "TURN PRINTER ON AND HIT RETURN WHEN READY  (Q=QUIT)? "}}));

    // "TO PRINTER" blinks at row 25, column 10 while the check is sent:
    // white (7) + 24, bright and blinking.
    bool signed_to_printer = false;
    // No key is awaited while the sign is up, so it never appears among the key waits and has to
    // be looked for in the recorded frames.
    for (const auto& f : m.keys.frames) {
        if (f.row25.substr(9, 10) != "TO PRINTER") continue;
        signed_to_printer = true;
        // Each column takes two hex digits, so column 10 starts at offset 18 and the ten letters
        // take 20 digits. Color 31 is 16 for blinking plus 15 for bright white, which gives the
        // attribute 8F.
        EXPECT_EQ(f.attributes25.substr(18, 20), "8F8F8F8F8F8F8F8F8F8F");
        EXPECT_EQ(f.cursor, CursorShape::Hidden);
    }
    EXPECT_TRUE(signed_to_printer);
}

// The number typed becomes the account's last one and the next offer is one higher: 1050 is taken,
// 1051 is offered but 2001 typed, 2002 is offered but 0 typed, and 2002 is offered again and
// taken.
TEST(CheckStep, TheCheckNumberSequence) {
    CheckRig m;
    m.files.put("CHECK61", check61_layout());
    // Four checks written by hand ("N": no check printed, the number still
    // recorded): Enter, 2001, 0, Enter; then U.
    const std::string entry = "I12.5 61 12<Enter>YN";
    m.run(entry + "<Enter>" + "12.5 61 12<Enter>YN2001<Enter>" + "12.5 61 12<Enter>YN0<Enter>" +
          "12.5 61 12<Enter>YN<Enter><Enter>U");
    ASSERT_EQ(m.t.transactions.count(), 9);
    EXPECT_EQ(m.t.transactions.at(6).number, 1050);
    EXPECT_EQ(m.t.transactions.at(7).number, 2001);
    EXPECT_EQ(m.t.transactions.at(8).number, 0);
    EXPECT_EQ(m.t.transactions.at(9).number, 2002);
    // times_asked counts only waits with nothing typed yet after the prompt, so the digits of 2001
    // do not count as further questions.
    EXPECT_EQ(m.times_asked("ENTER CHECK NUMBER  [1050]"), 1);
    EXPECT_EQ(m.times_asked("ENTER CHECK NUMBER  [1051]"), 1);
    // 0 leaves the sequence where it was.
    EXPECT_EQ(m.times_asked("ENTER CHECK NUMBER  [2002]"), 2);
    EXPECT_EQ(m.check_printer.jobs(), 0);
    // Read back from the file and not from memory, to show that U saved the sequence along with
    // the month.
    EXPECT_EQ(parse_control(m.files.get("CONTROL")).slot(1), 2002);
}

// -5 is refused and 1050 is offered again. 77 is then accepted although it is below the last
// number, so the sequence may be set back by hand.
TEST(CheckStep, ANegativeCheckNumberIsAskedAgain) {
    CheckRig m;
    m.files.put("CHECK61", check61_layout());
    m.run("I12.5 61 12<Enter>YN-5<Enter>77<Enter>");
    EXPECT_EQ(m.times_asked("ENTER CHECK NUMBER  [1050]"), 2);
    EXPECT_EQ(m.t.transactions.at(6).number, 77);
    EXPECT_EQ(m.t.params.slot(1), 77);
}

// 32767 is the largest value a 16-bit slot can hold, so one more would not fit and the offer goes
// back to 1.
TEST(CheckStep, TheSequenceStartsAgainAtOneAfterTheLargestNumber) {
    ProgramParameters p = test::checking_parameters();
    p.slot(1) = 32767;
    CheckRig m(p);
    m.files.put("CHECK61", check61_layout());
    m.run("I12.5 61 12<Enter>YN<Enter>");
    EXPECT_EQ(m.times_asked("ENTER CHECK NUMBER  [1]"), 1);
    EXPECT_EQ(m.t.transactions.at(6).number, 1);
    EXPECT_EQ(m.t.params.slot(1), 1);
}

TEST(CheckStep, AMissingLayoutPrintsNothing) {
    struct Case {
        int account;
        int slot;
    };
    // An account's last check number is in the slot numbered 60 below it: account 61 uses slot 1
    // and account 75 uses slot 15.
    for (const Case c : {Case{61, 1}, Case{75, 15}}) {
        ProgramParameters p = test::free_form_parameters();
        p.slot(c.slot) = 1049;
        CheckRig m(p);
        m.put_payees({{"ACME", " "}});
        const std::string entry = "12.5 " + std::to_string(c.account) + " 12<Enter>Y";
        // Printing asked for twice; the second check on the same account
        // reads nothing again. 0 at the first number keeps the account's
        // last number in CONTROL.
        m.run("I" + entry + "Y1<Enter>Y 0<Enter>" + entry + "Y1<Enter>Y<Enter>");
        const std::string name = "CHECK" + std::to_string(c.account);
        SCOPED_TRACE(name);
        const test::EntryWait& missing = m.first_showing("' IS MISSING");
        EXPECT_TRUE(missing.shows("FILE '" + name + "' IS MISSING"));
        EXPECT_TRUE(missing.shows("PRESS ANY KEY TO CONTINUE"));
        // The keys for the second check hold none for a pause. A second notice would swallow one
        // of them and put the rest out of step.
        EXPECT_EQ(m.times_shown("' IS MISSING"), 1);
        // The sequence goes on from the account's last number.
        EXPECT_EQ(m.times_asked("ENTER CHECK NUMBER  [1050]"), 2);
        EXPECT_FALSE(m.ever_shown("INSERT CHECK"));
        EXPECT_EQ(m.check_printer.jobs(), 0);
        // The first check was given 0, which is stored as it stands but does not become the last
        // number, so the second check still gets 1050.
        EXPECT_EQ(m.t.transactions.at(6).number, 0);
        EXPECT_EQ(m.t.transactions.at(7).number, 1050);
        EXPECT_EQ(m.t.params.slot(c.slot), 1050);
    }
}

// The notice comes even when no check is to be printed: the first Enter after N passes its pause,
// and 0 then answers the number question.
TEST(CheckStep, AMissingLayoutKeepsTheLastNumberWhenNoneIsRecorded) {
    CheckRig m;
    m.run("I12.5 61 12<Enter>YN<Enter>0<Enter>U");
    EXPECT_EQ(m.t.transactions.at(6).number, 0);
    EXPECT_EQ(parse_control(m.files.get("CONTROL")).slot(1), 1049);
}

// Each layout is the good one with a single field spoiled, so the reason shown can only come from
// that field.
TEST(CheckStep, ALayoutThatCannotBeUsedIsRefused) {
    std::string too_high = check61_layout();
    too_high.replace(too_high.find("61,0,20"), 7, "61,0,200");
    std::string no_picture = check61_layout();
    // The 12 characters replaced are the picture's ten and its two quotes, which leaves an empty
    // string in its place.
    no_picture.replace(no_picture.find("\"$$####,.##\""), 12, "\"\"");
    struct Case {
        std::string layout;
        const char* why;
    };
    std::string feature_14 = check61_layout();
    feature_14.replace(feature_14.find("\r\n2,3,0\r\n"), 9, "\r\n2,14,0\r\n");
    const Case cases[] = {
        {too_high, "THE CHECK HEIGHT 200 IS OUTSIDE 0 TO 110"},
        {no_picture, "IT PRINTS THE NUMERIC AMOUNT BUT HOLDS NO FORMAT FOR IT"},
        // Longer than the row: wrapped at a blank, nothing cut at column 80.
        {feature_14, "PRINT LINE 1 NAMES FEATURE 14 (FEATURES ARE 1"},
    };
    for (const Case& c : cases) {
        CheckRig m;
        m.files.put("CHECK61", c.layout);
        // A new payee not added; a key for the pause; the number offered.
        m.run(std::string(kCheckEntry) + "YSMITH<Enter><Enter>YN <Enter><Enter>");
        SCOPED_TRACE(c.why);
        const test::EntryWait& refused = m.first_showing("FILE 'CHECK61' CANNOT BE USED");
        EXPECT_TRUE(refused.shows(c.why));
        // The end of the message is carried to the next row, starting at column 10 like the text
        // above it.
        if (c.layout == feature_14) {
            EXPECT_EQ(refused.row(18), std::string(9, ' ') + "TO 13)" + std::string(65, ' '));
        }
        EXPECT_TRUE(refused.shows("PRESS ANY KEY TO CONTINUE"));
        // The account's sequence goes on; nothing is printed.
        EXPECT_TRUE(m.ever_shown("ENTER CHECK NUMBER  [1050]"));
        // The number is recorded although nothing was printed, as for a check written by hand.
        EXPECT_EQ(m.t.transactions.at(6).number, 1050);
        EXPECT_FALSE(m.ever_shown("INSERT CHECK"));
        EXPECT_EQ(m.check_printer.jobs(), 0);
    }
}

// Only the last layout used is kept: 61 is read for the first check and reused for the second, 62
// is read for the third, and 61 must be read again for the fourth. That makes two reads of CHECK61
// and one of CHECK62.
TEST(CheckStep, TheLayoutIsReadAgainOnlyForAnotherAccount) {
    ProgramParameters p = test::checking_parameters();
    // Gives account 62 a sequence of its own, with 500 as its last check, so its first number is
    // 501.
    p.slot(2) = 500;
    CheckRig m(p);
    m.put_payees({{"ACME", " "}});
    m.files.put("CHECK61", check61_layout());
    std::string check62 = check61_layout();
    // The layout's first field is its account number, so the copy for account 62 has to name 62.
    check62.replace(0, 2, "62");
    m.files.put("CHECK62", check62);
    // Confirmed, printed to payee 1 with the number offered.
    const std::string check = "YY1<Enter>Y<Enter><Enter>";
    m.run("I5 61 12<Enter>" + check + "6 61 12<Enter>" + check + "7 62 12<Enter>" + check +
          "8 61 12<Enter>" + check);
    EXPECT_EQ(m.check_printer.jobs(), 4);
    EXPECT_EQ(m.files.reads("CHECK61"), 2);
    EXPECT_EQ(m.files.reads("CHECK62"), 1);
    // Each account keeps its own sequence.
    EXPECT_EQ(m.t.transactions.at(9).number, 1052);
    EXPECT_EQ(m.t.transactions.at(8).number, 501);
}

// The number is settled before the printer prompt, so quitting there sends nothing but leaves 1050
// in the transaction.
TEST(CheckStep, QuitAtThePrinterPromptPrintsNothing) {
    CheckRig m;
    m.files.put("CHECK61", check61_layout());
    m.run(std::string(kCheckEntry) + "YSMITH<Enter><Enter>YN<Enter>Q");
    EXPECT_EQ(m.check_printer.jobs(), 0);
    EXPECT_FALSE(m.ever_shown("TO PRINTER"));
    EXPECT_EQ(m.t.transactions.at(6).number, 1050);
}

TEST(CheckStep, APrinterFailureGoesToTheErrorTrap) {
    CheckRig m;
    m.files.put("CHECK61", check61_layout());
    m.check_printer.fail = true;
    const int exit_code =
        m.run_trapped(std::string(kCheckEntry) + "YSMITH<Enter><Enter>YN<Enter><Enter>Nz");
    EXPECT_EQ(exit_code, 1);
    EXPECT_TRUE(m.ever_shown("ERROR 57 IN LINE 500"));
    EXPECT_TRUE(m.ever_shown("PROGRAM TERMINATING"));
    EXPECT_TRUE(m.ever_shown("DO YOU WANT TO SAVE YOUR ACCOUNTING DATA?"));
    // The printer throws before it records anything, so no part of the check may appear as output.
    EXPECT_EQ(m.check_printer.output(), "");
}

TEST(CheckStep, AnswersToTheCheckQuestion) {
    struct Case {
        // Chooses the answer offered for a bare Enter: 0 offers Y and 1 offers N.
        int slot25;
        const char* keys;  // from the check question to the check number
        const char* question;
        int credits;  // key waits at which the program's own line stood
    };
    // In cXCn the first c brings up the program's own line, X is no answer and leaves it standing,
    // C shows it again, and the small n answers. The line therefore stands at three key waits.
    const Case cases[] = {
        {0, "N", "DO YOU WANT TO PRINT A CHECK  [Y]? ", 0},
        {1, "<Enter>", "DO YOU WANT TO PRINT A CHECK  [N]? ", 0},
        {0, "cXCn", "DO YOU WANT TO PRINT A CHECK  [Y]? ", 3},
    };
    for (const Case& c : cases) {
        ProgramParameters p = test::checking_parameters();
        // Slots are 16 bits wide, so the int from the table is narrowed explicitly.
        p.slot(25) = static_cast<std::int16_t>(c.slot25);
        CheckRig m(p);
        m.files.put("CHECK61", check61_layout());
        m.run(std::string("I12.5 61 12<Enter>Y") + c.keys + "<Enter>");
        SCOPED_TRACE(c.keys);
        const test::EntryWait& asked = m.first_showing("DO YOU WANT TO PRINT A CHECK");
        EXPECT_EQ(asked.row(13), row_of({{10, c.question}}));
        EXPECT_EQ(asked.row(14), blanks(80));
        EXPECT_FALSE(m.ever_shown("MAKE THE CHECK PAYABLE TO"));
        EXPECT_EQ(m.t.transactions.at(6).number, 1050);
        int credits = 0;
        for (const auto& w : m.waits) {
            if (w.row(13).find("DO YOU WANT TO PRINT A CHECK") != std::string::npos &&
                w.row(15).substr(12, 9) == "TALLYWISE")
                ++credits;
        }
        EXPECT_EQ(credits, c.credits);
    }
}

// The program's own line under the check question is gone once the
// question is answered: nothing of it stands beside the texts that follow
// on its row.
TEST(CheckStep, TheProgramsOwnLineIsTakenAwayWithTheAnswer) {
    {
        CheckRig m;
        m.files.put("CHECK61", check61_layout());
        // With N the number question comes next, on the very row where the line stood, so an exact
        // match of the whole row shows any leftover.
        m.run("I12.5 61 12<Enter>YcN");
        EXPECT_EQ(m.last().row(15), row_of({{10, "ENTER CHECK NUMBER  [1050]? "}}));
    }
    {
        CheckRig m;
        m.files.put("CHECK61", check61_layout());
        std::vector<Payee> payees;
        // Ten payees bring up the scroll hint, which is also written on row 15.
        for (int n = 1; n <= 10; ++n) payees.push_back(Payee{"PAYEE " + std::to_string(n), " "});
        m.put_payees(payees);
        m.run("I12.5 61 12<Enter>YcY");
        EXPECT_EQ(m.last().row(15), row_of({{15, "Scroll Payee List with FUNCTION KEYS 9 & 10"}}));
        EXPECT_EQ(m.last().row(14), blanks(80));
    }
}

// In the standard editor the number field holds the payee's place in the list, not a check number:
// BAKER is 2, and CITY WATER, appended to three payees, is 4.
TEST(CheckStep, TheStandardEditorAssignsAPayee) {
    struct Case {
        const char* keys;  // from the question on
        int number;        // the transaction's number field
        int payees;        // in the list afterwards
    };
    const Case cases[] = {
        {"Y2<Enter>Y", 2, 3},                         // a payee of the list
        {"YCITY WATER<Enter>BILL 12<Enter>Y", 4, 4},  // a new one, added without asking
        {"N", 0, 3},
    };
    for (const Case& c : cases) {
        test::HeadlessMachine hm;
        Tally t(hm.machine);
        t.params = test::checking_parameters();
        t.selection = 3;
        for (const char* name : {"ACME", "BAKER", "CARTER"}) t.payees.append(Payee{name, " "});
        bool assign_asked = false;
        hm.terminal.on_key_wait = [&assign_asked](const HeadlessTerminal& h) {
            if (h.row(13) == row_of({{10, "DO YOU WANT TO ASSIGN A PAYEE  [Y]? "}}))
                assign_asked = true;
        };
        hm.terminal.type(std::string("50 61 12<Enter>Y") + c.keys);
        // Running out of keys is the normal end here. It happens at the line for the second
        // transaction, after the first has been stored.
        try {
            insert_transactions(t, EntryPlace::StandardEditor);
        } catch (const KeysExhausted&) {
        }
        SCOPED_TRACE(c.keys);
        ASSERT_EQ(t.transactions.count(), 1);
        EXPECT_TRUE(assign_asked);
        EXPECT_EQ(t.transactions.at(1).number, c.number);
        EXPECT_EQ(t.payees.count(), c.payees);
        EXPECT_NE(hm.terminal.dump().find("ENTERING TRANSACTION # 2"), std::string::npos);
        EXPECT_EQ(hm.printer.jobs(), 0);
        // The sequence still stands at 1049, since a standard entry uses up no check number.
        EXPECT_EQ(t.params.slot(1), 1049);
        EXPECT_EQ(hm.terminal.dump().find("ENTER CHECK NUMBER"), std::string::npos);
    }
}

}  // namespace
}  // namespace tw
