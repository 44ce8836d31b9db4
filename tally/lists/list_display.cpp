#include "tally/lists/list_display.h"

#include <algorithm>

#include "common/files/number_text.h"
#include "tally/output/directed_output.h"
#include "tally/output/spreadsheet_record.h"
#include "tally/tally.h"

namespace tw {

namespace {

// Rows of entries on one screen page (a blank row and the pause follow).
constexpr int kScreenPage = 22;

// The pause after every 22nd entry on the screen; false when the answer
// is "Q" or "q".
bool screen_page_pause(Tally& t) {
    Console& c = t.console;
    c.new_line();
    c.tab(c.message_column);
    c.print("ENTER 'Q' TO QUIT OR ANY KEY TO CONTINUE ");
    c.single_key();
    return !(c.answer == "Q" || c.answer == "q");
}

// One entry to the destination: its listing lines (counted as one printed
// line) and its 123.PRN record.
void output_entry(Tally& t, EditedList& list, int entry, const std::vector<std::string>& lines) {
    bool first_line = true;
    for (const std::string& line : lines) {
        LineEnd end;
        if (!first_line) end = LineEnd{.printer_lines = 0, .page_check = false};
        output_line(t, line, end);
        first_line = false;
    }
    SpreadsheetRecord record;
    record.number(entry).text(list.first(entry)).text(list.second(entry));
    write_record(t, record);
}

}  // namespace

std::vector<std::string> listing_lines(EditedList& list, int entry) {
    const EditedList::Texts& texts = list.texts();
    const int digits = static_cast<int>(std::to_string(entry).size());
    const int start = std::max(1, texts.number_end_column - digits);
    std::string line(static_cast<std::size_t>(start - 1), ' ');
    line += number_item(entry) + "   " + list.first(entry);
    const std::size_t second_at = static_cast<std::size_t>(texts.second_column - 1);
    if (line.size() > second_at) {
        return {line, std::string(second_at, ' ') + list.second(entry)};
    }
    line.resize(second_at, ' ');
    return {line + list.second(entry)};
}

void display_list(Tally& t, EditedList& list) {
    Console& c = t.console;
    open_output(t, OutputOptions{.paging = ScreenPaging::Plain});
    const bool on_screen = output_destination(t) == OutputDestination::Screen;
    if (on_screen) c.clear();
    bool quit = false;
    // Rows shown since the last pause: a page holds 22 rows of entries, so
    // an entry whose name takes two rows never scrolls off unseen.
    int rows = 0;
    std::vector<std::string> lines =
        list.count() > 0 ? listing_lines(list, 1) : std::vector<std::string>{};
    for (int entry = 1; entry <= list.count() && !quit; ++entry) {
        output_entry(t, list, entry, lines);
        rows += static_cast<int>(lines.size());
        if (entry < list.count()) lines = listing_lines(list, entry + 1);
        const bool page_full =
            rows >= kScreenPage ||
            (entry < list.count() && rows + static_cast<int>(lines.size()) > kScreenPage);
        // F7 at a pause sends the rest elsewhere; the pauses are the
        // screen's.
        if (page_full && output_destination(t) == OutputDestination::Screen) {
            quit = !screen_page_pause(t);
            rows = 0;
        }
    }
    close_output(t);
    if (on_screen && !quit) c.press_any_key();
}

}  // namespace tw
