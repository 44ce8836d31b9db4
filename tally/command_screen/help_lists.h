#pragma once
#include <string>
#include <vector>

#include "tally/tally.h"

namespace tw {

// The many-months search's 16 help entries, 1 to 8 for the left column
// and 9 to 16 for the right.
const std::vector<std::string>& many_months_help_entries();

// The title row of the many-months search's help lines: "SEARCH FROM "
// with the start month and year, " TO " with the final month and year,
// after (78 - its length) / 2 blanks and padded to 80 columns.
std::string many_months_help_title(int start_month, int start_year, int final_month,
                                   int final_year);

// The help lines of a screen whose help begins with a title row.
std::vector<std::string> build_help_lines(const std::string& title,
                                          const std::vector<std::string>& entries);

// Which screen's help list H works on.
enum class HelpScreen { Accounting, StandardEditor, ManyMonths };

// H, HELP: the screen's n entries to the output destination, h = n / 2:
//   screen: the accounting screen switches its help window off or on (it
//     is not redrawn while it is off); the other screens exchange their
//     help lines with blank ones;
//   printer: entry k and at column 41 entry h + k for k = 1 to h, then a
//     carriage return, 20 blanks and "PRESS FUNCTION KEY 4 FOR LIST OF
//     FUNCTIONS"; no page heading, not counted for paging;
//   ACTLIST: an empty line, then the printer's lines;
//   123.PRN: every entry as a record of one text field; outside the
//     accounting screen without entries 1, 2, h + 1 and h + 2 (the title
//     and blank rows).
void show_help_list(Tally& t, HelpScreen screen, const std::vector<std::string>& entries);

// H of the accounting screen, with its 26 entries.
void accounting_help_list(Tally& t);

}  // namespace tw
