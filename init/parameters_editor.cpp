/*
 * Lets the user change the program parameters on two screens, each a loop that draws the current
 * values, asks for an item and applies it. Changes go straight into the parameters in memory,
 * mostly into numbered slots, and the next pass of the loop shows them. Both screens share the
 * changed flag, and CONTROL is written once, when the second screen is left. The row of the last
 * error message is kept in the Initializer so that the next reply can erase it.
 */
#include "init/parameters_editor.h"

#include <string>
#include <string_view>

#include "common/checks/picture_format.h"
#include "init/colour_chooser.h"
#include "init/path_entry.h"

namespace tw {

namespace {

// The value texts, each with its trailing blanks.
constexpr std::string_view kValueTexts[] = {
    "ON ", "OFF", "ON ", "IBM      ", "HERCULES", "YES", "NO ", "YES", "PROMPT   ", "FREE FORM",
};

// Text `offset + slot value`; a slot holding anything but 0 or 1 (written
// by hand) shows as 1.
std::string_view value_text(std::int16_t value, int offset) {
    // The offset picks a pair of neighbouring texts: with 3, value 0 gives IBM and 1 gives
    // HERCULES. Offset 1 gives OFF for 0 and ON for 1, the reverse of offset 0.
    return kValueTexts[offset + (value == 0 ? 0 : 1)];
}

// The empty first entry lets the item number serve as the index.
constexpr const char* kScreenOneLabels[] = {
    "",
    "1 - DRIVE or PATH TO MONTHLY ACCOUNT & TRANSACTION FILES",
    "2 - TOGGLE GOOD DAY MESSAGE ON/OFF",
    "3 - TOGGLE BEEP AT COMMAND ERROR ON/OFF",
    "4 - TOGGLE AUTO RETURN ON/OFF",
    "5 - SELECT CHARACTER FOR TRANSACTION DELIMITER",
    "6 - TOGGLE IBM/HERCULES CARD",
    "7 - TOGGLE 'WANT TO PRINT A CHECK' DEFAULT Y or N",
    "8 - SELECT THE MAXIMUM NUMBER OF TRANSACTIONS",
    "9 - SELECT THE MAXIMUM NUMBER OF PAYEES",
    "10 - SELECT THE MAXIMUM NUMBER OF SEARCH CODES",
    "11 - CHANGE SCREEN COLORS",
};

constexpr const char* kScreenTwoLabels[] = {
    "",
    "1 - SET CAPS LOCK ON AT START",
    "2 - SET NUM LOCK ON AT START",
    "3 - DISPLAY TRANSACTION TOTALS",
    "4 - PRINT TRANSACTION TOTALS",
    "5 - TRANSACTION INPUT MODE",
};

constexpr int kValueColumn = 62;
constexpr int kPromptColumn = 14;

// The selection prompt on the row after the cursor's; returns the reply's
// number, 0 for an empty reply or "Q", -1 for anything else outside
// 1 to `last`.
int ask_item(Initializer& in, int last) {
    Console& c = in.console;
    c.new_line();
    c.tab(kPromptColumn);
    c.print("SELECT FEATURE TO CHANGE OR TOGGLE [QUIT]    ");
    // The blanks that end the prompt wipe a reply left on this row by an earlier pass; the cursor
    // goes back to just after the bracket.
    c.locate(c.screen.row(), 55);
    c.max_length = 2;
    c.integer_input();
    const int row = c.screen.row(), col = c.screen.col();
    // An "ENTRY ERROR" from the pass before is erased once a new reply is in. The cursor is put
    // back afterwards because the item's question starts from it.
    c.screen.blank(in.message_row, kPromptColumn, kCols - kPromptColumn + 1);
    c.locate(row, col);
    // Tested before the range, where a number below 1 would turn Enter or Q into an entry error.
    if (c.answer.empty() || replied_quit(c)) return 0;
    if (c.int_value < 1 || c.int_value > last) return -1;
    return c.int_value;
}

void entry_error(Initializer& in) {
    Console& c = in.console;
    c.new_line();
    // Remembered so that the next ask_item knows which row to blank.
    in.message_row = c.screen.row();
    c.tab(kPromptColumn);
    c.print("ENTRY ERROR. . . REENTER");
}

// The question of an item is erased: 150 blanks from the row above the
// row it began on, column 10, and whatever else it left up to the cursor.
void erase_question(Console& c, int first_row) {
    // For a question begun on row 22 with 80-column rows, the blanks cover columns 10 to 80 of row
    // 21 and the first 79 columns of row 22. The loop then clears from row 23 up to the row before
    // the cursor's.
    blank_run(c.screen, first_row - 1, 10, 150);
    for (int r = first_row + 1; r < c.screen.row() && r <= kRows; ++r) c.screen.blank(r, 1, kCols);
}

void show_screen_one(Initializer& in, bool refresh_path) {
    Screen& s = in.console.screen;
    const ProgramParameters& p = in.params;
    s.put_text(7, 10, kScreenOneLabels[1]);
    if (refresh_path) {
        // A new path may be shorter than the old one or start further right, so the whole row is
        // cleared first. The 300 blanks remove the path question and its error message from row 20
        // onwards.
        s.blank(8, 1, kCols);
        blank_run(s, 20, 14, 300);
    }
    const std::string& path = p.data_directory;
    const int length = static_cast<int>(path.size());
    if (path.empty())
        s.put_text(8, kValueColumn, "DEFAULT DRIVE");
    else
        s.put_text(8, length > 17 ? std::max(1, 79 - length) : kValueColumn, path);
    for (int item = 2; item <= 11; ++item) {
        const int row = item + 7;
        // Items 10 and 11 start one column further left, which keeps the dashes in line with those
        // of the one-digit items.
        s.put_text(row, item >= 10 ? 9 : 10, kScreenOneLabels[item]);
        s.put_text(row, kValueColumn, screen_one_value(p, item));
    }
    // ask_item begins with a new line, so the prompt lands on row 20, below the last item on row
    // 18.
    in.console.locate(19, 1);
}

void limit_item(Initializer& in, int slot, const char* what) {
    Console& c = in.console;
    const int first_row = c.screen.row();
    // A reference into the parameters: the assignment below is the change itself.
    std::int16_t& value = in.params.slot(slot);
    c.tab(kPromptColumn);
    c.print(std::string("ENTER THE MAXIMUM NUMBER OF ") + what + "  [" + std::to_string(value) +
            "]");
    c.integer_input();
    // A number of 0 or less keeps the old limit.
    if (c.int_value > 0) value = c.int_value;
    erase_question(c, first_row);
}

void delimiter_item(Initializer& in) {
    Console& c = in.console;
    const int first_row = c.screen.row();
    std::int16_t& delimiter = in.params.slot(22);
    c.tab(10);
    c.print_line("ENTER A NEW CHARACTER TO BE USED IN THE TRANSACTION INPUT");
    c.tab(10);
    c.print("TO SIGNAL THE START OF THE SEARCH CODE  [");
    const char current = static_cast<char>(delimiter & 0xFF);
    c.print(std::string_view(&current, 1));
    c.print("]");
    c.single_key();
    // Going through unsigned char stores a character above 127 as 128 to 255 and not as a negative
    // number. An empty reply keeps the delimiter.
    if (!c.answer.empty()) delimiter = static_cast<unsigned char>(c.answer[0]);
    erase_question(c, first_row);
}

void toggle(std::int16_t& slot, int bit) {
    // Only the given bit flips and the others stay: with bit 4, 5 becomes 1, and 1 becomes 5
    // again.
    slot = static_cast<std::int16_t>(slot ^ bit);
}

void screen_one(Initializer& in) {
    Console& c = in.console;
    ProgramParameters& p = in.params;
    c.clear();
    c.screen.put_text(25, 15, "More Parameters Can Be Changed After This Screen");
    c.locate(1, 1);
    for (const char* line : {"There are several parameters that control the execution of",
                             "TALLYWISE.  If you are just starting to use TALLYWISE, I",
                             "recommend that you skip this section.  You may always return",
                             "to this section by running TLY_INIT again.  TLY_INIT will",
                             "not delete any files without your permission."}) {
        c.tab(10);
        c.print_line(line);
    }
    c.new_line();
    in.message_row = 22;
    bool refresh_path = true;
    for (;;) {
        show_screen_one(in, refresh_path);
        // Without a new path the next pass only writes over the old texts, without blanking the
        // path row and the rows under the prompt.
        refresh_path = false;
        const int item = ask_item(in, 11);
        if (item == 0) return;
        if (item < 0) {
            entry_error(in);
            continue;
        }
        c.new_line();
        switch (item) {
            case 1:
                path_entry(in, kPromptColumn);
                refresh_path = true;
                break;
            case 2:
                toggle(p.slot(16), 1);
                break;
            case 3:
                toggle(p.slot(24), 1);
                break;
            case 4:
                toggle(p.slot(23), 1);
                // The console has its own copy of this setting, so it must be updated here for the
                // toggle to act at once.
                c.auto_end_setting = p.slot(23);
                break;
            case 5:
                delimiter_item(in);
                break;
            case 6:
                toggle(p.slot(18), 1);
                break;
            case 7:
                toggle(p.slot(25), 1);
                break;
            case 8:
                limit_item(in, 28, "TRANSACTION RECORDS");
                break;
            case 9:
                limit_item(in, 29, "PAYEES");
                break;
            case 10:
                limit_item(in, 30, "SEARCH CODES");
                break;
            case 11:
                choose_colours(in);
                break;
        }
        // Set after each valid item, even when the reply to its question kept the old value.
        in.changed = true;
    }
}

void screen_two(Initializer& in) {
    Console& c = in.console;
    ProgramParameters& p = in.params;
    c.clear();
    c.screen.put_text(3, 12, "ADDITIONAL PERSONAL PREFERENCE CONFIGURATION PARAMETERS");
    for (;;) {
        for (int item = 1; item <= 5; ++item) {
            c.screen.put_text(item + 6, 10, kScreenTwoLabels[item]);
            c.screen.put_text(item + 6, kValueColumn, screen_two_value(p, item));
        }
        c.locate(12, 1);
        const int item = ask_item(in, 5);
        if (item == 0) break;
        if (item < 0) {
            entry_error(in);
            continue;
        }
        // Item n owns bit n - 1 of slot 20, so item 4 toggles the value 8.
        toggle(p.slot(20), 1 << (item - 1));
        in.changed = true;
    }
    // The flag may also come from screen one, so its changes are written here even when nothing
    // was toggled on this screen.
    if (in.changed) write_control(in);
}

}  // namespace

std::string screen_one_value(const ProgramParameters& p, int item) {
    switch (item) {
        case 1:
            return p.data_directory.empty() ? "DEFAULT DRIVE" : p.data_directory;
        case 2:
            return std::string(value_text(p.slot(16), 0));
        case 3:
            return std::string(value_text(p.slot(24), 1));
        case 4:
            return std::string(value_text(p.slot(23), 0));
        case 5:
            return std::string(1, static_cast<char>(p.slot(22) & 0xFF));
        case 6:
            return std::string(value_text(p.slot(18), 3));
        case 7:
            return std::string(value_text(p.slot(25), 5));
        case 8:
            return FormatPicture("#####,", p.slot(28));
        case 9:
            return FormatPicture("#####,", p.slot(29));
        case 10:
            return FormatPicture("#####,", p.slot(30));
        default:
            return {};
    }
}

std::string screen_two_value(const ProgramParameters& p, int item) {
    if (item < 1 || item > 5) return {};
    // A slot value of 20 (16 + 4) has the bits of items 3 and 5 set.
    const bool set = (p.slot(20) & (1 << (item - 1))) != 0;
    if (item == 5) return std::string(kValueTexts[set ? 9 : 8]);
    return std::string(kValueTexts[set ? 6 : 5]);
}

void edit_parameters(Initializer& in) {
    screen_one(in);
    screen_two(in);
    // Reached only when both screens return; a BackToMenu thrown on the way keeps the default set
    // by its thrower.
    in.default_selection = 3;
}

}  // namespace tw
