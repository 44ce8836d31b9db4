#include "tally/lists/list_editor.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/files/standard_transactions.h"
#include "entry_rig.h"
#include "support/headless_machine.h"
#include "tally/checks/payee_addition.h"
#include "tally/tally.h"

namespace tw {
namespace {

using test::row_of;
using namespace std::string_literals;

// A list file's bytes from its pairs, as TLY_INIT or TALLY leaves it.
std::string list_file(std::initializer_list<std::pair<std::string, std::string>> entries) {
    std::string bytes = " " + std::to_string(entries.size()) + " \r\n";
    for (const auto& [a, b] : entries) bytes += "\"" + a + "\",\"" + b + "\"\r\n";
    return bytes;
}

std::string numbered_payees(int count) {
    std::string bytes = " " + std::to_string(count) + " \r\n";
    for (int k = 1; k <= count; ++k) bytes += "\"PAYEE " + std::to_string(k) + "\",\"MEMO\"\r\n";
    return bytes;
}

std::string payee_row(int k) {
    return row_of(
        {{k < 10 ? 5 : 4, std::to_string(k)}, {10, "PAYEE " + std::to_string(k)}, {50, "MEMO"}});
}

const std::string kBlankRow(80, ' ');

// TALLY from its start, with the lists given, run into the main menu; the
// keys start at the main menu's selection prompt. Every screen shown at a
// key wait is kept.
struct EditorRig : test::HeadlessMachine {
    Tally t{machine};
    std::vector<Screen> waits;

