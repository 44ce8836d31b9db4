#include "tally/lists/standard_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/files/account.h"
#include "common/files/number_text.h"
#include "common/files/standard_transactions.h"
#include "support/accounting_rig.h"
#include "support/headless_machine.h"
#include "support/month_fixture.h"
#include "tally/tally.h"

namespace tw {
namespace {

using test::row_of;

const std::string kBlankRow(80, ' ');
const std::string kRule(80, '\xC4');
const std::string kPromptRow = row_of({{20, "ENTER COMMAND? "}});
const std::string kStatusRow = row_of({{39, "September 1988 "}, {60, " 9/16/88"}});

// The fixture's parameters with free-form input and the command beep.
ProgramParameters editor_parameters() {
    ProgramParameters p = test::default_parameters();
    p.slot(20) = static_cast<std::int16_t>(p.slot(20) | 16);
    p.slot(24) = 1;
    return p;
}

// What the terminal showed each time a key was about to be read.
struct Wait {
    Screen screen;
    int beeps = 0;
    std::vector<std::string> written;  // the files written so far
    std::string row(int r) const { return screen.row_text(r); }
    bool shows(std::string_view text) const {
        for (int r = 1; r <= kRows; ++r) {
            if (row(r).find(text) != std::string::npos) return true;
        }
        return false;
    }
};

// TALLY from its start with the September 1988 fixture month; a key leaves
// the notice and the keys begin at the main menu. The files written are
// logged in order.
struct EditorRig : test::HeadlessMachine {
    test::LoggedFiles logged{files};
    Machine logged_machine{terminal, clock,  logged,           printer,  shell,
                           launcher, memory, "/opt/tallywise", processes};
    Tally t{logged_machine};
    std::vector<Wait> waits;
    // Called at every key wait after the screen was recorded.
    std::function<void(EditorRig&)> at_wait;

