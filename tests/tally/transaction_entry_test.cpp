/*
 * Drives transaction entry with scripted keys and checks what is stored and what each screen
 * showed. Most tests build an EntryRig from program parameters, put any extra files in place, then
 * call run with a key string that starts with I, the command that begins entry. The rig keeps one
 * record in waits for each time a key was asked for, so a test can look back at any screen as well
 * as at the tables in m.t. Its month begins with five transactions, which is why a new one is
 * number 6. The last tests leave the rig out and call the entry code on a bare machine.
 */
#include "tally/entry/transaction_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "common/files/search_code_list.h"
#include "entry_rig.h"
#include "tally/checks/check_step.h"
#include "tally/entry/free_form_parser.h"

namespace tw {
namespace {

using test::EntryRig;
using test::row_of;

// The heading carries 6 because the rig's month already holds five transactions; a change to that
// fixture changes this text and the counts of 5 and 6 below.
const std::string kEntering = "ENTERING TRANSACTION # 6 ";
// A full row of 80 columns, for rows that must have been cleared. Rows are compared at full width,
// so leftover text anywhere in the row fails the test.
const std::string kBlank(80, ' ');

// SRHCODES with codes 1 to n named "CODE 1" to "CODE n".
std::string search_codes_file(int n) {
    SearchCodeList list(300);
    for (int k = 1; k <= n; ++k) {
        list.append({search_code_text(static_cast<std::int16_t>(k)), "CODE " + std::to_string(k)});
    }
    return search_code_file_bytes(list);
}

// A row of the search-code window shown during entry: code text at column
// 20, name at column 30.
std::string code_row(int k) {
    // Columns count from 1 and row_of fills the rest of the row with blanks, so a row is compared
    // as a whole and not just at these two columns.
    return row_of(
        {{20, search_code_text(static_cast<std::int16_t>(k))}, {30, "CODE " + std::to_string(k)}});
}

// Checks the nine window rows, 17 to 25, against consecutive codes beginning with first. The file
// must hold at least first + 8 codes: with 12 codes the highest usable first is 4, which shows 4
// to 12.
void expect_code_window(const test::EntryWait& w, int first, const std::string& where) {
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(w.row(17 + i), code_row(first + i)) << where << ", row " << 17 + i;
    }
}

TEST(FreeFormEntry, LinesGiveTheirFields) {
    struct Case {
        const char* line;
        char delimiter;
        double amount;
        int first, second;
        const char* comment;
        int code;
    };
    // The lines show where one field ends without a blank. An amount stops after two decimals, so
    // "12.345 61" gives 12.34, then account 5, then 61. An account stops after two digits, so
    // "1261RENT" gives 12, 61 and the comment RENT. A character that is not a digit also ends it:
    // "6X" gives account 6 and the comment X.
    const Case cases[] = {
        {"12.34 5 61 FOOD", '|', 12.34, 5, 61, "FOOD", 0},
        {"12.345 61 FOOD", '|', 12.34, 5, 61, "FOOD", 0},
        {"12.345 61 GROCERIES|4", '|', 12.34, 5, 61, "GROCERIES", 4},
        {"100 5 61", '|', 100, 5, 61, "", 0},
        {"7.5 1261RENT|12", '|', 7.5, 12, 61, "RENT", 12},
        {"25 5 6X", '|', 25, 5, 6, "X", 0},
        // Nothing tests that the accounts differ or have names.
        {"10 5 5 SAME", '|', 10, 5, 5, "SAME", 0},
        {"   3.1 2 61 LEADING BLANKS", '|', 3.1, 2, 61, "LEADING BLANKS", 0},
        // Two delimiters: the code is the leading number after the first.
        {"10 5 61 RENT|3|9", '|', 10, 5, 61, "RENT", 3},
        // Another delimiter: the bar is then part of the comment.
        {"10 5 61 A|B#7", '#', 10, 5, 61, "A|B", 7},
        // A code that does not fit 16 bits becomes 0.
        {"10 5 61 X|40000", '|', 10, 5, 61, "X", 0},
        {"10 5 61 X|-32768", '|', 10, 5, 61, "X", -32768},
    };
    for (const Case& c : cases) {
        const std::string where = c.line;
        // A new rig for each line, so each case starts again from five transactions and stores its
        // own as number 6.
        EntryRig m(test::free_form_parameters(c.delimiter));
        m.run(std::string("I") + c.line + "<Enter>Y");
        // An ASSERT, because the checks below read entry 6 and must not run if it was not stored.
        // Its failure also ends the loop, so later cases are then not tried.
        ASSERT_EQ(m.t.transactions.count(), 6) << where;
        const Transaction& tr = m.t.transactions.at(6);
        EXPECT_DOUBLE_EQ(tr.amount, c.amount) << where;
        EXPECT_EQ(tr.first_account, c.first) << where;
        EXPECT_EQ(tr.second_account, c.second) << where;
        EXPECT_EQ(tr.comment, c.comment) << where;
        EXPECT_EQ(tr.search_code, c.code) << where;
        EXPECT_EQ(tr.date, 4277) << where;  // the working date, 16 September 1988
        // No line here has a first account above 60, which takes_check_step requires, and the
        // number stays 0.
        EXPECT_EQ(tr.number, 0) << where;
        EXPECT_EQ(tr.cleared, ' ') << where;
        EXPECT_TRUE(m.t.changed) << where;
        // The next entry is offered at once.
        EXPECT_EQ(m.last().row(1), row_of({{10, "ENTERING TRANSACTION # 7 "}})) << where;
    }
}

TEST(FreeFormEntry, RefusedLinesShowWhyAndAskAgain) {
    struct Case {
        const char* line;
        const char* message;
    };
    // The amount limit is exclusive: 10000000 itself is refused, with or without grouping commas.
    // 1e999, which is beyond the range of a double, gets the same message as a merely large
    // amount. "250" is a good amount with nothing after it, so the complaint is about the first
    // account.
    const Case cases[] = {
        {"250", "FIRST ACCOUNT NUMBER IS IN ERROR   REENTER"},
        {"0 5 61", "AMOUNT MUST BE A POSITIVE VALUE   REENTER"},
        {"5 5 80", "SECOND ACCOUNT NUMBER IS IN ERROR   REENTER"},
        {"5 0 61", "FIRST ACCOUNT NUMBER IS IN ERROR   REENTER"},
        {"-5 5 61", "AMOUNT MUST BE A POSITIVE VALUE   REENTER"},
        {"1e999 5 61", "AMOUNT MUST BE LESS THAN 10,000,000.00   REENTER"},
        {"1e306 5 61", "AMOUNT MUST BE LESS THAN 10,000,000.00   REENTER"},
        {"1e10 5 61", "AMOUNT MUST BE LESS THAN 10,000,000.00   REENTER"},
        {"10000000 5 61", "AMOUNT MUST BE LESS THAN 10,000,000.00   REENTER"},
        {"10,000,000 5 61", "AMOUNT MUST BE LESS THAN 10,000,000.00   REENTER"},
        {"12345678901234567890 5 61", "AMOUNT MUST BE LESS THAN 10,000,000.00   REENTER"},
        // A comma is read only between groups of three digits.
        {"1,23.45 5 61", "ENTER THE AMOUNT AS 1234.56 OR 1,234.56   REENTER"},
        {"12,3456 5 61", "ENTER THE AMOUNT AS 1234.56 OR 1,234.56   REENTER"},
    };
    for (const Case& c : cases) {
        const std::string where = c.line;
        EntryRig m(test::free_form_parameters());
        // The second line is a good one, so each case shows both the refusal and that entry
        // carries on afterwards to a stored transaction.
        m.run(std::string("I") + c.line + "<Enter>5 5 61<Enter>Y");
        // The message replaces the heading in row 1 only until the next line is read, so the test
        // needs the first wait that shows it, not the last.
        const test::EntryWait& refused = m.first_showing(c.message);
        EXPECT_EQ(refused.row(1), row_of({{10, c.message}})) << where;
        // The prompt is empty again: the refused text is not left there for editing.
        EXPECT_EQ(refused.row(6), row_of({{3, "[QUIT]? "}})) << where;
        EXPECT_EQ(refused.row(12),
                  row_of({{3, "ENTER * AND RETURN TO SWITCH TO PROMPTED INPUT MODE"}}))
            << where;
        // The next line is read with the entry line written again, and
        // stored.
        const test::EntryWait& confirm = m.first_showing("IS THE TRANSACTION OKAY");
        EXPECT_EQ(confirm.row(1), row_of({{10, kEntering}})) << where;
        ASSERT_EQ(m.t.transactions.count(), 6) << where;
        EXPECT_EQ(m.t.transactions.at(6).second_account, 61) << where;
    }
}

TEST(FreeFormEntry, FormWindowAndConfirmation) {
    EntryRig m(test::free_form_parameters());
    m.files.put("SRHCODES", search_codes_file(12));
    // There is no Y, so the keys run out at the confirmation and m.last() is that screen.
    m.run("I12.345 61 GROCERIES|4<Enter>");
    // The wait before the last is the one at which Enter was read, so the form still stands with
    // the whole line typed.
    const test::EntryWait& form = m.waits[m.waits.size() - 2];
    EXPECT_EQ(form.row(1), row_of({{10, kEntering}}));
    EXPECT_EQ(form.row(3), row_of({{14, "$      ASSET"}}));
    EXPECT_EQ(form.row(4), row_of({{11, "AMOUNT   IN OUT     COMMENT     | SEARCH CODE"}}));
    EXPECT_EQ(form.row(6), row_of({{3, "[QUIT]? 12.345 61 GROCERIES|4"}}));
    EXPECT_EQ(form.row(8), row_of({{21, "BANK"}}));
    EXPECT_EQ(form.row(9), row_of({{20, "OUT IN"}}));
    EXPECT_EQ(form.row(12), row_of({{3, "ENTER * AND RETURN TO SWITCH TO PROMPTED INPUT MODE"}}));
    EXPECT_EQ(form.row(15), row_of({{15, "Scroll Search Codes with FUNCTION KEYS 9 & 10"}}));
    expect_code_window(form, 1, "form");
    // Keys 9 and 10 scroll the window and are on only while the line is typed; 7 and 8 are off
    // then. At the confirmation below the two pairs change places.
    EXPECT_TRUE(form.enabled_key(9));
    EXPECT_TRUE(form.enabled_key(10));
    EXPECT_FALSE(form.enabled_key(7));
    EXPECT_FALSE(form.enabled_key(8));

    const test::EntryWait& confirm = m.last();
    // The line "12.345 61" is shown already split, as $12.34 and account 5. Account 5 has no name
    // to show, while 61 in the next row does.
    EXPECT_EQ(confirm.row(8),
              row_of({{4, "         $12.34"}, {21, "ENTER INTO       5   "}, {56, " 9/16/88"}}));
    EXPECT_EQ(confirm.row(9), row_of({{21, "ENTER INTO      61   CHECKING"}}));
    // The name comes from the SRHCODES file put in place above; the code typed after the bar was
    // just 4.
    EXPECT_EQ(confirm.row(10), row_of({{21, "SEARCH CODE      4   CODE 4"}}));
    EXPECT_EQ(confirm.row(11), row_of({{21, "GROCERIES"}}));
    EXPECT_EQ(confirm.row(12), kBlank);  // the hint is cleared once the line is read
    EXPECT_EQ(confirm.row(13), row_of({{10, "IS THE TRANSACTION OKAY  [Y]? "}}));
    // The scroll hint and the code window go with the form, so everything from row 15 down must be
    // blank.
    for (int r = 15; r <= 25; ++r) EXPECT_EQ(confirm.row(r), kBlank) << "row " << r;
    EXPECT_FALSE(confirm.enabled_key(9));
    EXPECT_FALSE(confirm.enabled_key(10));
    EXPECT_TRUE(confirm.enabled_key(7));
    EXPECT_TRUE(confirm.enabled_key(8));
}

// A code that is too large does not refuse the line, as a bad amount does. The code becomes 0, the
// message stands in row 7, and the confirmation is asked on the same screen. Prompted entry
// instead asks for the code again.
TEST(FreeFormEntry, SearchCodeOverflowIsReportedAndEntryGoesOn) {
    EntryRig m(test::free_form_parameters());
    m.run("I10 5 61 X|40000<Enter>");
    const test::EntryWait& confirm = m.last();
    EXPECT_EQ(confirm.row(7), row_of({{10, "SEARCH CODE MUST BE LESS THAN 32768"}}));
    EXPECT_EQ(confirm.row(10), row_of({{21, "SEARCH CODE      0   "}}));
    EXPECT_EQ(confirm.row(13), row_of({{10, "IS THE TRANSACTION OKAY  [Y]? "}}));
}

TEST(FreeFormEntry, WindowScrollsAndPagesWhileTheLineIsTyped) {
    EntryRig m(test::free_form_parameters());
    m.files.put("SRHCODES", search_codes_file(12));
    // F9 at the top does nothing; F10 moves one entry; Alt-X shows the last
    // page, Alt-A the page before, Alt-S the next, Alt-Z the first. The
    // answer typed around the keys is kept.
    m.run("I5 5<F9><F10> 61<Alt-X><Alt-A><Alt-S><Alt-Z><Enter>");
    // Each key is read after a wait that shows what the key before did; the
    // last wait is the confirmation.
    const std::size_t n = m.waits.size();
    const test::EntryWait& confirm = m.last();
    EXPECT_TRUE(confirm.shows("IS THE TRANSACTION OKAY"));
    // Counting back from the confirmation at n - 1: the wait at n - 2 read Enter and so shows the
    // effect of Alt-Z, n - 3 read Alt-Z and shows that of Alt-S, and so on.
    const test::EntryWait& at_alt_z = m.waits[n - 2];
    const test::EntryWait& at_alt_s = m.waits[n - 3];
    const test::EntryWait& at_alt_a = m.waits[n - 4];
    const test::EntryWait& at_alt_x = m.waits[n - 5];
    // The jump from n - 5 to n - 9 is the three keys blank, 6 and 1 typed between F10 and Alt-X.
    // Any change to the key string above moves these offsets.
    const test::EntryWait& at_f10 = m.waits[n - 9];
    const test::EntryWait& at_f9 = m.waits[n - 10];
    expect_code_window(at_f9, 1, "after F9");
    expect_code_window(at_f10, 2, "after F10");
    // With 12 codes and nine rows the last page starts at 12 - 9 + 1 = 4. Paging stops at both
    // ends: Alt-A from 4 gives 1, and Alt-S from 1 gives 4, not 10.
    expect_code_window(at_alt_x, 4, "after Alt-X");
    expect_code_window(at_alt_a, 1, "after Alt-A");
    expect_code_window(at_alt_s, 4, "after Alt-S");
    expect_code_window(at_alt_z, 1, "after Alt-Z");
    EXPECT_EQ(at_alt_z.row(6), row_of({{3, "[QUIT]? 5 5 61"}}));
    ASSERT_EQ(m.t.transactions.count(), 5);  // not confirmed yet
    // The parsed line waits in entry.slot until the confirmation is answered, so its accounts can
    // be read there while the table still holds five.
    EXPECT_EQ(m.t.entry.slot.first_account, 5);
    EXPECT_EQ(m.t.entry.slot.second_account, 61);
}

TEST(FreeFormEntry, EmptyLineEndsTheCommand) {
    EntryRig m(test::free_form_parameters());
    m.files.put("SRHCODES", search_codes_file(3));
    // Enter alone takes the [QUIT] offered in the prompt.
    m.run("I<Enter>");
    EXPECT_EQ(m.t.transactions.count(), 5);
    EXPECT_FALSE(m.t.changed);
    // One prompt read the I, and the second shows that control came back to the command line.
    EXPECT_EQ(m.command_prompts(), 2);
    // Codes are on file here, so this also checks that the list window is not left active after
    // the command ends.
    EXPECT_EQ(m.t.console.list_window_state, 0);
}

TEST(FreeFormEntry, NoAtTheConfirmationOffersTheSameNumberAgain) {
    EntryRig m(test::free_form_parameters());
    m.run("I5 5 61<Enter>N");
    EXPECT_EQ(m.t.transactions.count(), 5);
    EXPECT_EQ(m.last().row(1), row_of({{10, kEntering}}));
    EXPECT_EQ(m.last().row(6), row_of({{3, "[QUIT]? "}}));
    // The balance stays as it was before entry; a stored deposit of 5 would have raised it to
    // 3195.03.
    EXPECT_DOUBLE_EQ(m.t.accounts.at(61).current, 3190.03);
}

// In slot 20, bit 16 selects the free form and bit 32 hides the switching hint. A single * flips
// 16 and clears 32, so the new form shows its hint; *** flips 32 and leaves 16 alone. Other text
// with stars, such as ** or *5, changes nothing and the same form is asked again. Bit 8192 is set
// throughout to show that unrelated bits survive.
TEST(TransactionEntry, ModeSwitch) {
    struct Case {
        int bits;  // slot 20 before
        const char* typed;
        int bits_after;
        bool changed;
        const char* next_form;  // a text of the form shown next
    };
    const char* kFreeFormHint = "ENTER * AND RETURN TO SWITCH TO PROMPTED INPUT MODE";
    const char* kPromptedHint = "ENTER * & RETURN TO SWITCH TO FREE FORM INPUT MODE";
    const Case cases[] = {
        {8192, "*", 8192 | 16, true, kFreeFormHint},
        {8192 | 16, "*", 8192, true, kPromptedHint},
        {8192 | 16 | 32, "*", 8192, true, kPromptedHint},
        {8192 | 32, "*", 8192 | 16, true, kFreeFormHint},
        {8192 | 16, "***", 8192 | 16 | 32, true, "[QUIT]? "},
        {8192, "***", 8192 | 32, true, "ENTER AMOUNT  [QUIT]? "},
        {8192 | 32, "***", 8192, true, kPromptedHint},
        {8192 | 16, "*5", 8192 | 16, false, kFreeFormHint},
        {8192, "**", 8192, false, kPromptedHint},
    };
    for (const Case& c : cases) {
        const std::string where = std::to_string(c.bits) + " " + c.typed;
        ProgramParameters p = test::default_parameters();
        p.slot(20) = static_cast<std::int16_t>(c.bits);
        EntryRig m(p);
        m.run(std::string("I") + c.typed + "<Enter>");
        EXPECT_EQ(m.t.params.slot(20), c.bits_after) << where;
        EXPECT_EQ(m.t.changed, c.changed) << where;
        EXPECT_TRUE(m.last().shows(c.next_form)) << where;
        EXPECT_EQ(m.last().row(1), row_of({{10, kEntering}})) << where;
        // The hint is expected exactly when bit 32 is clear. This check is needed for the ***
        // cases, whose next_form text would also be found on a form with the hint.
        const bool hint = (c.bits_after & 32) == 0;
        EXPECT_EQ(m.last().shows(kFreeFormHint) || m.last().shows(kPromptedHint), hint) << where;
    }
}

TEST(PromptedEntry, EndToEnd) {
    EntryRig m;
    m.files.put("SRHCODES", search_codes_file(12));
    // A refused answer costs one key for the message and then the same question is asked again. So
    // 61 is refused in the first set, and 5 in the second, without losing what was accepted
    // before. A one-digit account needs Enter to end it.
    m.run(
        "I12.5<Enter>"
        "61"               // question 1 wants an asset account: refused
        "<Enter>"          // after the message
        "<Enter><Enter>"   // both questions skipped
        "x"                // after "YOU MUST ENTER ..."
        "12"               // GROCERIES: two digits end the answer
        "5<Enter><Enter>"  // question 1 of the second set wants a bank account
        "61"               // CHECKING
        "LUNCH<Enter>"
        "40000<Enter>"  // too large for a search code: asked again
        "3<Enter>Y");
    ASSERT_EQ(m.t.transactions.count(), 6);
    const Transaction& tr = m.t.transactions.at(6);
    EXPECT_DOUBLE_EQ(tr.amount, 12.5);
    EXPECT_EQ(tr.first_account, 12);
    EXPECT_EQ(tr.second_account, 61);
    EXPECT_EQ(tr.comment, "LUNCH");
    EXPECT_EQ(tr.search_code, 3);
    EXPECT_EQ(tr.date, 4277);
    EXPECT_EQ(tr.number, 0);
    EXPECT_EQ(tr.cleared, ' ');
    // A deposit: both accounts and both totals rise.
    EXPECT_DOUBLE_EQ(m.t.accounts.at(12).current, 367);
    // 3190.03 + 12.50 = 3202.53.
    EXPECT_DOUBLE_EQ(m.t.accounts.at(61).current, 3202.53);
    EXPECT_TRUE(m.t.changed);

    const test::EntryWait& first_form = m.first_showing("ENTER AMOUNT  [QUIT]");
    EXPECT_EQ(first_form.row(1), row_of({{10, kEntering}}));
    EXPECT_EQ(first_form.row(8),
              row_of({{10, "ENTER * & RETURN TO SWITCH TO FREE FORM INPUT MODE"}}));
    EXPECT_EQ(first_form.row(10), row_of({{10, "or ENTER AMOUNT  [QUIT]? "}}));

    const test::EntryWait& questions =
        m.first_showing("ENTER AN ACCOUNT NUMBER FOR EACH OF THE FOLLOWING 2 SETS OF PROMPTS:");
    // Once the amount is accepted it joins the heading in row 1, and the hint about switching
    // modes is gone from row 8.
    EXPECT_EQ(questions.row(1), row_of({{10, kEntering}, {40, "         $12.50"}}));
    EXPECT_EQ(questions.row(8), kBlank);
    EXPECT_EQ(
        questions.row(10),
        row_of({{6, "ENTER AN ACCOUNT NUMBER FOR EACH OF THE FOLLOWING 2 SETS OF PROMPTS:"}}));
    EXPECT_EQ(questions.row(12), row_of({{6, "PRESS RETURN TO SKIP THE FIRST OPTION IN A SET"}}));
    EXPECT_EQ(
        questions.row(15),
        row_of({{10, "ENTER ASSET ACCOUNT NUMBER (1-60)  TO DEPOSIT  MONEY INTO"}, {67, "? "}}));
    EXPECT_EQ(questions.row(16),
              row_of({{6, "or  ENTER BANK  ACCOUNT NUMBER (61-75) TO WITHDRAW MONEY FROM"}}));
    EXPECT_EQ(questions.row(18),
              row_of({{10, "ENTER BANK  ACCOUNT NUMBER (61-75) TO DEPOSIT  MONEY INTO"}}));
    EXPECT_EQ(questions.row(19),
              row_of({{6, "or  ENTER ASSET ACCOUNT NUMBER (1-60)  TO WITHDRAW MONEY FROM"}}));

    const test::EntryWait& asset_refused =
        m.first_showing("ASSET ACCOUNT NUMBER MUST BE BETWEEN 1 AND 60.");
    EXPECT_EQ(asset_refused.row(21),
              row_of({{10, "ASSET ACCOUNT NUMBER MUST BE BETWEEN 1 AND 60.  PRESS RETURN? "}}));
    // The beeps are compared with those of an earlier wait, since it is the rise between the two
    // that shows the refusal sounded.
    EXPECT_GT(asset_refused.beeps, questions.beeps);

    const test::EntryWait& must = m.first_showing("YOU MUST ENTER AN ACCOUNT NUMBER");
    EXPECT_EQ(
        must.row(21),
        row_of({{10, "YOU MUST ENTER AN ACCOUNT NUMBER. PRESS RETURN TO REENTER (Q=QUIT)? "}}));

    const test::EntryWait& bank_refused =
        m.first_showing("BANK ACCOUNT NUMBER MUST BE BETWEEN 61 AND 75.");
    EXPECT_EQ(bank_refused.row(21),
              row_of({{10, "BANK ACCOUNT NUMBER MUST BE BETWEEN 61 AND 75.  PRESS RETURN? "}}));
    // The 12 accepted for the first set stays on screen while the second set is asked. Column 67
    // is index 66, and "? 12" with ten blanks fills the row to column 80.
    EXPECT_EQ(bank_refused.row(15).substr(66), "? 12" + std::string(10, ' '));

    const test::EntryWait& comment = m.first_showing("ENTER A COMMENT");
    EXPECT_EQ(comment.row(2), row_of({{10, "ENTER INTO      12  GROCERIES"}}));
    EXPECT_EQ(comment.row(3), row_of({{10, "ENTER INTO      61  CHECKING"}}));
    // Both sets of questions are wiped before the comment is asked for.
    for (int r = 10; r <= 19; ++r) EXPECT_EQ(comment.row(r), kBlank) << "row " << r;

    // The first such wait comes before 40000 is typed, so the answer in row 6 is still empty.
    const test::EntryWait& code = m.first_showing("ENTER A SEARCH CODE");
    EXPECT_EQ(code.row(5), row_of({{10, "ENTER A COMMENT? LUNCH"}}));
    EXPECT_EQ(code.row(6), row_of({{10, "ENTER A SEARCH CODE? "}}));
    EXPECT_EQ(code.row(15), row_of({{15, "Scroll Search Codes with FUNCTION KEYS 9 & 10"}}));
    expect_code_window(code, 1, "search code question");
    EXPECT_TRUE(code.enabled_key(10));
    EXPECT_FALSE(code.enabled_key(7));
    // 40000 is over the 16-bit limit of 32767. The whole run is searched because the message is
    // not tied to one of the waits picked out above.
    EXPECT_TRUE(m.ever_shown("VALUE MUST BE LESS THAN 32768 - REENTER"));

    const test::EntryWait& confirm = m.first_showing("IS THE TRANSACTION OKAY");
    EXPECT_EQ(confirm.row(9), row_of({{21, "ENTER INTO      61   CHECKING"}}));
    EXPECT_EQ(confirm.row(10), row_of({{21, "SEARCH CODE      3   CODE 3"}}));
    EXPECT_EQ(confirm.row(11), row_of({{21, "LUNCH"}}));
}

// In the prompted form an amount that is not positive after rounding, or is no number at all, ends
// the command, where the free form refuses it and asks again. Q at the "must enter" message also
// ends it, in either case. In the last line account 5 was already accepted for the first set, and
// it is dropped with the rest.
TEST(PromptedEntry, WaysOutOfTheForm) {
    const char* cases[] = {
        "0.004<Enter>",  // rounds to 0
        "<Enter>",
        "-5<Enter>",
        "ABC<Enter>",
        "12<Enter><Enter><Enter>Q",  // at "YOU MUST ENTER ..."
        "12<Enter>5<Enter><Enter><Enter>q",
    };
    for (const char* keys : cases) {
        EntryRig m;
        m.run(std::string("I") + keys);
        EXPECT_EQ(m.t.transactions.count(), 5) << keys;
        EXPECT_FALSE(m.t.changed) << keys;
        EXPECT_EQ(m.command_prompts(), 2) << keys;
        EXPECT_TRUE(m.last().row(12).find("ENTER COMMAND") != std::string::npos) << keys;
    }
}

TEST(TransactionEntry, TheLastFreePlaceIsUsedThenTheMaximumMessage) {
    ProgramParameters p = test::free_form_parameters();
    p.slot(28) = 6;  // room for one more than the fixture's five
    EntryRig m(p);
    m.run("I5 5 61<Enter>Y");
    ASSERT_EQ(m.t.transactions.count(), 6);
    // After the Y there is no place for a seventh transaction, so the message comes in place of
    // the next form, with the heading row cleared.
    const test::EntryWait& full = m.last();
    EXPECT_EQ(full.row(1), kBlank);
    EXPECT_EQ(full.row(10),
              row_of({{10, "YOU HAVE THE MAXIMUM NUMBER OF TRANSACTIONS PERMITTED FOR A MONTH"}}));
    EXPECT_EQ(full.row(11), row_of({{10, "INCREASE THE NUMBER ALLOWED WITH TLY_INIT.EXE"}}));
    EXPECT_EQ(full.row(12), kBlank);
    EXPECT_EQ(full.row(13), row_of({{10, "PRESS ANY KEY TO CONTINUE ? "}}));

    // A key ends the command; I again goes straight to the message.
    EntryRig again(p);
    again.run("I5 5 61<Enter>Y I");
    EXPECT_EQ(again.command_prompts(), 2);
    EXPECT_TRUE(again.last().shows("YOU HAVE THE MAXIMUM NUMBER OF TRANSACTIONS"));
    EXPECT_FALSE(again.last().shows("ENTERING TRANSACTION #"));
    EXPECT_EQ(again.t.transactions.count(), 6);
}

TEST(TransactionEntry, AClosedMonthRefusesEntry) {
    EntryRig m(test::free_form_parameters());
    std::string accounts = test::september_1988_account_bytes();
    // Swaps one byte, the third from the end, for a 1, so the length is unchanged. That alone
    // makes the month count as closed. The altered file must be in place before run.
    accounts.replace(accounts.size() - 3, 1, "1");
    m.files.put("A09.88", accounts);
    m.run("I");
    EXPECT_TRUE(m.last().shows("THE ACCOUNTING PERIOD FOR September IS CLOSED"));
    EXPECT_FALSE(m.ever_shown("ENTERING TRANSACTION #"));
    EXPECT_EQ(m.t.transactions.count(), 5);
}

// In the month view N offers the same entry again, but when insert_transactions is called for the
// standard editor N returns to the caller. Transactions confirmed before the N are kept, as in the
// last case.
TEST(TransactionEntry, InTheStandardEditorNoEndsTheCommand) {
    struct Case {
        const char* keys;
        int stored;
        bool ended;  // the command returned before the keys ran out
    };
    const Case cases[] = {
        {"5 5 61<Enter>N", 0, true},
        {"5 5 61<Enter>Y", 1, false},  // the next entry is offered
        {"5 5 61<Enter>Y2 5 61<Enter>N", 1, true},
    };
    for (const Case& c : cases) {
        test::HeadlessMachine hm;
        // This Tally has no month loaded, so the stored counts start from 0 and not from the rig's
        // five.
        Tally t(hm.machine);
        t.params = test::free_form_parameters();
        hm.terminal.type(c.keys);
        // Stays true only if the call returns by itself. When the code asks for a key after the
        // last one typed, KeysExhausted is thrown, which here means that another entry was being
        // offered.
        bool ended = true;
        try {
            insert_transactions(t, EntryPlace::StandardEditor);
        } catch (const KeysExhausted&) {
            ended = false;
        }
        EXPECT_EQ(ended, c.ended) << c.keys;
        EXPECT_EQ(t.transactions.count(), c.stored) << c.keys;
        // The place must be back at Month on both ways out, including when the exception unwinds
        // through the call.
        EXPECT_EQ(t.entry.place, EntryPlace::Month) << c.keys;
    }
}

TEST(CheckStep, TakenForCheckingAccountsOnly) {
    struct Case {
        int first_account;
        int slot_value;  // the last check number of that account's slot
        bool taken;
    };
    // Two conditions must hold: the first account is above 60, and its slot holds a number above
    // 0. Account 61 uses slot 1 and 75 uses slot 15.
    const Case cases[] = {
        {61, 1049, true}, {75, 1, true}, {61, 0, false}, {62, -3, false}, {60, 1049, false},
    };
    for (const Case& c : cases) {
        test::HeadlessMachine hm;
        Tally t(hm.machine);
        // Account 60 would give slot 0, which belongs to no checking account. Its value goes into
        // slot 1 instead, so the case shows that a positive number there does not help an account
        // below 61.
        if (c.first_account > 60)
            t.params.slot(c.first_account - 60) = static_cast<std::int16_t>(c.slot_value);
        else
            t.params.slot(1) = static_cast<std::int16_t>(c.slot_value);
        Transaction tr;
        tr.first_account = c.first_account;
        tr.second_account = 5;
        EXPECT_EQ(takes_check_step(t, tr), c.taken) << c.first_account << " " << c.slot_value;
    }
}

}  // namespace
}  // namespace tw
