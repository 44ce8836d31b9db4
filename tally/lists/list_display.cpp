#include "tally/lists/list_display.h"

#include <algorithm>

#include "common/files/number_text.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr int kScreenPage = 22;

void display_on_screen(Tally& t, EditedList& list) {
    Console& c = t.console;
    c.clear();
    bool quit = false;
    for (int entry = 1; entry <= list.count() && !quit; ++entry) {
        for (const std::string& line : listing_lines(list, entry)) c.print_line(line);
        if (entry % kScreenPage == 0) {
            c.new_line();
            c.tab(c.message_column);
            c.print("ENTER 'Q' TO QUIT OR ANY KEY TO CONTINUE ");
            c.single_key();
            quit = c.answer == "Q" || c.answer == "q";
        }
    }
    c.begin_line();
    c.new_line();
    if (!quit) c.press_any_key();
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
    display_on_screen(t, list);
}

}  // namespace tw
