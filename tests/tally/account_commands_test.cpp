/*
 * Tests the accounting commands N, which names an account, and C, which changes the working date.
 * An EntryRig is fed a string of keys and records the screen at the key waits; the tests then look
 * at an early wait for the question asked, at the last one for the final screen, and at the rig's
 * Tally and files for the effect. Files a test replaces must be put in place before run.
 */
#include "tally/accounts/account_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "common/dates/day_number.h"
#include "entry_rig.h"

namespace tw {
namespace {

using test::EntryRig;
using test::EntryWait;
using test::row_of;

const std::string kBlank(80, ' ');

// The line of account n in an account file.
std::string account_line(const std::string& bytes, int n) {
    // Lines count from 1 and end in CRLF, so n - 1 line ends are skipped. Account n must exist: a
    // failed find would wrap round to the start of the text.
    std::size_t at = 0;
    for (int i = 1; i < n; ++i) at = bytes.find("\r\n", at) + 2;
    return bytes.substr(at, bytes.find("\r\n", at) - at);
}

TEST(NameAccount, AFifteenCharacterNameKeepsItsFirstEleven) {
    ProgramParameters p = test::default_parameters();
    p.slot(23) = 1;  // Enter always needed
    // With this setting the name does not end by itself at eleven characters, so L to O are still
    // taken as part of the answer and then cut off.
    EntryRig m(p);
    // Enter keeps the month; each command letter needs Enter as well.
    m.run("<Enter>N<Enter>12<Enter>ABCDEFGHIJKLMNO<Enter>U<Enter><F1>");
    const EntryWait& asked = m.first_showing("ENTER THE NAME FOR ACCOUNT NUMBER");
    EXPECT_EQ(asked.row(2), row_of({{10, "ENTER ACCOUNT NUMBER? 12"}}));
    EXPECT_EQ(asked.row(3), kBlank);
    EXPECT_EQ(asked.row(4), row_of({{10, "ENTER THE NAME FOR ACCOUNT NUMBER 12? "}}));
    EXPECT_EQ(m.t.accounts.at(12).name, "ABCDEFGHIJK");
    EXPECT_EQ(account_line(m.files.get("A09.88"), 12), "\"ABCDEFGHIJK\",400,354.5");
    // The cell on the account page has the new name.
    EXPECT_EQ(m.last().row(7).substr(40, 26), "12  ABCDEFGHIJK     400.00");
}

TEST(NameAccount, TheNameEndsByItselfAfterElevenCharacters) {
    EntryRig m;
    // Two digits complete the account number and eleven characters the name, so no Enter is typed.
    m.run("N03HOUSEHOLD 1");
    EXPECT_EQ(m.t.accounts.at(3).name, "HOUSEHOLD 1");
    EXPECT_TRUE(m.t.changed);
    EXPECT_TRUE(m.last().row(12).find("ENTER COMMAND") != std::string::npos);
}

TEST(NameAccount, AnEmptyNameClearsTheName) {
    EntryRig m;
    m.run("N1<Enter><Enter>");
    EXPECT_EQ(m.t.accounts.at(1).name, "");
}

TEST(NameAccount, AnAccountOutsideTheRangeEndsTheCommand) {
    // The three cases are a number above 75, zero, and no number at all. One digit still needs
    // Enter; two do not.
    for (const char* keys : {"N76", "N0<Enter>", "N<Enter>"}) {
        EntryRig m;
        m.run(keys);
        EXPECT_FALSE(m.ever_shown("ENTER THE NAME FOR ACCOUNT")) << keys;
        EXPECT_FALSE(m.t.changed) << keys;
        EXPECT_TRUE(m.last().row(12).find("ENTER COMMAND") != std::string::npos) << keys;
    }
}

TEST(NameAccount, AClosedMonthIsRefused) {
    EntryRig m;
    std::string accounts = test::september_1988_account_bytes();
    // The byte before the file's final CRLF marks the month as closed.
    accounts.replace(accounts.size() - 3, 1, "1");
    m.files.put("A09.88", accounts);
    m.run("N");
    EXPECT_TRUE(m.last().shows("THE ACCOUNTING PERIOD FOR September IS CLOSED"));
    EXPECT_FALSE(m.ever_shown("ENTER ACCOUNT"));
    EXPECT_EQ(m.t.accounts.at(1).name, "CASH");
    EXPECT_FALSE(m.t.changed);
}

TEST(ChangeDate, TheNewDateIsTheWorkingDateOnTheStatusLine) {
    EntryRig m;
    m.run("C10/1/88<Enter>");
    const EntryWait& asked = m.first_showing("ENTER NEW DATE");
    EXPECT_EQ(asked.row(2), row_of({{10, "ENTER NEW DATE  [ 9/16/88]? "}}));
    EXPECT_EQ(m.last().row(25).substr(59, 8), "10/ 1/88");
    EXPECT_EQ(m.t.working_date, *day_number(10, 1, 1988));
    EXPECT_EQ(m.t.today, *day_number(9, 16, 1988));
}

TEST(ChangeDate, EnterTakesTodayAndWrongAnswersAreAskedAgain) {
    EntryRig m;
    // The empty answer gives 9/16/88, the date in the brackets, and not the 10/1/88 set by the
    // first command.
    m.run("C10/1/88<Enter>C13/1<Enter>2/30<Enter><Enter>");
    EXPECT_TRUE(m.ever_shown("MONTH ERROR... REENTER DATE  [ 9/16/88]? "));
    EXPECT_TRUE(m.ever_shown("DAY ERROR... REENTER DATE  [ 9/16/88]? "));
    EXPECT_EQ(m.t.working_date, m.t.today);
    EXPECT_EQ(m.last().row(25).substr(59, 8), " 9/16/88");
}

TEST(ChangeDate, ManyWrongDatesRunningOverTheFrameRedrawIt) {
    EntryRig m;
    std::string keys = "C";
    // Eight refusals push the repeated question down into the frame, so its rows are checked for
    // leftovers afterwards.
    for (int i = 0; i < 8; ++i) keys += "13/1<Enter>";
    m.run(keys + "10/1/88<Enter>");
    const EntryWait& end = m.last();
    for (int row = 10; row <= 24; ++row)
        EXPECT_EQ(end.row(row).find("REENTER"), std::string::npos) << row;
    EXPECT_NE(end.row(12).find("ENTER COMMAND"), std::string::npos);
    EXPECT_EQ(m.t.working_date, *day_number(10, 1, 1988));
}

TEST(ChangeDate, ADateWithoutYearTakesTheYearOfTheLastDate) {
    EntryRig m;
    // The missing year becomes 1988 although the command before had set the working date to 1990.
    m.run("C3/4/90<Enter>C5/6<Enter>");
    EXPECT_EQ(m.t.working_date, *day_number(5, 6, 1988));
}

}  // namespace
}  // namespace tw
