// The test check, the overlay lines and the layout data sheet.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/checks/check_print.h"
#include "common/errors/failure.h"
#include "edit_rig.h"
#include "support/refused_amounts.h"

namespace tw {
namespace {

using test::EditRig;
using test::RunResult;

// The search resumes one byte after each hit, so overlapping matches count as well: "aa" is found
// twice in "aaa". For a line end this makes no difference.
int count_of(const std::string& bytes, const std::string& what) {
    int n = 0;
    for (std::size_t p = bytes.find(what); p != std::string::npos; p = bytes.find(what, p + 1)) ++n;
    return n;
}

TEST(TestCheck, PrintsWhatTallyPrintsForTheLayout) {
    EditRig m;
    const CheckLayout layout = test::example_layout();
    m.put_layout(layout);
    m.put_payees(12);
    m.record_screens();
    // Account 61, selection 5, the amount, payee 3, Y to the confirmation, and a last key once the
    // check is inserted.
    RunResult r = m.run("6151234.56<Enter>3<Enter>Yx");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    // 29 December 1986 is day 3650.
    const std::string expected =
        check_print_bytes(layout, 1234.56, 3650, "PAYEE 3", "MEMO 3", 1234);
    EXPECT_EQ(m.printer.output(), expected);
    // The setup codes, exactly three line ends, the reset codes.
    EXPECT_EQ(expected.substr(0, 2),
              "\x1b"
              "0");
    // One line end for each line of the example layout's check height, which is 3.
    EXPECT_EQ(count_of(expected, "\r\n"), 3);
    // The reset codes follow the last line end directly. The literal is split because a hex escape
    // takes in every hex digit after it, and "2" would become part of it.
    EXPECT_EQ(expected.substr(expected.size() - 4),
              "\r\n\x1b"
              "2");
    EXPECT_NE(expected.find("12/29/86" + std::string(7, ' ') + "1234\r\n"), std::string::npos);
    EXPECT_NE(expected.find("PAYEE 3"), std::string::npos);
    EXPECT_NE(expected.find("MEMO 3"), std::string::npos);

    EXPECT_TRUE(m.showed("         ENTER AMOUNT OF CHECK  [QUIT]? 1234.56"));
    EXPECT_TRUE(m.showed("         MAKE CHECK PAYABLE TO:  PAYEE 3"));
    EXPECT_TRUE(m.showed("         REMARKS ARE:            MEMO 3"));
    EXPECT_TRUE(m.showed("         OKAY  [Y]? "));
    EXPECT_TRUE(m.showed("         INSERT CHECK...  "));
    EXPECT_TRUE(m.showed("\nALIGN TOP EDGE"));
    EXPECT_TRUE(m.showed("         HIT RETURN WHEN READY? "));
    // Back at the master menu; nothing was written.
    EXPECT_EQ(m.text(18, 26, 16), "SELECT  [QUIT]? ");
    // The run stops at the menu, before leaving would save anything.
    EXPECT_EQ(m.files.total_writes(), 0);
}

// A printer that looks at the screen when a job begins.
struct WatchingPrinter : RecordingPrinter {
    // Only a reference is kept, so the terminal must outlive the printer.
    explicit WatchingPrinter(const HeadlessTerminal& t) : terminal(t) {}
    void begin() override {
        // The base still records the job, which the test counts afterwards; the screen is read
        // here because the notice is there only while printing.
        RecordingPrinter::begin();
        shown_text = terminal.text_at(25, 10, 10);
        shown_attribute = terminal.screen().at(25, 10).attr;
    }
    const HeadlessTerminal& terminal;
    std::string shown_text;
    // Starts at 0, so a job that never begins cannot pass for the expected attribute.
    int shown_attribute = 0;
};

TEST(TestCheck, BlinkingToPrinterWhilePrinting) {
    EditRig m;
    m.put_layout(test::example_layout());
    m.put_payees(1);
    WatchingPrinter printer(m.terminal);
    Machine machine{m.terminal, m.clock,    m.files,  printer,
                    m.shell,    m.launcher, m.memory, m.machine.program_directory,
                    m.processes};
    m.terminal.type("615100<Enter>1<Enter><Enter>x");
    test::run_edit_headless(machine);
    EXPECT_EQ(printer.shown_text, "TO PRINTER");
    // Foreground 7 + 24: bright white, blinking.
    EXPECT_EQ(printer.shown_attribute, 0x8F);
    EXPECT_EQ(printer.jobs(), 1);
}

TEST(TestCheck, TypedNameWithReferenceIsNotAddedToTheList) {
    EditRig m;
    m.put_layout(test::example_layout());
    m.put_payees(5);
    m.record_screens();
    // With five payees the number 7 is refused and the question comes again; "Smith" is then taken
    // as a name, and only a typed name is followed by the reference question.
    RunResult r = m.run("61525<Enter>7<Enter>Smith<Enter>INV 12<Enter><Enter>x");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_TRUE(m.showed("         ENTER REFERENCE? INV 12"));
    EXPECT_TRUE(m.showed("         MAKE CHECK PAYABLE TO:  Smith"));
    EXPECT_TRUE(m.showed("         REMARKS ARE:            INV 12"));
    EXPECT_NE(m.printer.output().find("Smith"), std::string::npos);
    EXPECT_NE(m.printer.output().find("INV 12"), std::string::npos);
    EXPECT_EQ(m.files.writes("PAYEES"), 0);
}

TEST(TestCheck, SmallAmountBackToTheMenu) {
    EditRig m;
    m.put_payees(3);
    // Half a cent is below the smallest printable amount, so no payee is asked for and no job is
    // sent.
    RunResult r = m.run("615.005<Enter>");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_EQ(m.text(18, 26, 16), "SELECT  [QUIT]? ");
    EXPECT_EQ(m.printer.output(), "");
}

TEST(TestCheck, AnAmountOfTenMillionOrMoreOrNoAmountIsRefusedAndAskedAgain) {
    const CheckLayout layout = test::example_layout();
    for (const auto& [amount, message] : test::kRefusedAmounts) {
        SCOPED_TRACE(amount);
        EditRig m;
        m.put_layout(layout);
        m.put_payees(1);
        m.record_screens();
        RunResult r =
            m.run(std::string("615") + amount + "<Enter><Enter>25<Enter>1<Enter><Enter>x");
        EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
        EXPECT_TRUE(m.showed("         " + std::string(message) + "  PRESS RETURN? "));
        EXPECT_EQ(m.terminal.beeps(), 1);
        // The amount asked again is the one printed.
        EXPECT_EQ(m.printer.output(),
                  check_print_bytes(layout, 25, 3650, "PAYEE 1", "MEMO 1", 1234));
    }
    EditRig m;
    m.put_layout(layout);
    m.put_payees(1);
    m.run("6159,999,999.99<Enter>1<Enter><Enter>x");
    EXPECT_EQ(m.printer.output(),
              check_print_bytes(layout, 9999999.99, 3650, "PAYEE 1", "MEMO 1", 1234));
    EXPECT_EQ(m.terminal.beeps(), 0);
}

// The window has nine lines, rows 17 to 25, and each function key moves it by one payee. With 12
// payees the first line can go no further than payee 4, since 4 to 12 fill the window.
TEST(TestCheck, PayeeWindowScrolls) {
    EditRig m;
    m.put_payees(12);
    RunResult r = m.run("61510<Enter>");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_EQ(m.row(15), std::string(14, ' ') + "Scroll Payee List with FUNCTION KEYS 9 & 10" +
                             std::string(23, ' '));
    // The number is right-aligned in the first five columns, the name starts in column 10 and the
    // memo in column 50.
    EXPECT_EQ(m.text(17, 1, 59), "    1    PAYEE 1" + std::string(33, ' ') + "MEMO 1    ");
    EXPECT_EQ(m.text(25, 1, 5), "    9");
    EXPECT_EQ(m.text(13, 10, 27), "MAKE THE CHECK PAYABLE TO? ");

    m.run("61510<Enter><F10><F10><F10>");
    EXPECT_EQ(m.text(17, 1, 16), "    4    PAYEE 4");
    EXPECT_EQ(m.text(25, 1, 17), "   12    PAYEE 12");
    // A fourth F10 changes nothing once the last payee is in view.
    m.run("61510<Enter><F10><F10><F10><F10>");
    EXPECT_EQ(m.text(17, 1, 16), "    4    PAYEE 4");
    EXPECT_EQ(m.text(25, 1, 17), "   12    PAYEE 12");
    // The second F9 has no effect, because the window is already back at payee 1.
    m.run("61510<Enter><F10><F9><F9>");
    EXPECT_EQ(m.text(17, 1, 16), "    1    PAYEE 1");
    EXPECT_EQ(m.text(25, 1, 16), "    9    PAYEE 9");
    // The answer typed before the keys is kept.
    m.run("61510<Enter>1<F10>2<Enter>");
    EXPECT_TRUE(m.shows("         MAKE CHECK PAYABLE TO:  PAYEE 12"));
}

TEST(TestCheck, ConfirmedPayeeTakesTheWindowAwayBeforeTheInsertCheckLines) {
    EditRig m;
    m.put_layout(test::example_layout());
    m.put_payees(12);
    // The script stops one key short of printing, so the screen is seen while the program waits
    // for the check to be inserted.
    RunResult r = m.run("61510<Enter>3<Enter><Enter>");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_EQ(m.text(21, 10, 23), "HIT RETURN WHEN READY? ");
    EXPECT_EQ(m.row(19), "ALIGN TOP EDGE" + std::string(66, ' '));
    // No payee line is left under the texts or below them.
    for (int row = 16; row <= 25; ++row) {
        EXPECT_EQ(m.row(row).find("PAYEE"), std::string::npos) << "row " << row;
        EXPECT_EQ(m.row(row).find("MEMO"), std::string::npos) << "row " << row;
    }
}

TEST(TestCheck, ANameStartingWithDigitsIsANewName) {
    EditRig m;
    m.put_layout(test::example_layout());
    m.put_payees(5);
    m.record_screens();
    m.run("61525<Enter>3M COMPANY<Enter>REF<Enter><Enter>x");
    EXPECT_TRUE(m.showed("         MAKE CHECK PAYABLE TO:  3M COMPANY"));
    EXPECT_NE(m.printer.output().find("3M COMPANY"), std::string::npos);
}

TEST(TestCheck, FewPayeesNoHintAndNumberOutsideAskedAgain) {
    EditRig m;
    m.put_payees(5);
    // Five payees fit in the window, so there is no scroll hint and F10 moves nothing. The number
    // 7 is not in the list and leaves the question standing.
    RunResult r = m.run("61510<Enter><F10>7<Enter>");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_EQ(m.row(15), std::string(80, ' '));
    EXPECT_EQ(m.text(17, 1, 16), "    1    PAYEE 1");
    EXPECT_EQ(m.text(21, 1, 16), "    5    PAYEE 5");
    EXPECT_EQ(m.text(13, 10, 27), "MAKE THE CHECK PAYABLE TO? ");
}

TEST(TestCheck, RefusedWithoutANumericPicture) {
    EditRig m;
    m.put_layout(test::example_layout());
    m.put_payees(2);
    m.record_screens();
    // Feature 5 deleted and placed again: its picture stays empty.
    RunResult r = m.run("6145<Enter>D<Enter>5<Enter>2<Enter>60<Enter>5x");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_TRUE(m.showed("         THE NUMERIC AMOUNT OF THIS CHECK HAS NO FORMAT."));
    EXPECT_TRUE(m.showed("         ITEM  6 - FORMAT FOR CHECK NUMERIC FIELD."));
    EXPECT_EQ(m.text(18, 26, 16), "SELECT  [QUIT]? ");
    EXPECT_EQ(m.printer.output(), "");
    // A format chosen again lets the check print.
    m.run(
        "6145<Enter>D<Enter>5<Enter>2<Enter>60<Enter>5x3610<Enter><Enter>510<Enter>1<Enter><Enter>"
        "x");
    // The script repeats the deletion because the first run's changes were not saved; it then
    // picks a format through item 6 of the printer parameters.
    EXPECT_NE(m.printer.output().find("10.00"), std::string::npos);
}

TEST(TestCheck, NewSetupCodesPrintAtOnce) {
    EditRig m;
    m.put_layout(test::example_layout());
    m.put_payees(1);
    // Esc and E become the codes 27 and 69, an empty Enter ends the list and another leaves the
    // screen; the check is printed from the layout in memory, with no save between.
    RunResult r = m.run("6131<Esc><Enter>E<Enter><Enter><Enter>550<Enter>1<Enter><Enter>x");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_EQ(m.printer.output().substr(0, 2),
              "\x1b"
              "E");
}

TEST(TestCheck, NewHeightPrintsAtOnce) {
    EditRig m;
    m.put_layout(test::example_layout());
    m.put_payees(1);
    RunResult r = m.run("61345<Enter><Enter>550<Enter>1<Enter><Enter>x");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    // Five line ends instead of the example layout's three: the new height sets the length of the
    // printed check.
    EXPECT_EQ(count_of(m.printer.output(), "\r\n"), 5);
}

// A printer that is not ready.
struct BrokenPrinter : Printer {
    void begin() override {}
    void write(std::string_view) override {
        throw ProgramFailure(FailureKind::Other, Where::Printer, "printer not ready");
    }
    void end() override {}
};

TEST(TestCheck, PrinterFailureEndsTheProgramWritingNothing) {
    EditRig m;
    m.put_layout(test::example_layout());
    m.put_payees(1);
    BrokenPrinter printer;
    Machine machine{m.terminal, m.clock,    m.files,  printer,
                    m.shell,    m.launcher, m.memory, m.machine.program_directory,
                    m.processes};
    m.terminal.type("61343<Enter><Enter>550<Enter>1<Enter><Enter>xx");
    RunResult r = test::run_edit_headless(machine);
    EXPECT_EQ(r.end, RunResult::End::Exited);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(m.shows("ERROR 57 IN LINE 500"));
    EXPECT_TRUE(m.shows("PROGRAM TERMINATING"));
    EXPECT_EQ(m.files.total_writes(), 0);
}

TEST(OverlayLines, HeightThreeBytes) {
    EditRig m;
    m.record_screens();
    // Selection 2 opens the overlay menu. Its items are filled in turn: setup codes 27 and 48,
    // reset code 27, three lines; item 4 then prints.
    RunResult r = m.run("6121<Esc><Enter>48<Enter><Enter>2<Esc><Enter><Enter>33<Enter>4");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    // Setup codes come first, then the line count, then the lines, then the reset code. Line n has
    // 30 + 2n underscores before its number: 32, 34 and 36.
    EXPECT_EQ(m.printer.output(),
              "\x1b"
              "0\r\n 3 \r\n" +
                  std::string(32, '_') + " 1 \r\n" + std::string(34, '_') + " 2 \r\n" +
                  std::string(36, '_') + " 3 \r\n\x1b");
    EXPECT_EQ(m.row(5), std::string(11, ' ') +
                            "PRINTER PARAMETERS FOR PRINTING CHECK OVERLAY LINES" +
                            std::string(18, ' '));
    EXPECT_EQ(m.text(7, 22, 28), "1 - SETUP CODES      27  48 ");
    EXPECT_EQ(m.text(9, 22, 41), "3 - NUMBER OF LINES IN CHECK HEIGHT     3");
    EXPECT_TRUE(m.showed("                     ENTER PRINTER SETUP CODE NUMBER 1  [QUIT]? "));
    // The layout's own codes are not touched.
    EXPECT_EQ(m.files.total_writes(), 0);
}

TEST(OverlayLines, SawtoothStartsAgainAtLineTwentyOne) {
    EditRig m;
    m.run("612322<Enter>4");
    const std::string& out = m.printer.output();
    EXPECT_NE(out.find("\r\n" + std::string(70, '_') + " 20 \r\n" + std::string(31, '_') +
                       " 21 \r\n" + std::string(33, '_') + " 22 \r\n"),
              std::string::npos);
}

TEST(OverlayLines, HeightZeroShowsTheMessageAndPrintsNothing) {
    EditRig m;
    m.record_screens();
    // The overlay's line count starts at 0, unlike a new layout's check height of 100, so printing
    // at once is refused with a beep.
    RunResult r = m.run("6124x");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_TRUE(m.showed("           YOU MUST SPECIFY THE NUMBER OF LINES THAT YOU WANT PRINTED"));
    EXPECT_TRUE(m.showed("           FOR THE OVERLAY.  USE ITEM 3 IN THIS MENU."));
    EXPECT_EQ(m.terminal.beeps(), 1);
    EXPECT_EQ(m.printer.output(), "");
    // Above 110 asked again.
    r = m.run("6123111");
    EXPECT_EQ(m.text(13, 12, 57), "ENTER THE NUMBER OF THESE LINES ON THE CHECK  (110 MAX)? ");
}

// A selection outside the menu is wiped from the prompt before it is asked
// again: no refused key stays in view.
TEST(OverlayLines, ARefusedSelectionIsWipedFromThePrompt) {
    for (const char* key : {"9", "x"}) {
        EditRig m;
        RunResult r = m.run(std::string("612") + key);
        SCOPED_TRACE(key);
        EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
        EXPECT_EQ(m.row(12),
                  std::string(21, ' ') + "SELECT TO CHANGE  [QUIT]? " + std::string(33, ' '));
    }
}

TEST(DataSheet, TwoCopiesEndWithTwoFormFeeds) {
    EditRig m;
    m.record_screens();
    RunResult r = m.run("6112<Enter>");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    const std::string& out = m.printer.output();
    EXPECT_EQ(count_of(out, "\f"), 2);
    EXPECT_EQ(out.substr(out.size() - 3), "\f\r\n");
    // The copies are alike, so one is exactly half the output. An odd length would be cut short
    // here and fail the next comparison.
    const std::string copy = out.substr(0, out.size() / 2);
    EXPECT_EQ(copy + copy, out);
    EXPECT_EQ(copy.substr(0, 4), "\r\n\r\n");
    EXPECT_NE(copy.find("\r\n" + std::string(30, ' ') + "PRINTER PARAMETERS\r\n" +
                        std::string(30, ' ') + std::string(18, '-') + "\r\n"),
              std::string::npos);
    EXPECT_NE(copy.find("\r\n" + std::string(16, ' ') + "ACCOUNT NUMBER ___          BANK NAME " +
                        std::string(15, '_') + "\r\n"),
              std::string::npos);
    EXPECT_NE(
        copy.find("\r\n           SETUP CODES" + std::string(27, ' ') + "___  ___  ___  ___  \r\n"),
        std::string::npos);
    EXPECT_NE(copy.find("\r\n   1     DATE, ENTER TAB+ VALUE TO THE PREPRINTED '19'" +
                        std::string(12, ' ') + "___   ___\r\n"),
              std::string::npos);
    EXPECT_NE(copy.find("\r\n  13     LOCATION OF COMMON TEXT FIELD #6"), std::string::npos);
    EXPECT_NE(copy.find("TEXT FIELD #6  " + std::string(40, '_') + "\r\n\r\n\r\n\r\n    +  "),
              std::string::npos);
    EXPECT_TRUE(m.showed("                          PRINT THE LAYOUT DATA SHEET"));
    // Asked again after printing.
    EXPECT_TRUE(m.shows("           ENTER THE NUMBER OF COPIES TO PRINT  [QUIT]? "));
    // Both copies go out in one printer job.
    EXPECT_EQ(m.printer.jobs(), 1);
}

}  // namespace
}  // namespace tw