    explicit EditorRig(const ProgramParameters& p = editor_parameters()) {
        install_help_texts();
        install_control(p);
        test::install_september_1988(files);
        terminal.on_key_wait = [this](const HeadlessTerminal& h) {
            waits.push_back({h.screen(), h.beeps(), logged.written});
            if (at_wait) at_wait(*this);
        };
    }
    void run(std::string_view keys) {
        terminal.type(" ");
        terminal.type(keys);
        test::drive_tally(t);
    }
    // The key waits at the editing screen's command prompt.
    std::vector<const Wait*> prompts() const {
        std::vector<const Wait*> found;
        for (const Wait& w : waits) {
            if (w.row(12) == kPromptRow) found.push_back(&w);
        }
        return found;
    }
    const Wait& first_showing(std::string_view text) const {
        for (const Wait& w : waits) {
            if (w.shows(text)) return w;
        }
        throw std::out_of_range("never shown: " + std::string(text));
    }
    bool ever_shown(std::string_view text) const {
        return std::any_of(waits.begin(), waits.end(),
                           [&](const Wait& w) { return w.shows(text); });
    }
    int times_written(const std::string& name) const {
        return static_cast<int>(std::count(logged.written.begin(), logged.written.end(), name));
    }
};

// A list file's bytes from its lines, as TALLY saves one.
std::string list_bytes(std::initializer_list<const char*> records) {
    std::string bytes = std::to_string(records.size()) + "\r\n";
    for (const char* r : records) bytes += std::string(r) + "\r\n";
    return bytes;
}

TEST(StandardEditor, TheListSelectionAndLeavingIt) {
    EditorRig m;
    m.run("39Q");
    std::vector<const Wait*> shown;
    for (const Wait& w : m.waits) {
        if (w.shows("ENTER SELECTION  [QUIT]? ") && w.shows("1 - CHECKS")) shown.push_back(&w);
    }
    // 9 is no list: the selection again; Q is no number: the main menu.
    ASSERT_EQ(shown.size(), 2u);
    for (const Wait* w : shown) {
        EXPECT_EQ(w->row(4), row_of({{27, "EDIT STANDARD TRANSACTIONS"}}));
        EXPECT_EQ(w->row(5), kBlankRow);
        EXPECT_EQ(w->row(6),
                  row_of({{12, "1 - CHECKS,    2 - BUDGET,    3 - OTHER TRANSACTIONS"}}));
        EXPECT_EQ(w->row(7), kBlankRow);
        EXPECT_EQ(w->row(8), row_of({{27, "ENTER SELECTION  [QUIT]? "}}));
    }
    EXPECT_TRUE(m.waits.back().shows("3 - EDIT STANDARD TRANSACTIONS"));
    EXPECT_EQ(m.t.transaction_file_name, "T09.88");
    EXPECT_TRUE(m.logged.written.empty());
}

TEST(StandardEditor, AMissingListIsCreatedAndEditedEmpty) {
    EditorRig m;
    m.files.put("TRANSCKS", "0\r\n");
    m.run("32 LQ");
    const Wait& created = m.first_showing("CREATING ONE");
    EXPECT_EQ(created.row(12), row_of({{10, "FILE 'TRANSDIS' IS MISSING - CREATING ONE"}}));
    // The explanation and the pause.
    EXPECT_EQ(created.row(5).substr(8, 70).find("STANDARD TRANSACTIONS"), 0u);
    for (int r = 6; r <= 9; ++r) EXPECT_NE(created.row(r).substr(8), kBlankRow.substr(8)) << r;
    EXPECT_EQ(created.row(25).substr(39, 25), "PRESS ANY KEY TO CONTINUE");
    EXPECT_EQ(created.written, std::vector<std::string>{"TRANSDIS"});

    EXPECT_EQ(m.files.get("TRANSDIS"), " 0 \r\n");
    EXPECT_TRUE(m.ever_shown("THERE ARE 0 TRANSACTIONS"));
    // Q without a change writes nothing more.
    EXPECT_EQ(m.logged.written, std::vector<std::string>{"TRANSDIS"});
    EXPECT_TRUE(m.waits.back().shows("3 - EDIT STANDARD TRANSACTIONS"));
    EXPECT_EQ(m.files.get("TRANSCKS"), "0\r\n");
}

TEST(StandardEditor, ADamagedListIsReportedAndTheMenuComesBack) {
    EditorRig m;
    const std::string damaged = "2\r\n12.5,61,5,4277,\"RENT\",0,0\r\nGARBAGE\r\n";
    m.files.put("TRANSDIS", damaged);
    m.run("32 ");
    EXPECT_TRUE(m.ever_shown("TRANSDIS"));
    EXPECT_FALSE(m.ever_shown("CREATING ONE"));
    EXPECT_FALSE(m.ever_shown("ENTER COMMAND"));
    EXPECT_TRUE(m.waits.back().shows("3 - EDIT STANDARD TRANSACTIONS"));
    EXPECT_EQ(m.files.get("TRANSDIS"), damaged);
    EXPECT_TRUE(m.logged.written.empty());
}

TEST(StandardEditor, QWithoutAChangeLeavesTheListAsItWas) {
    // Blank-padded numbers as no writer of TALLY leaves them.
    const std::string bytes = " 1 \r\n 45.50 , 61 , 12 , 4277 ,\"RENT\", 3 , 2 ,\" \"\r\n";
    for (const char* keys : {"31 LQ", "31 X"}) {
        EditorRig m;
        m.files.put("TRANSCKS", bytes);
        m.run(keys);
        EXPECT_EQ(m.files.get("TRANSCKS"), bytes) << keys;
        EXPECT_TRUE(m.logged.written.empty()) << keys;
        EXPECT_FALSE(m.ever_shown("SAVING TRANSACTION DATA")) << keys;
        EXPECT_TRUE(m.waits.back().shows("3 - EDIT STANDARD TRANSACTIONS")) << keys;
    }
}

TEST(StandardEditor, TheEditingScreenRowByRow) {
    EditorRig m;
    m.files.put("TRANSOTR", "0\r\n");
    m.run("33 ");
    const auto at = m.prompts();
    ASSERT_EQ(at.size(), 1u);
    const Wait& w = *at[0];
    for (int r : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13}) EXPECT_EQ(w.row(r), kBlankRow) << r;
    for (int r : {10, 14, 24}) EXPECT_EQ(w.screen.row_bytes(r), kRule) << r;
    const std::pair<const char*, const char*> lines[9] = {
        {"", ""},
        {"", ""},
        {"D   DELETE A TRANSACTION", "Q X SAVE DATA AND EXIT"},
        {"E   EDIT A TRANSACTION", "R * RETRIEVE TRANSACTIONS FOR A CODE"},
        {"F * FIND ALL TRANSACTIONS FOR AN ACT", "S * SEARCH COMMENTS"},
        {"G * GET ALL TRANSACTIONS FOR AN AMOUNT", "T * DISPLAY TRANSACTIONS"},
        {"H * HELP - THIS DISPLAY", "W   REWRITE SCREEN"},
        {"I   INSERT TRANSACTIONS", "Y * SKIP LINE OR PAGE"},
        {"L   LAST TRANSACTION NUMBER", "  *     DIRECTED OUTPUT"},
    };
    // The title row reads across the middle of the window.
    EXPECT_EQ(w.row(15), row_of({{29, "EDIT STANDARD TRANSACTIONS"}}));
    for (int k = 1; k < 9; ++k) {
        EXPECT_EQ(w.row(15 + k), row_of({{2, lines[k].first}, {42, lines[k].second}})) << k;
    }
    EXPECT_EQ(w.row(25), kStatusRow);
    EXPECT_EQ(w.screen.row(), 12);
    EXPECT_EQ(w.screen.col(), 35);
    // W draws the same screen again.
    EditorRig again;
    again.files.put("TRANSOTR", "0\r\n");
    again.run("33 W");
    const auto after = again.prompts();
    ASSERT_EQ(after.size(), 2u);
    for (int r = 1; r <= kRows; ++r) EXPECT_EQ(after[1]->row(r), w.row(r)) << r;
}

TEST(StandardEditor, LettersThatAreNoCommandHereBeepAndDoNothing) {
    for (char letter : std::string("ABCJKMNOPUVZbjnz1")) {
        EditorRig m;
        m.files.put("TRANSCKS", list_bytes({R"(45.5,61,12,4277,"RENT",3,2," ")"}));
        m.run(std::string("31 ") + letter);
        const auto at = m.prompts();
        ASSERT_EQ(at.size(), 2u) << letter;
        EXPECT_EQ(at[1]->beeps, at[0]->beeps + 1) << letter;
        for (int r = 1; r <= kRows; ++r) EXPECT_EQ(at[1]->row(r), at[0]->row(r)) << letter << r;
        EXPECT_TRUE(m.logged.written.empty()) << letter;
        EXPECT_EQ(m.t.transactions.count(), 1) << letter;
    }
    // The commands of this screen do not beep.
    for (char letter : std::string("LW")) {
        EditorRig m;
        m.files.put("TRANSCKS", "0\r\n");
        m.run(std::string("31 ") + letter);
        const auto at = m.prompts();
        ASSERT_EQ(at.size(), 2u) << letter;
        EXPECT_EQ(at[1]->beeps, at[0]->beeps) << letter;
    }
}

TEST(StandardEditor, HToTheSpreadsheetFileWritesFourteenRecords) {
    EditorRig m;
    m.files.put("TRANSCKS", "0\r\n");
    m.run("31 <F7><F7><F7>H");
    std::string expected;
    const std::vector<std::string>& entries = standard_editor_help_entries();
    ASSERT_EQ(entries.size(), 18u);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (k == 0 || k == 1 || k == 9 || k == 10) continue;
        expected += "\"" + entries[k] + "\"\r\n";
    }
    EXPECT_EQ(m.files.get("123.PRN"), expected + "\r\n");
    EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 14);
}

