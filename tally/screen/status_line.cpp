#include "tally/screen/status_line.h"

#include "common/dates/day_number.h"
#include "common/files/number_text.h"

namespace tw {

namespace {

constexpr int kStatusRow = 25;
constexpr int kIndicatorColumn = 10;
constexpr int kPeriodColumn = 39;
constexpr int kDateColumn = 60;

// Writes from the column onwards, blanks filling the gap before it.
void put_at(std::string& line, int col, const std::string& text) {
    if (static_cast<int>(line.size()) < col - 1)
        line.resize(static_cast<std::size_t>(col - 1), ' ');
    line.replace(static_cast<std::size_t>(col - 1), text.size(), text);
}

}  // namespace

const char* output_indicator(char selection) {
    switch (selection) {
        case 'P':
            return "TO PRINTER";
        case 'F':
            return "TO FILE   ";
        case 'S':
            return "TO 123.PRN";
        default:
            return "          ";
    }
}

std::string status_line_text(const Tally& t) {
    // Everything between the three fields is blank, so nothing that was on
    // row 25 before (a pause prompt, the menu's free-space figure) shows
    // through the gaps or after the date.
    std::string line(9, ' ');
    put_at(line, kIndicatorColumn, output_indicator(t.output_direction));
    put_at(line, kPeriodColumn, month_full_name(t.loaded_month) + number_item(t.loaded_year));
    put_at(line, kDateColumn, short_date(t.working_date) + std::string(11, ' '));
    // Through the last column: the menu's free-space figure can reach it.
    line.resize(80, ' ');
    return line;
}

void draw_status_line(Tally& t) {
    t.console.screen.put_text(kStatusRow, 1, status_line_text(t));
    t.status_line = true;
}

void erase_status_line(Tally& t) {
    // Written into the cells, so the last column can be blanked too
    // without scrolling the screen.
    t.console.screen.blank(kStatusRow, 1, 80);
    t.status_line = false;
}

void refresh_status_line(Tally& t) {
    if (t.status_line) draw_status_line(t);
}

void toggle_status_line(Tally& t) {
    if (t.status_line) {
        erase_status_line(t);
    } else {
        draw_status_line(t);
    }
}

}  // namespace tw
