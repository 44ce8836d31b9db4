#include "tally/screen/help_lists.h"

#include "common/dates/day_number.h"
#include "common/files/number_text.h"
#include "tally/screen/help_window.h"

namespace tw {

namespace {

constexpr std::size_t kTitleSpan = 78;

std::string month_and_year(int month, int year) {
    return std::string(month_full_name(month)) + signed_number_text(year);
}

}  // namespace

const std::vector<std::string>& many_months_help_entries() {
    // Order decides the layout: entry k shares a row with entry k + 8, so blank entries 1 and 9
    // give an empty row. Adding an entry shifts the pairs.
    static const std::vector<std::string> entries = {
        " ",
        "A * LIST ACCOUNTS",
        "C   CHANGE SEARCH DATES",
        "F * FIND ALL TRANSACTIONS FOR AN ACT",
        "G * GET ALL TRANSACTIONS FOR AN AMOUNT",
        "H * HELP - THIS DISPLAY",
        "J * SEARCH BY CHECK NUMBER",
        "O * MULTIPLE CONDITION QUERY",
        " ",
        "Q X EXIT",
        "R * RETRIEVE TRANSACTIONS FOR A CODE",
        "S * SEARCH COMMENTS",
        "W   REWRITE SCREEN",
        "Y * SKIP LINE OR PAGE",
        " ",
        "  *     DIRECTED OUTPUT",
    };
    return entries;
}

std::string many_months_help_title(int start_month, int start_year, int final_month,
                                   int final_year) {
    const std::string text = "SEARCH FROM " + month_and_year(start_month, start_year) + " TO " +
                             month_and_year(final_month, final_year);
    // The size test keeps the unsigned subtraction from wrapping; a text of 40 characters gets (78
    // - 40) / 2 = 19 blanks.
    std::string row = text.size() < kTitleSpan ? std::string((kTitleSpan - text.size()) / 2, ' ')
                                               : std::string();
    row += text;
    row.resize(kHelpColumnWidth * 2, ' ');
    return row;
}

std::vector<std::string> build_help_lines(const std::string& title,
                                          const std::vector<std::string>& entries) {
    std::vector<std::string> lines = build_help_lines(entries);
    // With 16 entries this makes 1 + 8 = 9 lines, exactly the window's height.
    lines.insert(lines.begin(), title);
    return lines;
}

}  // namespace tw