    explicit EditorRig(const ProgramParameters& p = test::default_parameters()) {
        install_help_texts();
        install_control(p);
        terminal.on_key_wait = [this](const HeadlessTerminal& h) { waits.push_back(h.screen()); };
    }
    void run(std::string_view keys) {
        terminal.type(" ");
        terminal.type(keys);
        test::drive_tally(t);
    }
    std::string row(int r) const { return terminal.row(r); }
    // The screens at key waits that show the text on the row, in order.
    std::vector<Screen> showing(int r, std::string_view text) const {
        std::vector<Screen> found;
        for (const Screen& s : waits) {
            if (s.row_text(r).find(text) != std::string::npos) found.push_back(s);
        }
        return found;
    }
    // The n-th of them (from 0); fails the test when there are fewer.
    Screen nth_showing(int r, std::string_view text, std::size_t n) const {
        auto found = showing(r, text);
        if (found.size() <= n) {
            ADD_FAILURE() << "shown fewer than " << n + 1 << " times: " << text;
            return Screen{};
        }
        return found[n];
    }
};

TEST(PayeeEditor, ScreenMenuAndWindow) {
    EditorRig m;
    m.files.put("PAYEES", numbered_payees(12));
    m.run("2");
    EXPECT_EQ(m.row(2), row_of({{27, "EDIT CHECK PAYEES ROUTINE"}}));
    EXPECT_EQ(m.row(5),
              row_of({{10, "1 - DISPLAY  2 - ADD,  3 - CHANGE,  4 - SORT,  5 - DELETE"}}));
    EXPECT_EQ(m.row(7), row_of({{27, "ENTER SELECTION  [QUIT]? "}}));
    EXPECT_EQ(m.row(13), row_of({{15, "Scroll Payee List with FUNCTION KEYS 9 & 10"}}));
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(m.row(14 + k), payee_row(k)) << k;
    // The status line is on.
    EXPECT_NE(m.row(25).find("September 1988"), std::string::npos);
    EXPECT_TRUE(m.t.console.fkeys.enabled(7));
    EXPECT_TRUE(m.t.console.fkeys.enabled(8));
    EXPECT_TRUE(m.t.console.fkeys.enabled(9));
    EXPECT_TRUE(m.t.console.fkeys.enabled(10));
}

TEST(PayeeEditor, TheTenthPayeeBringsTheTitleAndShowsEntriesTwoToTen) {
    EditorRig m;
    m.files.put("PAYEES", numbered_payees(9));
    m.run("22PAYEE 10<Enter>MEMO<Enter>");
    // Waiting for the next name: the window shows the new entry at the bottom.
    EXPECT_EQ(m.row(2), row_of({{10, "ENTER THE NEW PAYEE NAME  [QUIT]? "}}));
    EXPECT_EQ(m.row(13), row_of({{15, "Scroll Payee List with FUNCTION KEYS 9 & 10"}}));
    for (int k = 2; k <= 10; ++k) EXPECT_EQ(m.row(13 + k), payee_row(k)) << k;
}

TEST(PayeeEditor, AddingBelowTenRedrawsAndLaterAddsScrollOnlyAtTheEnd) {
    // A new payee on an empty list shows in the window from row 15.
    EditorRig empty;
    empty.run("22FIRST<Enter>ONE<Enter>");
    EXPECT_EQ(empty.row(15), row_of({{5, "1"}, {10, "FIRST"}, {50, "ONE"}}));
    EXPECT_EQ(empty.row(13), kBlankRow);

    // The window shows 1-9: the 12th payee does not move it; after Alt-X
    // (last page, 4-12) the 13th scrolls it to 5-13.
    EditorRig m;
    m.files.put("PAYEES", numbered_payees(11));
    m.run("22PAYEE 12<Enter>MEMO<Enter><Enter><Alt-X>2PAYEE 13<Enter>MEMO<Enter>");
    const Screen after_12th = m.nth_showing(2, "ENTER THE NEW PAYEE NAME", 1);
    EXPECT_EQ(after_12th.row_text(15), payee_row(1));
    EXPECT_EQ(after_12th.row_text(23), payee_row(9));
    for (int k = 5; k <= 13; ++k) EXPECT_EQ(m.row(10 + k), payee_row(k)) << k;
}

TEST(PayeeEditor, BlankAndEmptyMemosWrittenByteForByte) {
    EditorRig m;
    // An empty memo on add is one blank (NUL on disk); changing a memo to
    // an empty answer stores an empty memo; a changed name likewise.
    m.run(
        "22ACME<Enter><Enter>BOB<Enter>X<Enter><Enter>"
        "32<Enter>2<Enter>"
        "1<Enter>1CAROL<Enter>"
        "<Enter><Enter>");
    EXPECT_EQ(m.files.get("PAYEES"), " 2 \r\n\"CAROL\",\"\0\"\r\n\"BOB\",\"\"\r\n"s);
    EXPECT_EQ(m.t.payees.at(1).memo, " ");
    EXPECT_EQ(m.t.payees.at(2).memo, "");
    EXPECT_EQ(m.files.writes("PAYEES"), 1);
    EXPECT_FALSE(m.t.list_changed);
    // Back at the main menu.
    EXPECT_EQ(m.row(18), row_of({{27, "ENTER SELECTION  [QUIT]? "}}));
}

TEST(PayeeEditor, ChangeAsksForTheEntryAndShowsIt) {
    EditorRig m;
    m.files.put("PAYEES", list_file({{"ACME", "RENT"}, {"BOB", "GAS"}}));
    m.run("233<Enter>-1<Enter>2<Enter>7");
    // 3 is above the count and -1 below 0: asked again. Then 2 is shown and
    // any choice but 1 or 2 asks again.
    EXPECT_EQ(m.row(2), row_of({{10, "ENTER THE NUMBER OF THE PAYEE TO BE CHANGED  [QUIT]? "}}));
    const Screen shown = m.nth_showing(6, "ENTER  1 TO CHANGE PAYEE", 0);
    EXPECT_EQ(shown.row_text(4), row_of({{10, " 2   BOB"}, {50, "GAS"}}));
    EXPECT_EQ(shown.row_text(6),
              row_of({{10, "ENTER  1 TO CHANGE PAYEE,  2 TO CHANGE MEMO  [QUIT]? "}}));
    EXPECT_EQ(m.t.payees.at(2).name, "BOB");
    EXPECT_FALSE(m.t.list_changed);
}

TEST(PayeeEditor, ChangingAShownEntryRedrawsTheWindow) {
    EditorRig m;
    m.files.put("PAYEES", list_file({{"ACME", "RENT"}, {"BOB", "GAS"}}));
    m.run("232<Enter>1ROBERT<Enter>");
    EXPECT_EQ(m.row(16), row_of({{5, "2"}, {10, "ROBERT"}, {50, "GAS"}}));
}

TEST(PayeeEditor, DeletingTheLastOfThreeLeavesOneAndTwoShown) {
    EditorRig m;
    m.files.put("PAYEES", list_file({{"A", "1"}, {"B", "2"}, {"C", "3"}}));
    m.run("253<Enter>y");
    EXPECT_EQ(m.row(7), row_of({{27, "ENTER SELECTION  [QUIT]? "}}));
    EXPECT_EQ(m.row(15), row_of({{5, "1"}, {10, "A"}, {50, "1"}}));
    EXPECT_EQ(m.row(16), row_of({{5, "2"}, {10, "B"}, {50, "2"}}));
    EXPECT_EQ(m.row(17), kBlankRow);
    EXPECT_EQ(m.t.payees.count(), 2);
    EXPECT_EQ(m.t.list_windows.payees.last, 2);
}

TEST(PayeeEditor, DeleteWindowRules) {
    // Window 4-12 of 12: deleting entry 12 shows 3-11; deleting entry 1 of
    // a window 1-9 of 12 moves 2-10 up into it.
    EditorRig m;
    m.files.put("PAYEES", numbered_payees(12));
    m.run("2<Alt-X>512<Enter><Enter>");
    for (int k = 3; k <= 11; ++k) EXPECT_EQ(m.row(12 + k), payee_row(k)) << k;

    EditorRig front;
    front.files.put("PAYEES", numbered_payees(12));
    front.run("251<Enter>Y");
    EXPECT_EQ(front.row(15), row_of({{5, "1"}, {10, "PAYEE 2"}, {50, "MEMO"}}));
    EXPECT_EQ(front.row(23), row_of({{5, "9"}, {10, "PAYEE 10"}, {50, "MEMO"}}));

    // Any answer but Enter, Y or y asks for the entry again; nothing goes.
    EditorRig kept;
    kept.files.put("PAYEES", numbered_payees(3));
    kept.run("252<Enter>N");
    EXPECT_EQ(kept.row(2), row_of({{10, "ENTER THE NUMBER OF THE PAYEE TO BE DELETED  [QUIT]? "}}));
    EXPECT_EQ(kept.t.payees.count(), 3);
}

// A standard list whose entries name the payees given.
std::string standard_list_naming(std::initializer_list<int> payees) {
    TransactionTable list(320);
    for (int payee : payees) {
        Transaction r;
        r.amount = 10;
        r.first_account = 61;
        r.second_account = 12;
        r.comment = "STANDARD";
        r.number = static_cast<std::int16_t>(payee);
        list.append(r);
    }
    return standard_list_bytes(list);
}

std::vector<int> payees_named(const EditorRig& m, const std::string& name) {
    std::vector<int> numbers;
    for (const Transaction& r : read_standard_list(m.files.get(name), name, 320).table)
        numbers.push_back(r.number);
    return numbers;
}

// The standard lists name payees by number: a delete or a sort in the
// payee editor moves their numbers along, in the commit that writes PAYEES;
// an entry whose payee went gets 0, a number that named no payee stays.
TEST(PayeeEditor, DeleteAndSortMoveTheStandardListsPayeeNumbersAlong) {
    // Payees named L, K, ..., A: a sort turns the order round.
    std::string reversed = " 12 \r\n";
    for (int k = 1; k <= 12; ++k)
        reversed += "\"" + std::string(1, char('A' + 12 - k)) + "\",\"M\"\r\n";
    struct Case {
        const char* keys;
        std::vector<int> checks, budget;
    };
    const Case cases[] = {
        {"253<Enter>Y<Enter>", {10, 0, 0, 2, 40}, {11}},
        {"24<Enter>", {2, 10, 0, 11, 40}, {1}},
        // A delete and a sort in one visit, and a payee added between.
        {"253<Enter>Y2N<Enter>M<Enter><Enter>4<Enter>", {2, 0, 0, 10, 40}, {1}},
    };
    for (const Case& c : cases) {
        EditorRig m;
        m.files.put("PAYEES", reversed);
        m.files.put("TRANSCKS", standard_list_naming({11, 3, 0, 2, 40}));
        m.files.put("TRANSDIS", standard_list_naming({12}));
        m.files.put("TRANSOTR", "2\r\n10,61,12,0,\"BROKEN\"\r\n");
        m.run(std::string(c.keys) + " ");  // and a key for the damaged list's pause
        EXPECT_EQ(payees_named(m, "TRANSCKS"), c.checks) << c.keys;
        EXPECT_EQ(payees_named(m, "TRANSDIS"), c.budget) << c.keys;
        // The list that cannot be read is named and left as it was.
        EXPECT_EQ(m.files.get("TRANSOTR"), "2\r\n10,61,12,0,\"BROKEN\"\r\n") << c.keys;
        bool named = false;
        for (const Screen& s : m.waits)
            for (int r = 1; r <= 25; ++r)
                named = named || s.row_text(r).find(
                                     "FILE 'TRANSOTR' IS DAMAGED - ITS PAYEE NUMBERS "
                                     "NOT CHANGED") != std::string::npos;
        EXPECT_TRUE(named) << c.keys;
    }

    // Only a change of numbers rewrites a list.
    EditorRig added;
    added.files.put("PAYEES", reversed);
    const std::string checks = standard_list_naming({11, 3});
    added.files.put("TRANSCKS", checks);
    added.run("22N<Enter>M<Enter><Enter><Enter>");
    EXPECT_EQ(added.t.payees.count(), 13);
    EXPECT_EQ(added.files.writes("TRANSCKS"), 0);

    // PAYEES and the lists land together or not at all: on a full disk
    // the save is offered again, and "N" gives the edits up.
    EditorRig full;
    full.files.put("PAYEES", reversed);
    full.files.put("TRANSCKS", checks);
    full.files.bytes_until_full = 100;
    full.run("253<Enter>Y<Enter>N");
    bool asked = false;
    for (int r = 1; r <= 10; ++r)
        asked = asked || !full.showing(r, "DO YOU WANT TO SAVE YOUR PAYEE DATA?  [Y]").empty();
    EXPECT_TRUE(asked);
    EXPECT_EQ(full.files.get("PAYEES"), reversed);
    EXPECT_EQ(full.files.get("TRANSCKS"), checks);
}

TEST(PayeeEditor, F9AtTheTopAndF10AtTheBottomDoNothing) {
    EditorRig top;
    top.files.put("PAYEES", numbered_payees(12));
    top.run("2<F9>");
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(top.row(14 + k), payee_row(k)) << k;

    EditorRig bottom;
    bottom.files.put("PAYEES", numbered_payees(12));
    bottom.run("2<F10><F10><F10><F10><F10>");
    for (int k = 4; k <= 12; ++k) EXPECT_EQ(bottom.row(11 + k), payee_row(k)) << k;
    EXPECT_EQ(bottom.row(14), kBlankRow);
    EXPECT_EQ(bottom.row(24), kBlankRow);
    // The cursor stays at the answer.
    EXPECT_EQ(bottom.terminal.cursor_row(), 7);
    EXPECT_EQ(bottom.terminal.cursor_col(), 52);
}

TEST(PayeeEditor, SortByNameThenMemoOnTheFirstFortyCharacters) {
    const std::string forty(40, 'A');
    EditorRig m;
    m.files.put("PAYEES", list_file({{"SMITH", "ZOO"},
                                     {forty + "A", "C"},
                                     {"JONES", "X"},
                                     {"SMITH", "APPLE"},
                                     {forty + "Z", "B"}}));
    m.t.files_loaded = true;
    m.run("24<Enter>");
    // Names cut at 40 characters compare equal; their memos decide.
    EXPECT_EQ(m.files.get("PAYEES"), list_file({{forty + "Z", "B"},
                                                {forty + "A", "C"},
                                                {"JONES", "X"},
                                                {"SMITH", "APPLE"},
                                                {"SMITH", "ZOO"}}));
    EXPECT_FALSE(m.t.files_loaded);  // the month is read again
}

TEST(PayeeEditor, SortDrawsTheWholeScreenAgain) {
    EditorRig m;
    m.files.put("PAYEES", list_file({{"ZED", "1"}, {"ADAM", "2"}}));
    m.run("24");
    EXPECT_EQ(m.row(15), row_of({{5, "1"}, {10, "ADAM"}, {50, "2"}}));
    EXPECT_EQ(m.row(16), row_of({{5, "2"}, {10, "ZED"}, {50, "1"}}));
    EXPECT_EQ(m.row(7), row_of({{27, "ENTER SELECTION  [QUIT]? "}}));
}

TEST(ListEditors, QuittingWithoutAChangeWritesNothing) {
    EditorRig m;
    const std::string payees = list_file({{"ACME", "RENT"}});
    const std::string codes = "1\r\n\"     5\",\"FOOD\"\r\n";
    m.files.put("PAYEES", payees);
    m.files.put("SRHCODES", codes);
    // Display, an add given up, a change and a delete given up, leave.
    m.run(
        "21<Enter>2<Enter>3<Enter>5<Enter>x"
        "81<Enter>2<Enter>31<Enter>Q<Enter><Enter>");
    EXPECT_EQ(m.row(18), row_of({{27, "ENTER SELECTION  [QUIT]? "}}));
    EXPECT_EQ(m.files.writes("PAYEES"), 0);
    EXPECT_EQ(m.files.writes("SRHCODES"), 0);
    EXPECT_EQ(m.files.get("PAYEES"), payees);
    EXPECT_EQ(m.files.get("SRHCODES"), codes);
}

TEST(ListEditors, TheFullListMessage) {
    ProgramParameters p = test::default_parameters();
    p.slot(29) = 2;
    EditorRig m(p);
    m.files.put("PAYEES", list_file({{"A", "1"}, {"B", "2"}}));
    m.run("22");
    EXPECT_EQ(m.row(2), row_of({{10, "ONLY 2  PAYEES ALLOWED..."}}));
    EXPECT_EQ(m.row(3), row_of({{10, "INCREASE THE NUMBER ALLOWED WITH TLY_INIT.EXE"}}));
    EXPECT_EQ(m.row(4), kBlankRow);
    EXPECT_EQ(m.row(5), row_of({{10, "PRESS ANY KEY TO CONTINUE ? "}}));
}

TEST(SearchCodeEditor, AddingStopsAtTheSearchCodeMaximum) {
    ProgramParameters p = test::default_parameters();
    p.slot(29) = 5;
    p.slot(30) = 2;
    EditorRig m(p);
    m.run("82 7<Enter>RENT<Enter>ABC<Enter><Enter>x<Enter>");
    const Screen full = m.nth_showing(2, "ONLY", 0);
    EXPECT_EQ(full.row_text(2), row_of({{10, "ONLY 2  SEARCH CODES ALLOWED..."}}));
    EXPECT_EQ(full.row_text(3), row_of({{10, "INCREASE THE NUMBER ALLOWED WITH TLY_INIT.EXE"}}));
    EXPECT_EQ(m.t.search_codes.count(), 2);
    // A letter answer is code 0; an empty name is one blank, NUL on disk.
    EXPECT_EQ(m.files.get("SRHCODES"), " 2 \r\n\"     7\",\"RENT\"\r\n\"     0\",\"\0\"\r\n"s);
    EXPECT_EQ(m.files.writes("PAYEES"), 0);
}

TEST(SearchCodeEditor, WindowTextsAndSort) {
    EditorRig m;
    m.run("825<Enter>FIVE<Enter>100<Enter>HUNDRED<Enter>20<Enter>TWENTY<Enter><Enter>4<Enter>");
    const Screen added = m.nth_showing(7, "ENTER SELECTION", 1);
    EXPECT_EQ(added.row_text(2), row_of({{27, "EDIT SEARCH CODES ROUTINE"}}));
    // The editor's window has the entry numbers.
    EXPECT_EQ(added.row_text(15), row_of({{15, "1"}, {20, "     5"}, {30, "FIVE"}}));
    EXPECT_EQ(added.row_text(17), row_of({{15, "3"}, {20, "    20"}, {30, "TWENTY"}}));
    EXPECT_EQ(m.files.get("SRHCODES"),
              " 3 \r\n\"     5\",\"FIVE\"\r\n\"    20\",\"TWENTY\"\r\n\"   100\",\"HUNDRED\"\r\n");
}

TEST(SearchCodeEditor, AskingForAnEntryAndChangingIt) {
    EditorRig m;
    m.files.put("SRHCODES", " 2 \r\n\"     5\",\"FOOD\"\r\n\"    20\",\"CAR\"\r\n");
    // 1: the number as a code text (an empty answer is code 0); 2: the name
    // (an empty answer is an empty name).
    m.run("832<Enter>177<Enter>1<Enter>1<Enter>1<Enter>2<Enter><Enter><Enter>");
    const Screen asked = m.nth_showing(7, "ENTER  1 TO CHANGE NUMBER", 0);
    EXPECT_EQ(asked.row_text(2), row_of({{10, "ENTER THE SEQUENCE NUMBER OF THE SEARCH CODE"}}));
    EXPECT_EQ(asked.row_text(3), row_of({{10, "TO BE CHANGED  [QUIT]? 2"}}));
    EXPECT_EQ(asked.row_text(5), row_of({{10, " 2         20"}, {50, "CAR"}}));
    EXPECT_EQ(asked.row_text(7),
              row_of({{10, "ENTER  1 TO CHANGE NUMBER,  2 TO CHANGE NAME  [QUIT]? "}}));
    const Screen changed = m.nth_showing(3, "TO BE CHANGED  [QUIT]? 1", 0);
    EXPECT_EQ(changed.row_text(16), row_of({{15, "2"}, {20, "    77"}, {30, "CAR"}}));
    EXPECT_EQ(m.files.get("SRHCODES"), " 2 \r\n\"     0\",\"\"\r\n\"    77\",\"CAR\"\r\n");
}

TEST(SearchCodeEditor, ACodeTooLargeIsAskedAgain) {
    EditorRig m;
    m.run("8240000<Enter>");
    EXPECT_EQ(m.row(3), row_of({{1, "VALUE MUST BE LESS THAN 32768 - REENTER"}}));
    EXPECT_EQ(m.t.search_codes.count(), 0);
}

TEST(ListDisplay, ScreenPagesOfTwentyTwo) {
    EditorRig m;
    m.files.put("PAYEES", numbered_payees(23));
    m.run("21 x");
    // The first page: 22 entries, a blank line and the pause.
    const Screen page = m.nth_showing(24, "ENTER 'Q' TO QUIT", 0);
    EXPECT_EQ(page.row_text(1), payee_row(1));
    EXPECT_EQ(page.row_text(22), payee_row(22));
    EXPECT_EQ(page.row_text(23), kBlankRow);
    EXPECT_EQ(page.row_text(24), row_of({{10, "ENTER 'Q' TO QUIT OR ANY KEY TO CONTINUE ? "}}));
    const Screen end = m.nth_showing(25, "PRESS ANY KEY TO CONTINUE", 0);
    EXPECT_EQ(end.row_text(22), payee_row(23));
    EXPECT_EQ(end.row_text(23), kBlankRow);
    EXPECT_EQ(end.row_text(24), kBlankRow);
    EXPECT_EQ(end.row_text(25), row_of({{10, "PRESS ANY KEY TO CONTINUE "}}));
    // After the key only rows 1 to 10 are drawn again.
    EXPECT_EQ(m.row(7), row_of({{27, "ENTER SELECTION  [QUIT]? "}}));
    EXPECT_EQ(m.row(22), payee_row(23));

    // "Q" at the pause ends the listing without the last key.
    EditorRig quit;
    quit.files.put("PAYEES", numbered_payees(23));
    quit.run("21q");
    EXPECT_EQ(quit.row(7), row_of({{27, "ENTER SELECTION  [QUIT]? "}}));
    EXPECT_TRUE(quit.showing(25, "PRESS ANY KEY").empty());
}

// Every entry of a long list stands in full on some screen the user sees,
// also entries whose long name takes two rows.
TEST(ListDisplay, EveryEntryIsReadableOnSomeScreen) {
    constexpr int kCount = 70;
    std::string bytes = " " + std::to_string(kCount) + " \r\n";
    auto name_of = [](int k) {
        return k % 3 == 0 ? "LONG PAYEE NAME " + std::to_string(k) + std::string(40, 'X')
                          : "PAYEE " + std::to_string(k);
    };
    for (int k = 1; k <= kCount; ++k) bytes += "\"" + name_of(k) + "\",\"MEMO\"\r\n";
    EditorRig m;
    m.files.put("PAYEES", bytes);
    m.run("21" + std::string(10, 'x'));
    std::string missing;
    for (int k = 1; k <= kCount; ++k) {
        const std::string number = (k < 10 ? "    " : "   ") + std::to_string(k) + "    ";
        const std::string first = number + name_of(k);
        bool seen = false;
        for (const Screen& s : m.waits) {
            for (int r = 1; r < 25 && !seen; ++r) {
                const std::string row = s.row_text(r);
                if (row.rfind(first, 0) != 0) continue;
                const bool memo_here = name_of(k).size() < 40;
                seen = memo_here ? row.substr(49, 4) == "MEMO"
                                 : s.row_text(r + 1).substr(49, 4) == "MEMO";
            }
        }
        if (!seen) missing += " " + std::to_string(k);
    }
    EXPECT_EQ(missing, "");
}

TEST(ListDisplay, ListingLines) {
    EditorRig m;
    const std::string long_name(45, 'N');
    m.files.put("PAYEES", list_file({{"ACME", "RENT"}, {long_name, "MEMO"}}));
    m.files.put("SRHCODES", " 1 \r\n\"    20\",\"CAR\"\r\n");
    m.run("21x<Enter>81");
    const Screen payees = m.nth_showing(2, long_name, 0);
    EXPECT_EQ(payees.row_text(1), row_of({{5, "1"}, {10, "ACME"}, {50, "RENT"}}));
    // A name that reaches column 50 puts the memo on the next line.
    EXPECT_EQ(payees.row_text(2), row_of({{5, "2"}, {10, long_name}}));
    EXPECT_EQ(payees.row_text(3), row_of({{50, "MEMO"}}));
    EXPECT_EQ(m.row(1), row_of({{15, "1"}, {20, "    20"}, {30, "CAR"}}));
}

struct AdditionRig : test::HeadlessMachine {
    Tally t{machine};
    explicit AdditionRig(int capacity = 300) {
        t.payees = PayeeList(capacity);
        t.payees.append({"ACME", "RENT"});
        t.console.screen.put_text(15, 1, std::string(80, '#'));
        t.console.locate(3, 1);
    }
};

TEST(PayeeAddition, AsksAtRowFifteenAndHandsBackTheNumber) {
    AdditionRig m;
    m.terminal.type("<Enter>");
    EXPECT_EQ(add_typed_payee(m.t, Payee{"BOB", ""}), 2);
    EXPECT_EQ(m.terminal.row(15), std::string(9, '#') +
                                      "DO YOU WANT THIS PAYEE ENTERED INTO THE PAYEE FILE  [Y]? " +
                                      std::string(80 - 9 - 57, ' '));
    EXPECT_EQ(m.t.payees.at(2), (Payee{"BOB", " "}));
    EXPECT_TRUE(m.t.list_changed);

    AdditionRig refused;
    refused.terminal.type("n");
    EXPECT_EQ(add_typed_payee(refused.t, Payee{"BOB", "X"}), 0);
    EXPECT_EQ(refused.t.payees.count(), 1);
    EXPECT_FALSE(refused.t.list_changed);
}

TEST(PayeeAddition, StandardEditorAddsWithoutAskingAFullListTakesNothing) {
    AdditionRig standard;
    standard.t.selection = 3;
    EXPECT_EQ(add_typed_payee(standard.t, Payee{"BOB", "X"}), 2);
    EXPECT_EQ(standard.terminal.keys_read(), 0);

    AdditionRig full(1);
    EXPECT_EQ(add_typed_payee(full.t, Payee{"BOB", "X"}), 0);
    EXPECT_EQ(full.t.console.screen.row_text(15), std::string(80, '#'));
    EXPECT_FALSE(full.t.list_changed);
}

// A payee added by the standard-transaction editor waits for its file;
// the search-code editor leaves it waiting and the payee editor writes it.
TEST(PayeeAddition, AWaitingPayeeOutlivesTheSearchCodeEditor) {
    EditorRig m;
    m.files.put("PAYEES", list_file({{"ACME", "RENT"}}));
    // At the first main menu: a payee added as the standard-transaction
    // editor leaves it, not yet written.
    bool added = false;
    m.terminal.on_key_wait = [&](const HeadlessTerminal& h) {
        if (added || h.row(18).find("ENTER SELECTION") == std::string::npos) return;
        m.t.payees.append({"BOB", " "});
        m.t.list_changed = true;
        added = true;
    };
    m.run("825<Enter>FIVE<Enter><Enter><Enter>2<Enter>");
    EXPECT_EQ(m.files.writes("SRHCODES"), 1);
    EXPECT_EQ(m.files.writes("PAYEES"), 1);
    EXPECT_EQ(m.files.get("PAYEES"), " 2 \r\n\"ACME\",\"RENT\"\r\n\"BOB\",\"\0\"\r\n"s);
}

// The start of a printed page outside the accounting screen: the working
// date at column 65 only.
std::string page_start() {
    return "\r\n\r\n\r\n" + std::string(64, ' ') + " 9/16/88\r\n\r\n\r\n";
}

std::string printed_payee(int k) {
    std::string line =
        (k < 10 ? "    " : "   ") + std::to_string(k) + "    PAYEE " + std::to_string(k);
    line.resize(49, ' ');
    return line + "MEMO\r\n";
}

TEST(ListDisplay, ToThePrinterACTLISTAnd123PRN) {
    EditorRig m;
    const std::string long_name(45, 'N');
    m.files.put("PAYEES", list_file({{"ACME", "RENT"}, {long_name, " "}}));
    m.files.put("ACTLIST", "EARLIER\r\n\r\n");
    m.run("2<F7>1<F7>1<F7>1<F7>");
    const std::string lines = "    1    ACME" + std::string(36, ' ') + "RENT\r\n" + "    2    " +
                              long_name + "\r\n" + std::string(49, ' ') + " \r\n";
    EXPECT_EQ(m.printer.output(), page_start() + lines + "\r\n");
    EXPECT_EQ(m.printer.jobs(), 1);
    EXPECT_EQ(m.files.get("ACTLIST"), "EARLIER\r\n\r\n" + lines + "\r\n");
    EXPECT_EQ(m.files.get("123.PRN"),
              "1,\"ACME\",\"RENT\"\r\n2,\"" + long_name + "\",\" \"\r\n\r\n");
    // No pause and no key for the other destinations; the selection is
    // back on the screen.
    EXPECT_EQ(m.row(7), row_of({{27, "ENTER SELECTION  [QUIT]? "}}));
    EXPECT_EQ(m.t.output_direction, ' ');
    EXPECT_EQ(m.files.writes("PAYEES"), 0);
}

TEST(ListDisplay, PrintedPagesOfFiftySix) {
    EditorRig m;
    m.files.put("PAYEES", numbered_payees(57));
    m.run("2<F7>1");
    std::string first_page;
    for (int k = 1; k <= 56; ++k) first_page += printed_payee(k);
    EXPECT_EQ(m.printer.output(),
              page_start() + first_page + "\f\r\n" + page_start() + printed_payee(57) + "\r\n");
}

TEST(ListDisplay, F7AtTheScreenPauseSendsTheRestToThePrinter) {
    EditorRig m;
    m.files.put("PAYEES", numbered_payees(23));
    m.run("21<F7> ");
    EXPECT_EQ(m.printer.output(), page_start() + printed_payee(23) + "\r\n");
}

TEST(ListDisplay, SearchCodesToACTLISTAnd123PRN) {
    EditorRig m;
    m.files.put("SRHCODES", " 1 \r\n\"    20\",\"CAR\"\r\n");
    m.run("8<F7><F7>1<F7>1<F7>");
    EXPECT_EQ(m.files.get("ACTLIST"),
              row_of({{15, "1"}, {20, "    20"}, {30, "CAR"}}).substr(0, 32) + "\r\n\r\n");
    EXPECT_EQ(m.files.get("123.PRN"), "1,\"    20\",\"CAR\"\r\n\r\n");
}

TEST(ListEditors, ADamagedListIsReportedAtTheStartAndNeverWrittenOver) {
    struct Case {
        const char* file;
        std::string bytes;
        const char* explanation;
        const char* keys;  // the editor, one entry added, leave (a pause follows)
    };
    const Case cases[] = {
        {"PAYEES", " 2 \r\n\"ACME\",\"RENT\"\r\n",
         "while reading file PAYEES, line 3, item 1: the file ends too early",
         "22BOB<Enter><Enter><Enter><Enter>"},
        {"SRHCODES", " 1X \r\n\"     5\",\"FOOD\"\r\n",
         "while reading file SRHCODES, line 1, item 1: '1X' is not a number",
         "82 7<Enter>RENT<Enter><Enter><Enter>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EditorRig m;
        m.files.put(c.file, c.bytes);
        // The first key ends the pause of the message, the next the notice.
        m.run(std::string(" ") + c.keys + " ");
        ASSERT_FALSE(m.waits.empty());
        const Screen& first = m.waits.front();
        std::string shown;
        for (int r = 1; r <= 24; ++r) shown += first.row_text(r);
        EXPECT_NE(shown.find(c.explanation), std::string::npos) << shown;
        EXPECT_EQ(first.row_text(25).substr(39, 25), "PRESS ANY KEY TO CONTINUE");
        // The run went on with an empty list; leaving the editor after a
        // change says why the file is kept, and keeps it.
        const std::string held_back = std::string("FILE '") + c.file + "' IS DAMAGED - NOT WRITTEN";
        bool told = false;
        for (const Screen& s : m.waits) {
            for (int r = 1; r <= 24; ++r)
                told = told || s.row_text(r).find(held_back) != std::string::npos;
        }
        EXPECT_TRUE(told);
        EXPECT_EQ(m.files.writes(c.file), 0);
        EXPECT_EQ(m.files.get(c.file), c.bytes);
        EXPECT_EQ(m.row(18), row_of({{27, "ENTER SELECTION  [QUIT]? "}}));
    }
}

}  // namespace
}  // namespace tw