TEST(StandardEditor, HOnTheScreenEmptiesTheWindowAndFillsItAgain) {
    EditorRig m;
    m.files.put("TRANSCKS", "0\r\n");
    m.run("31 HH");
    const auto at = m.prompts();
    ASSERT_EQ(at.size(), 3u);
    for (int r = 15; r <= 23; ++r) {
        EXPECT_EQ(at[1]->row(r), kBlankRow) << r;
        EXPECT_EQ(at[2]->row(r), at[0]->row(r)) << r;
    }
}

// The month's transaction file on disk changes behind TALLY's back while
// the list selection is shown: the accounting screen shows what it holds in
// memory until it reads the month again.
TEST(StandardEditor, TheMonthIsReadAgainOnlyAfterAListWasChosen) {
    const std::string one = list_bytes({R"(45.5,61,12,4277,"GROCERIES",3,1041," ")"});
    struct Case {
        const char* editor_keys;
        const char* count_shown;
    };
    const Case cases[] = {
        {"3<Enter>", "THERE ARE 5 TRANSACTIONS"},  // quit at the selection
        {"37Q", "THERE ARE 5 TRANSACTIONS"},
        {"31 Q", "THERE IS 1 TRANSACTION"},  // a list edited
    };
    for (const Case& c : cases) {
        EditorRig m;
        m.files.put("TRANSCKS", "0\r\n");
        m.at_wait = [&one](EditorRig& r) {
            if (r.waits.back().shows("1 - CHECKS,")) r.files.put("T09.88", one);
        };
        m.run(std::string("1<Enter>Q") + c.editor_keys + "1<Enter>L");
        EXPECT_TRUE(m.waits.back().shows(c.count_shown)) << c.editor_keys;
        EXPECT_EQ(m.t.transaction_file_name, "T09.88") << c.editor_keys;
        EXPECT_EQ(m.files.get("TRANSCKS"), "0\r\n") << c.editor_keys;
    }
}

