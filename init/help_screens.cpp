/*
 * Puts up two pages of introduction text, either as a plain step of the start or on top of work in
 * progress when F1 or F2 is pressed. Each page is an array of lines, joined into one string and
 * handed to the console's block writer in one call. The key handler puts the same drawing routine
 * between saving and restoring the screen, the console state and the live keys, so that the
 * interrupted question can go on.
 */
#include "init/help_screens.h"

#include <array>
#include <string>
#include <string_view>

namespace tw {

namespace {

constexpr std::string_view kHelpScreen1[] = {
    "     This program will create eight files necessary for",
    "running TALLYWISE.  These files are:",
    " ",
    "1.  A file that holds your customized operating parameters",
    "is named 'CONTROL'.   Use this program to review and change",
    "these parameters.",
    " ",
    "2.  Data files for the current month for accounts and",
    "transactions.  The names will contain the month and year.",
    "For example, for January 1986 the file names are 'A01.86'",
    "and 'T01.86'.  The A is for account files and the T is",
    "for transaction files.  A new pair will be automatically",
    "created at the close of each month.",
    " ",
    "3.  A file to contain the names of people or businesses",
    "to whom you frequently write checks.  A memo, such as your",
    "current account number with that business, can be stored",
    "and be printed on the memo line of your check.  This file",
    "is named 'PAYEES'.",
};

constexpr std::string_view kHelpScreen2[] = {
    "4.  A file to contain search codes and their nomenclature.",
    "This file is named 'SRHCODES'.",
    " ",
    "5.  Three files for transactions that are frequently used.",
    "These will allow automatic entry for repetitive processing.",
    "These files are named 'TRANSCKS', 'TRANSDIS' AND 'TRANSOTR'.",
    " ",
    "     You will only be entering data into the CONTROL file",
    "with this program.  The other files will be created now and",
    "initialized for TALLYWISE to use.",
    " ",
    "     This program may be rerun whenever you want to recreate",
    "any or all of these files.  You may want to experiment with",
    "TALLYWISE, and then recreate the account and transaction",
    "files to start again.  This program will not delete any",
    "existing file without first asking for your permission.  It",
    "also can change some program parameters.",
    " ",
    "     These instructions may be reviewed at any time while",
    "executing this program by pressing function keys 1 or 2.",
};

template <std::size_t N>
std::string joined(const std::string_view (&lines)[N]) {
    // The last line gets its '~' as well: "A" and "B" become "A~B~". A '~' inside a help line
    // could not be told from the mark that closes it.
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += '~';
    }
    return text;
}

}  // namespace

// Screen 2 has 20 lines against 19 on screen 1, so its prompt stands one row lower. A line added
// to either text may need a new row here.
int help_screen_key_row(int n) {
    return n == 1 ? 22 : 23;
}

void show_help_screen(Console& c, int n) {
    c.clear();
    if (n == 1)
        c.service.write_block(60, joined(kHelpScreen1), 2, 13, 0);
    else
        c.service.write_block(63, joined(kHelpScreen2), 2, 13, 0);
}

void help_key(Initializer& in, int n) {
    Console& c = in.console;
    FunctionKeys& keys = c.fkeys;
    const std::array<bool, 10> live = keys.enabled_keys();
    Console::HandlerState state = c.handler_entry();
    // Only F1 and F2 are dead while a help screen is shown.
    for (int k = 3; k <= 10; ++k) keys.enable(k, live[static_cast<std::size_t>(k - 1)]);
    // The page must be saved before the help text clears the screen. With F1 and F2 dead, no
    // second help screen can overwrite the saved page; F5 keeps its own copy of the screen.
    c.service.save_page(0);
    show_help_screen(c, n);
    press_any_key_at(c, help_screen_key_row(n), 40);
    c.service.restore_page(0);
    c.handler_exit(state);
    keys.enable_keys(live);
}

}  // namespace tw
