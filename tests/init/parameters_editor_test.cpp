// TLY_INIT's parameters editor (main-menu selection 2).
#include <gtest/gtest.h>

#include "init_rig.h"

namespace tw {
namespace {

using test::dump_row;
using test::InitRig;
using test::RunResult;

std::string spaces(int n) {
    return std::string(n, ' ');
}

// A rig with CONTROL, PAYEES and SRHCODES already in place, so that the later-run keys reach the
// main menu. The two lists are empty (a count of 0). Each key sequence gets an Editor of its own,
// because a run starts from the menu and leaves its files and screen changed.
struct Editor : InitRig {
    explicit Editor(const std::string& data_directory = "") {
        ProgramParameters p = test::default_parameters();
        p.data_directory = data_directory;
        files.put("CONTROL", control_bytes(p, ""));
        files.put("PAYEES", "0\r\n");
        files.put("SRHCODES", "0\r\n");
    }
    // The keys after the menu's "2".
    RunResult edit(std::string_view keys) {
        return run(std::string(test::kLaterRunToMenu) + "2" + std::string(keys));
    }
    // Without a write this gives back the parameters the constructor put there, so a check that a
    // value was kept proves a write only together with the count of writes.
    ProgramParameters written() const { return parse_control(files.get("CONTROL")); }
};

TEST(InitParametersEditor, BothScreensShowTheParametersAndLeavingUnchangedWritesNothing) {
    Editor m;
    RunResult r = m.edit("");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_EQ(m.row(1), spaces(9) + "There are several parameters that control the execution of");
    EXPECT_EQ(m.row(5), spaces(9) + "not delete any files without your permission.");
    EXPECT_EQ(m.row(6), "");
    EXPECT_EQ(m.row(7), spaces(9) + "1 - DRIVE or PATH TO MONTHLY ACCOUNT & TRANSACTION FILES");
    EXPECT_EQ(m.row(8), spaces(61) + "DEFAULT DRIVE");
    const char* values[] = {"ON", "OFF", "ON", "|", "IBM", "YES", "   320", "   300", "   300"};
    for (int item = 2; item <= 10; ++item) {
        SCOPED_TRACE(item);
        // A two-digit number starts one column further left, so that the dashes line up: "2 - "
        // from column 10 and "10 -" from column 9 both have the dash in column 12.
        EXPECT_EQ(m.terminal.text_at(item + 7, item >= 10 ? 9 : 10, 4),
                  std::to_string(item) + (item >= 10 ? " -" : " - "));
        // substr counts from 0, so 61 is screen column 62, where the values start. The limits are
        // right-aligned in six places, hence the blanks before 320.
        EXPECT_EQ(m.row(item + 7).substr(61), values[item - 2]);
    }
    EXPECT_EQ(m.row(18), spaces(8) + "11 - CHANGE SCREEN COLORS");
    EXPECT_EQ(m.row(19), "");
    EXPECT_EQ(m.row(20), spaces(13) + "SELECT FEATURE TO CHANGE OR TOGGLE [QUIT]?");
    EXPECT_EQ(m.terminal.cursor_row(), 20);
    // 13 blanks and the 42 characters of the prompt end at column 55; one blank follows, and the
    // reply starts at 57.
    EXPECT_EQ(m.terminal.cursor_col(), 57);
    EXPECT_EQ(m.row(25), spaces(14) + "More Parameters Can Be Changed After This Screen");

    Editor two;
    two.edit("<Enter>");
    EXPECT_EQ(two.row(3), spaces(11) + "ADDITIONAL PERSONAL PREFERENCE CONFIGURATION PARAMETERS");
    EXPECT_EQ(two.row(7), spaces(9) + "1 - SET CAPS LOCK ON AT START" + spaces(23) + "YES");
    EXPECT_EQ(two.row(8), spaces(9) + "2 - SET NUM LOCK ON AT START" + spaces(24) + "YES");
    EXPECT_EQ(two.row(9), spaces(9) + "3 - DISPLAY TRANSACTION TOTALS" + spaces(22) + "YES");
    EXPECT_EQ(two.row(10), spaces(9) + "4 - PRINT TRANSACTION TOTALS" + spaces(24) + "YES");
    EXPECT_EQ(two.row(11), spaces(9) + "5 - TRANSACTION INPUT MODE" + spaces(26) + "PROMPT");
    EXPECT_EQ(two.row(13), spaces(13) + "SELECT FEATURE TO CHANGE OR TOGGLE [QUIT]?");

    Editor leave;
    // Enter at the first screen goes on to the second, and "q" there goes back to the main menu,
    // just as an empty reply does.
    leave.edit("<Enter>q<Enter>");
    EXPECT_EQ(leave.row(15), spaces(28) + "SELECT  [3]?");
    // The files put by the constructor do not count as writes, so 0 means that CONTROL was not
    // rewritten.
    EXPECT_EQ(leave.files.total_writes(), 0);
}

// A lone letter becomes a drive, and a directory gets a closing backslash unless it already ends
// in a slash of either kind. "0" clears the path, while a blank or empty reply keeps the old one.
// A refused reply keeps it too, after an error message.
TEST(InitParametersEditor, PathReplies) {
    const struct {
        const char* reply;
        const char* path;  // the data path afterwards
        bool erroneous;
    } cases[] = {
        {"b", "B:", false},
        {"B:", "B:", false},
        {"c:\\acct", "C:\\ACCT\\", false},
        {"C:\\ACCT\\", "C:\\ACCT\\", false},
        {"ACCT", "ACCT\\", false},
        {"\\ACCT", "\\ACCT\\", false},
        {"B:ACCT", "D:\\OLD\\", true},
        {"3", "D:\\OLD\\", true},
        {"0", "", false},
        {"   ", "D:\\OLD\\", false},
        {"", "D:\\OLD\\", false},
        {"/home/me/books", "/HOME/ME/BOOKS\\", false},
        {"/home/me/books/", "/HOME/ME/BOOKS/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("reply '") + c.reply + "'");
        Editor m("D:\\OLD\\");
        std::string keys = std::string("1<Enter>") + c.reply + "<Enter>";
        // The error message waits for a key. Without this blank the run would stop there, and in
        // the second run the first Enter would be spent on the message.
        if (c.erroneous) keys += " ";
        m.edit(keys);
        // The question is erased once it is answered, so it is looked for in the screens kept at
        // each wait and not on the final one. The result is an index into those screens, and the
        // error must come at a later one.
        const int asked = m.first_wait_showing("ENTER THE NEW PATH (0 = NO PATH)  [D:\\OLD\\]? ");
        ASSERT_GE(asked, 0);
        EXPECT_EQ(dump_row(m.screens[asked], 22).rfind(spaces(13) + "ENTER THE NEW PATH", 0), 0u);
        if (c.erroneous) {
            const int error = m.first_wait_showing("ERRONEOUS PATH", asked);
            ASSERT_GT(error, asked);
            EXPECT_EQ(dump_row(m.screens[error], 23), spaces(13) + "ERRONEOUS PATH .  .  ." +
                                                          spaces(4) + "PRESS ANY KEY TO CONTINUE");
        }
        // The path line and the question area are redrawn.
        const std::string shown = *c.path ? c.path : "DEFAULT DRIVE";
        EXPECT_EQ(m.row(8), spaces(61) + shown);
        for (int row : {21, 22, 23}) EXPECT_EQ(m.row(row), "");
        // Choosing the item counts as a change: leaving writes CONTROL.
        Editor leave("D:\\OLD\\");
        // The first Enter goes on to the second screen, the second leaves it for the main menu.
        leave.edit(keys + "<Enter><Enter>");
        EXPECT_EQ(leave.files.writes("CONTROL"), 1);
        EXPECT_EQ(leave.written().data_directory, c.path);
    }
}

TEST(InitParametersEditor, ALongPathEndsAtColumn78) {
    Editor m;
    // 3 + 26 + 1 = 30 characters, so a path ending at column 78 starts at column 49, after 48
    // blanks.
    const std::string path = "C:\\" + std::string(26, 'A') + "\\";
    m.edit("1<Enter>c:\\" + std::string(26, 'a') + "<Enter>");
    EXPECT_EQ(m.terminal.text_at(8, 49, 30), path);
    EXPECT_EQ(m.row(8), spaces(48) + path);
    // Up to 17 characters the path stands at column 62; longer, it ends
    // at column 78.
    Editor shorter;
    // 18 characters, the first length that has to move: 78 - 18 + 1 = 61, one column left of the
    // usual 62.
    shorter.edit("1<Enter>c:\\abcdefghijklmn<Enter>");
    EXPECT_EQ(shorter.row(8), spaces(60) + "C:\\ABCDEFGHIJKLMN\\");
    Editor seventeen;
    seventeen.edit("1<Enter>c:\\abcdefghijklm<Enter>");
    EXPECT_EQ(seventeen.row(8), spaces(61) + "C:\\ABCDEFGHIJKLM\\");
}

TEST(InitParametersEditor, ToggleTwiceStillWritesControl) {
    Editor m;
    m.edit("3<Enter>3<Enter><Enter><Enter>");
    EXPECT_EQ(m.files.writes("CONTROL"), 1);
    // The second toggle restores the first value, so the bytes are the same as before; the one
    // write shows that a change is noted when an item is chosen, not found by comparing values.
    EXPECT_EQ(m.files.get("CONTROL"), control_bytes(test::default_parameters(), ""));
    EXPECT_EQ(m.row(15), spaces(28) + "SELECT  [3]?");

    Editor once;
    once.edit("3<Enter>");
    EXPECT_EQ(once.row(10).substr(61), "ON");
}

TEST(InitParametersEditor, ItemsChangeTheirParameters) {
    const struct {
        const char* keys;  // after the menu's "2", ending on screen 1
        // The number of the parameter in CONTROL, which is not the number of the item on the
        // screen.
        int slot;
        // The stored number. A delimiter is kept as its character code: 35 for "#", 124 for "|".
        int value;
        int row;
        const char* shown;
    } cases[] = {
        {"2<Enter>", 16, 1, 9, "OFF"},
        {"3<Enter>", 24, 1, 10, "ON"},
        {"6<Enter>", 18, 1, 13, "HERCULES"},
        {"7<Enter>", 25, 1, 14, "NO"},
        {"5<Enter>#", 22, 35, 12, "#"},
        {"5<Enter><Enter>", 22, 124, 12, "|"},
        {"8<Enter>0<Enter>", 28, 320, 15, "   320"},
        {"8<Enter>-5<Enter>", 28, 320, 15, "   320"},
        {"8<Enter><Enter>", 28, 320, 15, "   320"},
        {"8<Enter>1200<Enter>", 28, 1200, 15, " 1,200"},
        {"9<Enter>40000<Enter>500<Enter>", 29, 500, 16, "   500"},
        {"1032767<Enter>", 30, 32767, 17, "32,767"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Editor m;
        // A selection of two digits is taken at its second digit, one digit needs Enter.
        // "1032767<Enter>" is therefore item 10 and then the reply 32767. For a limit, 0, a
        // negative number and an empty reply keep the old value; 40000 is refused and asked for
        // again, and the 500 after it is stored.
        m.edit(c.keys);
        EXPECT_EQ(m.row(c.row).substr(61), c.shown);
        // The question is gone.
        for (int row : {21, 22, 23, 24}) EXPECT_EQ(m.row(row), "") << row;
        Editor leave;
        leave.edit(std::string(c.keys) + "<Enter><Enter>");
        EXPECT_EQ(leave.files.writes("CONTROL"), 1);
        EXPECT_EQ(leave.written().slot(c.slot), c.value);
    }
}

TEST(InitParametersEditor, QuestionsOfTheItems) {
    Editor delimiter;
    delimiter.edit("5<Enter>");
    EXPECT_EQ(delimiter.row(22),
              spaces(9) + "ENTER A NEW CHARACTER TO BE USED IN THE TRANSACTION INPUT");
    EXPECT_EQ(delimiter.row(23), spaces(9) + "TO SIGNAL THE START OF THE SEARCH CODE  [|]?");
    Editor limit;
    limit.edit("10");
    EXPECT_EQ(limit.row(22), spaces(13) + "ENTER THE MAXIMUM NUMBER OF SEARCH CODES  [300]?");
    Editor over;
    // The refused 40000 stays on row 22; the message and the new question mark go below it.
    over.edit("9<Enter>40000<Enter>");
    EXPECT_EQ(over.row(22), spaces(13) + "ENTER THE MAXIMUM NUMBER OF PAYEES  [300]? 40000");
    EXPECT_EQ(over.row(23), "VALUE MUST BE LESS THAN 32768 - REENTER");
    EXPECT_EQ(over.row(24), "?");
}

TEST(InitParametersEditor, ASelectionOutOfRangeIsAnEntryError) {
    Editor m;
    // 12 is one past the last item. The message goes two rows below the prompt, which is asked
    // again in its place.
    m.edit("12");
    EXPECT_EQ(m.row(22), spaces(13) + "ENTRY ERROR. . . REENTER");
    EXPECT_EQ(m.row(20), spaces(13) + "SELECT FEATURE TO CHANGE OR TOGGLE [QUIT]?");
    Editor next;
    // The next valid reply removes the message and still acts: item 2 goes to OFF.
    next.edit("x<Enter>2<Enter>");
    EXPECT_EQ(next.row(22), "");
    EXPECT_EQ(next.row(9).substr(61), "OFF");
    // Screen 2: the message row follows the prompt.
    Editor two;
    two.edit("<Enter>7<Enter>");
    EXPECT_EQ(two.row(15), spaces(13) + "ENTRY ERROR. . . REENTER");
    Editor two_next;
    two_next.edit("<Enter>7<Enter>1<Enter>");
    EXPECT_EQ(two_next.row(15), "");
    EXPECT_EQ(two_next.row(7).substr(61), "NO");
}

TEST(InitParametersEditor, PreferencesToggleTheirBits) {
    Editor m;
    m.edit("<Enter>5<Enter>");
    EXPECT_EQ(m.row(11).substr(61), "FREE FORM");
    Editor leave;
    leave.edit("<Enter>5<Enter><Enter>");
    // 8192 + 16: item 5 is the bit 16, and it is set for FREE FORM and clear for PROMPT.
    EXPECT_EQ(leave.written().slot(20), 8208);
    Editor all;
    all.edit("<Enter>1<Enter>2<Enter>3<Enter>4<Enter>5<Enter><Enter>");
    // 31 is 1 + 2 + 4 + 8 + 16, one bit for each of the five items. They start clear, which shows
    // as YES or PROMPT, and the 8192 is left alone by the toggles.
    EXPECT_EQ(all.written().slot(20), 8192 + 31);
    EXPECT_EQ(all.row(15), spaces(28) + "SELECT  [3]?");
}

TEST(InitParametersEditor, AutoReturnActsFromTheNextReply) {
    Editor m;
    m.edit("4<Enter>3");
    // The reply "3" waits for Enter now.
    EXPECT_EQ(m.row(11).substr(61), "OFF");
    EXPECT_EQ(m.row(20), spaces(13) + "SELECT FEATURE TO CHANGE OR TOGGLE [QUIT]? 3");
    // Row 10 is item 3. It would read ON if the "3" had been taken already.
    EXPECT_EQ(m.row(10).substr(61), "OFF");
}

TEST(InitParametersEditor, ColourChooser) {
    Editor m;
    m.edit("11");
    EXPECT_EQ(m.row(1), "");
    EXPECT_EQ(m.row(2), spaces(27) + "0   " + std::string() + "████████████████████");
    // Colour n stands on row n + 2, so 15 is on row 17. The first 31 columns hold the number; the
    // sample bar starts at column 32.
    EXPECT_EQ(m.row(17).substr(0, 31), spaces(26) + "15   ");
    // The high hexadecimal digit is the background and the low one the foreground: 0x1F is colour
    // 15 on 1, and 0x11 on row 3 is colour 1 on 1.
    EXPECT_EQ(m.terminal.screen().at(17, 32).attr, 0x1F);
    EXPECT_EQ(m.terminal.screen().at(3, 32).attr, 0x11);
    EXPECT_EQ(m.row(20), spaces(21) + "ENTER FOREGROUND COLOR  [7]?");

    Editor again;
    // After "11" the replies are 16 and x, both refused, then 14, taken as the foreground, and 8,
    // refused as the background.
    again.edit("1116<Enter>x<Enter>14<Enter>8<Enter>");
    EXPECT_TRUE(again.shows(spaces(21) + "ENTER FOREGROUND COLOR  [7]? 16"));
    EXPECT_TRUE(again.shows(spaces(21) + "ENTER FOREGROUND COLOR  [7]? x"));
    // The background offers 1, whatever it was.
    EXPECT_TRUE(again.shows(spaces(21) + "ENTER BACKGROUND COLOR  [1]? 8"));
    // The question is asked again after the refused 8. The cursor waits on its row, so no row
    // number is fixed here.
    EXPECT_EQ(again.row(again.terminal.cursor_row()), spaces(21) + "ENTER BACKGROUND COLOR  [1]?");

    Editor chosen;
    chosen.edit("1114<Enter><Enter>");
    // The colours apply at once; the items come back without the
    // introduction.
    EXPECT_EQ(chosen.row(1), "");
    EXPECT_EQ(chosen.row(7),
              spaces(9) + "1 - DRIVE or PATH TO MONTHLY ACCOUNT & TRANSACTION FILES");
    // Foreground 14 (E) on background 1, which the empty second reply accepted.
    EXPECT_EQ(chosen.terminal.screen().at(7, 10).attr, 0x1E);
    EXPECT_EQ(chosen.row(25), "");
    Editor leave;
    leave.edit("1114<Enter><Enter><Enter><Enter>");
    EXPECT_EQ(leave.written().foreground, 14);
    EXPECT_EQ(leave.written().background, 1);
    Editor kept;
    // Two empty replies keep both colours, and the other two Enters leave the two screens.
    kept.edit("11<Enter><Enter><Enter><Enter>");
    EXPECT_EQ(kept.written().foreground, 7);
    EXPECT_EQ(kept.written().background, 1);
}

}  // namespace
}  // namespace tw