TEST(StandardEditor, InsertEditDeleteAndSaveTheList) {
    EditorRig m;
    m.files.put("TRANSOTR", "0\r\n");
    m.files.put("PAYEES", " 2 \r\n\"LANDLORD\",\"RENT\"\r\n\"DR. SMITH\",\"VISIT\"\r\n");
    const AccountTable disk = read_accounts(m.files.get("A09.88"), "A09.88");
    // Account 1's balance in memory at each key wait.
    std::vector<double> cash;
    m.at_wait = [&cash](EditorRig& r) { cash.push_back(r.t.accounts.at(1).current); };
    // Three entries, the third refused with N; field 6, the payee number, of
    // entry 1; entry 2 deleted; Q; then the accounting screen.
    m.run(
        "33 "
        "I600 61 14 RENT|7<Enter><Enter>20 1 61 CASH BACK<Enter><Enter>5 5 61 X<Enter>N"
        "E1<Enter>62<Enter>0"
        "D2<Enter><Enter>"
        "Q1<Enter>");
    EXPECT_EQ(m.files.get("TRANSOTR"), list_bytes({R"(600,61,14,4277,"RENT",7,2," ")"}));
    EXPECT_EQ(m.times_written("TRANSOTR"), 1);
    // "N" ends the insert command: the command prompt follows.
    std::size_t refused = 0;
    while (refused < m.waits.size() && !(m.waits[refused].row(11) == row_of({{21, "X"}}) &&
                                         m.waits[refused].shows("IS THE TRANSACTION OKAY")))
        ++refused;
    ASSERT_LT(refused + 1, m.waits.size());
    EXPECT_EQ(m.waits[refused + 1].row(12), kPromptRow);
    // The edit form calls field 6 the payee number and shows the payees.
    const Wait& form = m.first_showing("6 - PAYEE NUMBER");
    EXPECT_EQ(form.row(7).substr(34, 3), " 0 ");
    const Wait& asked = m.first_showing("ENTER PAYEE NUMBER");
    EXPECT_TRUE(asked.shows("LANDLORD"));
    EXPECT_TRUE(asked.shows("DR. SMITH"));
    // Entry posts in memory; the delete undoes nothing.
    const Wait& question = m.first_showing("DO YOU WANT TO DELETE THIS TRANSACTION");
    const auto d = static_cast<std::size_t>(&question - m.waits.data());
    EXPECT_TRUE(question.shows("CASH BACK"));
    EXPECT_EQ(cash[d], disk.at(1).current + 20);
    ASSERT_LT(d + 1, m.waits.size());
    EXPECT_EQ(m.waits[d + 1].row(12), kPromptRow);
    EXPECT_EQ(cash[d + 1], cash[d]);
    // The month's files stay as they were, and the accounting screen has
    // the month from them again.
    for (const char* name : {"A09.88", "T09.88", "CONTROL", "PAYEES"}) {
        EXPECT_EQ(m.times_written(name), 0) << name;
    }
    EXPECT_EQ(m.t.accounts.at(61).current, disk.at(61).current);
    EXPECT_EQ(m.t.accounts.at(1).current, disk.at(1).current);
    EXPECT_EQ(m.t.transactions.count(), test::kFixtureTransactionCount);
    EXPECT_EQ(m.waits.back().row(12), kPromptRow);
}

TEST(StandardEditor, AClosedMonthDoesNotStopChangesToTheList) {
    EditorRig m;
    AccountTable closed = read_accounts(m.files.get("A09.88"), "A09.88");
    closed.closed = true;
    m.files.put("A09.88", account_file_bytes(closed));
    m.files.put("TRANSDIS", "0\r\n");
    m.run("32 I25 5 62 INSURANCE<Enter><Enter><Enter>E1<Enter>5MONTHLY<Enter>0Q1<Enter>I");
    EXPECT_EQ(m.files.get("TRANSDIS"), list_bytes({R"(25,5,62,4277,"MONTHLY",0,0," ")"}));
    // The month itself is closed again when it is next loaded: only its I
    // shows the banner.
    const Wait& banner = m.first_showing("IS CLOSED");
    EXPECT_EQ(&banner, &m.waits.back());
}

TEST(StandardEditor, AListLongerThanTheTableKeepsItsFirstEntries) {
    ProgramParameters p = editor_parameters();
    p.slot(28) = 2;
    EditorRig m(p);
    m.files.put("TRANSCKS", list_bytes({R"(1,61,10,0,"ONE",0,0," ")", R"(2,61,10,0,"TWO",0,0," ")",
                                        R"(3,61,10,0,"THREE",0,0," ")"}));
    m.run("31  E2<Enter>5NEW<Enter>0Q");
    EXPECT_TRUE(m.ever_shown("THE TRANSACTION FILE HAS MORE RECORDS THAN ALLOWED"));
    EXPECT_EQ(m.files.get("TRANSCKS"),
              list_bytes({R"(1,61,10,0,"ONE",0,0," ")", R"(2,61,10,0,"NEW",0,0," ")"}));
}

