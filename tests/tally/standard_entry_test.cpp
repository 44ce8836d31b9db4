/*
 * Exercises the B command, which offers the entries of a standard list one after another for entry
 * into the current month. A test typically puts a list into the rig's files, types a key string
 * through run, and then examines the recorded key waits, the transaction and account tables and
 * the list file. Where a payee change is needed, an at_wait hook alters the entry state in the
 * middle of the command. The month starts with five transactions, so the first one stored is
 * number 6. Two command prompts in a run mean that the command was started and came back.
 */
#include "tally/entry/standard_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "common/files/standard_transactions.h"
#include "entry_rig.h"

namespace tw {
namespace {

using test::EntryRig;
using test::row_of;

// The date 4200 and the cleared mark 'x' differ from what B stores (4277 and a blank), so a
// comparison after entry shows whether they were replaced. While the transaction sits in a list,
// its number field holds a payee number.
Transaction entry(double amount, int first, int second, const char* comment, int code, int payee) {
    Transaction t;
    t.amount = amount;
    t.first_account = first;
    t.second_account = second;
    t.date = 4200;
    t.comment = comment;
    t.search_code = static_cast<std::int16_t>(code);
    t.number = static_cast<std::int16_t>(payee);
    t.cleared = 'x';
    return t;
}

// A list of five standard checks, with payee numbers 2, 0, 1, 0, 3.
TransactionTable five_entries() {
    // Several tests copy this table, change a payee number and compare the whole of it with the
    // file, and others expect the amounts and comments of the first two entries by value. A change
    // to an entry here therefore has to be carried through to them.
    TransactionTable list(320);
    list.append(entry(45.5, 61, 12, "GROCERIES", 3, 2));
    list.append(entry(82.13, 61, 13, "ELECTRIC", 5, 0));
    list.append(entry(600, 61, 14, "RENT", 0, 1));
    list.append(entry(20, 1, 61, "CASH BACK", 0, 0));
    list.append(entry(10, 61, 10, "DOCTOR", 7, 3));
    return list;
}

// Parses the file as it stands after the run, so that a rewritten list can be compared entry by
// entry instead of byte by byte.
TransactionTable read_list(EntryRig& m, const std::string& name) {
    return read_standard_list(m.files.get(name), name, 320).table;
}

// A number that names no list brings the selection up again, while Enter, 0 or a letter ends the
// command. "B49<Enter>" shows it three times: on entering B, after the 4 and after the 9; Enter
// then quits.
TEST(StandardEntry, TheSelection) {
    struct Case {
        const char* keys;
        int selections_shown;
    };
    const Case cases[] = {
        {"B<Enter>", 1},  {"B0", 1},         {"BX", 1},  // not a number: 0
        {"B7<Enter>", 2}, {"B49<Enter>", 3},
    };
    for (const Case& c : cases) {
        EntryRig m;
        m.run(c.keys);
        int shown = 0;
        for (const test::EntryWait& w : m.waits) {
            if (w.shows("1 - CHECKS,")) {
                ++shown;
                EXPECT_EQ(w.row(2),
                          row_of({{10, "1 - CHECKS,    2 - BUDGET,    3 - OTHER TRANSACTIONS"}}))
                    << c.keys;
                EXPECT_EQ(w.row(4), row_of({{27, "ENTER SELECTION  [QUIT]? "}})) << c.keys;
            }
        }
        EXPECT_EQ(shown, c.selections_shown) << c.keys;
        // One prompt before B and one after it, however the selection was left.
        EXPECT_EQ(m.command_prompts(), 2) << c.keys;
    }
}

// Both spellings of a zero count are tried, since a list may hold its count with or without blanks
// around it. The command comes straight back without a pause, so no key is typed after "B1".
TEST(StandardEntry, AnEmptyListReturnsAtOnce) {
    for (const char* bytes : {"0\r\n", " 0 \r\n"}) {
        EntryRig m;
        m.files.put("TRANSCKS", bytes);
        // The lambda runs the command and then returns a copy of the accounts, so the balance
        // checked below is the one that B left behind.
        const AccountTable before = [&] {
            m.run("B1");
            return m.t.accounts;
        }();
        EXPECT_EQ(m.command_prompts(), 2) << bytes;
        EXPECT_EQ(m.t.transactions.count(), 5) << bytes;
        EXPECT_FALSE(m.t.changed) << bytes;
        EXPECT_EQ(m.files.get("TRANSCKS"), bytes);
        EXPECT_FALSE(m.files.has("TEMP.$$$"));
        EXPECT_FALSE(m.ever_shown("ENTERING TRANSACTION #"));
        EXPECT_DOUBLE_EQ(before.at(61).current, 3190.03);
    }
}

TEST(StandardEntry, AMissingListIsReportedAndNothingHappens) {
    EntryRig m;
    // The blank after "B2" answers the pause under the message. Unlike the list editor, B does not
    // create the missing file.
    m.run("B2 ");
    const test::EntryWait& missing = m.first_showing("FILE 'TRANSDIS' IS MISSING");
    EXPECT_EQ(missing.row(25).substr(39, 25), "PRESS ANY KEY TO CONTINUE");
    EXPECT_EQ(m.command_prompts(), 2);
    EXPECT_FALSE(m.files.has("TRANSDIS"));
    EXPECT_EQ(m.t.transactions.count(), 5);
}

TEST(StandardEntry, ADamagedListIsReportedAndTheCommandEnds) {
    EntryRig m;
    const std::string bytes =
        "2\r\n45.5,61,12,0,\"GROCERIES\",3,2,\" \"\r\n10,99,61,0,\"DOCTOR\",7,3,\" \"\r\n";
    m.files.put("TRANSCKS", bytes);
    // The x answers the pause; without it the run would stop there and the second command prompt
    // would not be reached.
    m.run("B1x");
    const test::EntryWait& damaged = m.first_showing("while reading file TRANSCKS");
    EXPECT_EQ(damaged.row(5),
              row_of({{1,
                       "while reading file TRANSCKS, line 3, item 2: the first account 99 is "
                       "not 1 to 75"}}));
    EXPECT_EQ(damaged.row(6), row_of({{1, "(record 2 of 2)"}}));
    EXPECT_EQ(damaged.row(25).substr(39, 25), "PRESS ANY KEY TO CONTINUE");
    // The command ended as for a missing list: nothing entered, nothing
    // rewritten, and TALLY is back at its command line.
    EXPECT_FALSE(m.ever_shown("ENTERING TRANSACTION #"));
    // The first record is valid by itself, yet it is not entered either: the error in the second
    // one keeps the whole list out.
    EXPECT_EQ(m.t.transactions.count(), 5);
    EXPECT_FALSE(m.t.changed);
    EXPECT_EQ(m.files.get("TRANSCKS"), bytes);
    EXPECT_FALSE(m.files.has("TEMP.$$$"));
    EXPECT_EQ(m.command_prompts(), 2);
    EXPECT_NE(m.last().row(12).find("ENTER COMMAND"), std::string::npos);
}

TEST(StandardEntry, EveryEntryIsOfferedAndStored) {
    EntryRig m;
    m.files.put("TRANSCKS", standard_list_bytes(five_entries()));
    const std::string list_bytes = m.files.get("TRANSCKS");
    // One Y for each of the five entries; after the last one the command ends by itself.
    m.run("B1YYYYY");
    ASSERT_EQ(m.t.transactions.count(), 10);
    const TransactionTable list = five_entries();
    for (int k = 1; k <= 5; ++k) {
        Transaction expected = list.at(k);
        expected.date = 4277;  // the working date
        expected.number = 0;   // the list's number is a payee number
        expected.cleared = ' ';
        // Entry k of the list becomes transaction 5 + k, behind the five of the month, in list
        // order.
        EXPECT_EQ(m.t.transactions.at(5 + k), expected) << "entry " << k;
    }
    // Check 61 -> 12 of 45.50: both balances fall.
    EXPECT_DOUBLE_EQ(m.t.accounts.at(12).current, 354.5 - 45.5);
    EXPECT_TRUE(m.t.changed);
    EXPECT_EQ(m.command_prompts(), 2);
    // No payee changed: the list is left as it was.
    EXPECT_EQ(m.files.get("TRANSCKS"), list_bytes);
    // The put above does not count as a write, so 0 means that B did not touch the file, not even
    // to save identical bytes.
    EXPECT_EQ(m.files.writes("TRANSCKS"), 0);

    // The number in the heading is the place the entry will take, 5 + 1, not its position in the
    // list.
    const test::EntryWait& first = m.first_showing("ENTERING TRANSACTION # 6 ");
    EXPECT_EQ(first.row(1), std::string(80, ' '));
    EXPECT_EQ(first.row(3), row_of({{10, "ENTERING TRANSACTION # 6 "}}));
    EXPECT_EQ(
        first.row(8),
        row_of({{4, "         $45.50"}, {21, "WITHDRAW FROM   61   CHECKING"}, {56, " 9/16/88"}}));
    EXPECT_EQ(first.row(9), row_of({{21, "WITHDRAW FROM   12   GROCERIES"}}));
    EXPECT_EQ(first.row(13), row_of({{10, "IS THE TRANSACTION OKAY"}}));
    EXPECT_EQ(first.row(14), row_of({{10, "(A TO CHANGE AMOUNT, Q TO QUIT AUTO INPUT)  [Y]? "}}));
    EXPECT_TRUE(m.ever_shown("ENTERING TRANSACTION # 10 "));
    EXPECT_FALSE(m.t.entry.automatic);
}

TEST(StandardEntry, QuitAfterAPayeeChangeRewritesTheList) {
    for (bool payee_changed : {true, false}) {
        const std::string where = payee_changed ? "payee changed" : "no change";
        EntryRig m;
        m.files.put("TRANSCKS", standard_list_bytes(five_entries()));
        const std::string list_bytes = m.files.get("TRANSCKS");
        // The check step of the first entry chooses payee 7 instead of 2.
        m.at_wait = [payee_changed](EntryRig& r) {
            // The count of 5 restricts the change to the time before the first entry is stored. Y
            // then stores entry 1 with payee 7, and Q leaves at entry 2.
            if (payee_changed && r.last().shows("ENTERING TRANSACTION # 6 ") &&
                r.last().shows("IS THE TRANSACTION OKAY") && r.t.transactions.count() == 5) {
                r.t.entry.payee_used = 7;
            }
        };
        m.run("B1YQ");
        EXPECT_EQ(m.t.transactions.count(), 6) << where;
        EXPECT_EQ(m.command_prompts(), 2) << where;
        EXPECT_FALSE(m.files.has("TEMP.$$$")) << where;
        TransactionTable expected = five_entries();
        // Entries 2 to 5 were not stored, but they must still be in the rewritten list with their
        // old payees. Without a change the file is compared byte for byte.
        if (payee_changed) {
            expected.at(1).number = 7;
            EXPECT_EQ(read_list(m, "TRANSCKS"), expected) << where;
        } else {
            EXPECT_EQ(m.files.get("TRANSCKS"), list_bytes) << where;
        }
    }
}

// Pair i belongs to entry i of the list and holds the old and the new payee number. Entries 1 and
// 3 go from 2 to 9 and from 1 to 4, entry 2 stays at 0, and entries 4 and 5, beyond the pairs,
// keep 0 and 3.
TEST(StandardEntry, RewriteGivesHandledEntriesTheirPayees) {
    EntryRig m;
    m.files.put("TRANSCKS", standard_list_bytes(five_entries()));
    const std::vector<HandledEntry> handled = {{2, 9}, {0, 0}, {1, 4}};
    EXPECT_TRUE(payees_changed(handled));
    // Equal pairs are no change, and neither is an empty set, as when the first entry is quit.
    EXPECT_FALSE(payees_changed({{2, 2}, {0, 0}}));
    EXPECT_FALSE(payees_changed({}));
    rewrite_standard_list(m.t, "TRANSCKS", handled);
    TransactionTable expected = five_entries();
    expected.at(1).number = 9;
    expected.at(3).number = 4;
    EXPECT_EQ(read_list(m, "TRANSCKS"), expected);
    EXPECT_FALSE(m.files.has("TEMP.$$$"));
    EXPECT_NE(m.terminal.dump().find("UPDATING FILE TRANSCKS"), std::string::npos);
}

TEST(StandardEntry, AnswersAtTheConfirmation) {
    struct Case {
        const char* keys;  // after B1
        int stored;
        double first_amount;  // of transaction 6
        const char* first_comment;
    };
    const Case cases[] = {
        // N: the entry is passed over, the next one offered.
        {"NYQ", 1, 82.13, "ELECTRIC"},
        // A: a new amount, then the entry is shown again.
        {"A25.5<Enter>YQ", 1, 25.5, "GROCERIES"},
        // A refused amount: the free-form line replaces the transaction.
        {"A0<Enter>30 5 61 NEW|2<Enter>YQ", 1, 30, "NEW"},
        // ... and an empty line passes the entry over.
        {"A0<Enter><Enter>YQ", 1, 82.13, "ELECTRIC"},
        // Other keys ask again.
        {"Z5YQ", 1, 45.5, "GROCERIES"},
        {"q", 0, 0, ""},
    };
    // The trailing Q in the key strings leaves B at the entry after the stored one. In "NYQ", N
    // passes over GROCERIES, Y stores ELECTRIC as transaction 6 and Q stops at RENT.
    for (const Case& c : cases) {
        EntryRig m;
        m.files.put("TRANSCKS", standard_list_bytes(five_entries()));
        m.run(std::string("B1") + c.keys);
        EXPECT_EQ(m.t.transactions.count(), 5 + c.stored) << c.keys;
        EXPECT_EQ(m.command_prompts(), 2) << c.keys;
        // With nothing stored there is no transaction 6 to look at.
        if (c.stored > 0) {
            EXPECT_DOUBLE_EQ(m.t.transactions.at(6).amount, c.first_amount) << c.keys;
            EXPECT_EQ(m.t.transactions.at(6).comment, c.first_comment) << c.keys;
        }
    }
}

TEST(StandardEntry, ARefusedAmountShowsTheFreeFormLine) {
    EntryRig m;
    m.files.put("TRANSCKS", standard_list_bytes(five_entries()));
    // The keys stop after the retyped line, so the last wait recorded is its confirmation, not yet
    // answered.
    m.run("B1A-3<Enter>30 5 61 NEW|2<Enter>");
    const test::EntryWait& line = m.first_showing("AMOUNT MUST BE A POSITIVE VALUE   REENTER");
    EXPECT_EQ(line.row(1), row_of({{10, "AMOUNT MUST BE A POSITIVE VALUE   REENTER"}}));
    EXPECT_EQ(line.row(4), row_of({{11, "AMOUNT   IN OUT     COMMENT     | SEARCH CODE"}}));
    EXPECT_EQ(line.row(6), row_of({{3, "[QUIT]? "}}));
    // In prompted mode no hint of a switch to prompted mode.
    EXPECT_EQ(line.row(12), std::string(80, ' '));

    const test::EntryWait& confirm = m.last();
    // The heading is on row 1 here, while an entry straight from the list has it on row 3. The
    // number is still 6 because nothing has been stored, and the 2 after the bar became the search
    // code.
    EXPECT_EQ(confirm.row(1), row_of({{10, "ENTERING TRANSACTION # 6 "}}));
    EXPECT_EQ(confirm.row(10), row_of({{21, "SEARCH CODE      2   "}}));
    // The answers A and Q are still offered, so replacing the transaction did not end the
    // automatic input.
    EXPECT_EQ(confirm.row(14), row_of({{10, "(A TO CHANGE AMOUNT, Q TO QUIT AUTO INPUT)  [Y]? "}}));
}

TEST(StandardEntry, InFreeFormARefusedAmountComesWithTheHintAndTheStarSwitches) {
    EntryRig m(test::free_form_parameters());
    m.files.put("TRANSCKS", standard_list_bytes(five_entries()));
    m.run("B1A0<Enter>*<Enter>");
    const test::EntryWait& line = m.first_showing("AMOUNT MUST BE A POSITIVE VALUE   REENTER");
    // The hint that I shows after the same error.
    EXPECT_EQ(line.row(12), row_of({{3, "ENTER * AND RETURN TO SWITCH TO PROMPTED INPUT MODE"}}));
    // "*": the prompted form for this entry, as in I.
    EXPECT_TRUE(m.last().shows("ENTER AMOUNT  [QUIT]"));
    // The switch clears the error as well, so the prompted form starts without it.
    EXPECT_FALSE(m.last().shows("AMOUNT MUST BE A POSITIVE VALUE"));
}

TEST(StandardEntry, AFullTableStopsTheEntry) {
    ProgramParameters p = test::default_parameters();
    // The month holds five, so entries 1 and 2 fill the table and the third finds no room. The
    // final blank in the key string answers the pause under the message.
    p.slot(28) = 7;  // room for two more
    EntryRig m(p);
    m.files.put("TRANSCKS", standard_list_bytes(five_entries()));
    m.at_wait = [](EntryRig& r) {
        if (r.last().shows("ENTERING TRANSACTION # 6 ") && r.t.transactions.count() == 5) {
            r.t.entry.payee_used = 5;
        }
    };
    m.run("B1YY ");
    EXPECT_EQ(m.t.transactions.count(), 7);
    const test::EntryWait& full =
        m.first_showing("YOU HAVE THE MAXIMUM NUMBER OF TRANSACTIONS PERMITTED FOR A MONTH");
    EXPECT_EQ(full.row(10),
              row_of({{10, "YOU HAVE THE MAXIMUM NUMBER OF TRANSACTIONS PERMITTED FOR A MONTH"}}));
    EXPECT_EQ(m.command_prompts(), 2);
    // The payee change is still written.
    TransactionTable expected = five_entries();
    // Being stopped by a full table must save the payees of the entries already handled, just as Q
    // does.
    expected.at(1).number = 5;
    EXPECT_EQ(read_list(m, "TRANSCKS"), expected);
}

TEST(StandardEntry, AClosedMonthRefusesIt) {
    EntryRig m;
    std::string accounts = test::september_1988_account_bytes();
    // Sets the third byte from the end, the one ahead of the closing CR LF, which is the flag for
    // a closed month. The offset depends on that flag being a single character at the very end of
    // the file.
    accounts.replace(accounts.size() - 3, 1, "1");
    m.files.put("A09.88", accounts);
    m.files.put("TRANSCKS", standard_list_bytes(five_entries()));
    m.run("B1");
    EXPECT_TRUE(m.ever_shown("THE ACCOUNTING PERIOD FOR September IS CLOSED"));
    // The month is checked before a list is asked for, so "B1" does not get as far as the
    // selection.
    EXPECT_FALSE(m.ever_shown("1 - CHECKS,"));
    EXPECT_EQ(m.command_prompts(), 2);
    EXPECT_EQ(m.t.transactions.count(), 5);
}

// The confirmation is shared with I, where Q and A merely ask again and Y stores the transaction.
// Had Q been accepted, the count would have stayed at 5; had A been, the amount prompt would have
// appeared.
TEST(StandardEntry, OutsideBTheAutomaticAnswersAreOtherKeys) {
    EntryRig m(test::free_form_parameters());
    m.run("I5 5 61<Enter>QAY");
    EXPECT_EQ(m.t.transactions.count(), 6);
    EXPECT_FALSE(m.ever_shown("(A TO CHANGE AMOUNT"));
    EXPECT_FALSE(m.ever_shown("ENTER AMOUNT"));
}

}  // namespace
}  // namespace tw
