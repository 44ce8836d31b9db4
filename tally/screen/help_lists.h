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

}  // namespace tw