// Two standard checks entered with their payees, one chosen from the list
// and one typed new, then entered into the month by B.
TEST(StandardEditor, StandardChecksWithPayeesGoIntoTheMonthWithB) {
    ProgramParameters p = editor_parameters();
    p.slot(1) = 1040;  // 61 is a checking account
    EditorRig m(p);
    m.files.put("TRANSCKS", "0\r\n");
    m.files.put("PAYEES", " 2 \r\n\"LANDLORD\",\"RENT\"\r\n\"DR. SMITH\",\"VISIT\"\r\n");
    const AccountTable disk = read_accounts(m.files.get("A09.88"), "A09.88");
    m.run(
        "31 "
        // Entry, confirmation, ASSIGN A PAYEE, payee 1, its confirmation.
        "I600 61 14 RENT<Enter><Enter><Enter>1<Enter><Enter>"
        // A new payee with its reference.
        "82.13 61 13 ELECTRIC<Enter><Enter><Enter>CITY POWER<Enter>ACCT 42<Enter><Enter>"
        "<Enter>Q"
        // B with the checks: each entry, its check question, the payee's
        // confirmation; CHECK61 is missing (a key) and each check number is
        // the one offered.
        "1<Enter>B1"
        "<Enter><Enter><Enter> <Enter>"
        "<Enter><Enter><Enter><Enter>"
        "Q");
    EXPECT_EQ(m.files.get("TRANSCKS"), list_bytes({R"(600,61,14,4277,"RENT",0,1," ")",
                                                   R"(82.13,61,13,4277,"ELECTRIC",0,3," ")"}));
    EXPECT_EQ(m.files.get("PAYEES"),
              " 3 \r\n\"LANDLORD\",\"RENT\"\r\n\"DR. SMITH\",\"VISIT\"\r\n"
              "\"CITY POWER\",\"ACCT 42\"\r\n");
    EXPECT_TRUE(m.ever_shown("DO YOU WANT TO ASSIGN A PAYEE  [Y]"));
    EXPECT_FALSE(m.ever_shown("DO YOU WANT THIS PAYEE ENTERED INTO THE PAYEE FILE"));

    // B takes both payees by their numbers without asking, and leaves the
    // list as it is.
    const Wait& b = m.first_showing("DO YOU WANT TO PRINT A CHECK");
    const auto from = static_cast<std::size_t>(&b - m.waits.data());
    std::vector<std::string> payable;
    for (std::size_t i = from; i < m.waits.size(); ++i) {
        EXPECT_FALSE(m.waits[i].shows("(= to Search)")) << i;
        for (int r = 1; r <= kRows; ++r) {
            const std::string row = m.waits[i].row(r);
            if (row.find("MAKE CHECK PAYABLE TO:") != std::string::npos &&
                (payable.empty() || payable.back() != row))
                payable.push_back(row);
        }
    }
    EXPECT_EQ(payable,
              (std::vector<std::string>{row_of({{10, "MAKE CHECK PAYABLE TO:  LANDLORD"}}),
                                        row_of({{10, "MAKE CHECK PAYABLE TO:  CITY POWER"}})}));
    EXPECT_EQ(m.times_written("TRANSCKS"), 1);

    // The month saved with the two checks posted.
    const TransactionTable month = read_standard_list(m.files.get("T09.88"), "T09.88", 320).table;
    ASSERT_EQ(month.count(), test::kFixtureTransactionCount + 2);
    EXPECT_EQ(month.at(6).amount, 600);
    EXPECT_EQ(month.at(6).second_account, 14);
    EXPECT_EQ(month.at(7).amount, 82.13);
    EXPECT_EQ(month.at(7).second_account, 13);
    const AccountTable saved = read_accounts(m.files.get("A09.88"), "A09.88");
    EXPECT_EQ(saved.at(61).current, RoundCents(disk.at(61).current - 682.13));
    EXPECT_EQ(saved.at(14).current, RoundCents(disk.at(14).current - 600));
    EXPECT_EQ(saved.at(13).current, RoundCents(disk.at(13).current - 82.13));
    EXPECT_TRUE(m.waits.back().shows("3 - EDIT STANDARD TRANSACTIONS"));
}

}  // namespace
}  // namespace tw
