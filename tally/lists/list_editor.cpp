#include "tally/lists/list_editor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/errors/save_retry.h"
#include "common/files/number_text.h"
#include "common/files/search_code_list.h"
#include "tally/lists/edited_list.h"
#include "tally/lists/list_display.h"
#include "tally/lists/shell_sort.h"
#include "tally/screen/status_line.h"

namespace tw {

namespace {

// Rows 15 to 23 of the screen, one entry to a row.
constexpr int kWindowRows = 9;

// Enter alone counts as yes, the default shown as [Y].
bool is_yes(const std::string& answer) {
    return answer.empty() || answer == "Y" || answer == "y";
}

// One run of an editor: the list and the redraw request of a sort.
struct Editor {
    Tally& t;
    EditedList& list;
    bool redraw_requested = false;

    Console& console() { return t.console; }
    const EditedList::Texts& texts() const { return list.texts(); }

    // Rows 1 to 10 cleared, the cursor on row 1.
    void clear_top() {
        console().service.clear_window(0, 1, 1, 10);
        console().locate(1, 1);
    }

    void at_message_column(const std::string& text) {
        Console& c = console();
        c.tab(c.message_column);
        c.print(text);
    }

    // The editor screen: the window from row 15 and the status line.
    void draw_screen() {
        Console& c = console();
        c.clear();
        // The copy that leaving the payee editor puts back.
        c.service.keep_copy();
        ListWindow& w = list.window();
        w.use = kWindowInEditor;
        w.first = 1;
        // The last entry shown: 4 for a list of four, 9 for a list of twelve, and 0 for an empty
        // list, which puts it below w.first.
        w.last = std::min(kWindowRows, list.count());
        list.show_window();
        refresh_status_line(t);
    }

    // The selection prompt; 0 leaves.
    int ask_selection() {
        Console& c = console();
        c.screen.put_text(2, 27, texts().routine_title);
        c.screen.put_text(5, 10, "1 - DISPLAY  2 - ADD,  3 - CHANGE,  4 - SORT,  5 - DELETE");
        c.locate(7, 27);
        c.print("ENTER SELECTION  [QUIT]");
        c.single_key();
        return c.int_value;
    }

    void run() {
        for (;;) {
            draw_screen();
            for (;;) {
                console().service.clear_window(0, 1, 1, 10);
                // Leaving the inner loop brings draw_screen() round again, which puts the window
                // back to entry 1. The request is cleared first, or the screen would be redrawn
                // without end.
                if (redraw_requested) {
                    redraw_requested = false;
                    break;
                }
                const int selection = ask_selection();
                if (selection == 0) {
                    leave();
                    return;
                }
                if (selection < 1 || selection > 5) continue;
                clear_top();
                switch (selection) {
                    case 1:
                        display_list(t, list);
                        break;
                    case 2:
                        add();
                        break;
                    case 3:
                        change();
                        break;
                    case 4:
                        sort();
                        break;
                    case 5:
                        remove();
                        break;
                }
            }
        }
    }

    // A list file that cannot be written keeps the edits in memory while
    // the user frees the disk and saves again, or gives them up.
    void leave() {
        if (list.changed() && !save_with_retry(
                                  console(), texts().save_again_question,
                                  [this] { list.write_file(); }, [this] { clear_top(); }))
            list.give_up_edits();
        list.release_window();
    }

    // The capacity message of a full list and its key.
    void full_message() {
        Console& c = console();
        c.tab(c.message_column);
        c.print_line("ONLY" + number_item(list.capacity()) + texts().allowed);
        increase_limit_pause(t);
    }

    // The first text of a new entry; false when the answer is empty.
    bool read_new_first(std::string& first) {
        Console& c = console();
        at_message_column(texts().new_first);
        // The answer's text is tested, not its value, because an empty answer ends the adding
        // while a typed 0 is still a number.
        if (list.first_is_code()) {
            c.integer_input();
            if (c.answer.empty()) return false;
            first = search_code_text(c.int_value);
            return true;
        }
        c.line_input();
        if (c.answer.empty()) return false;
        first = c.answer;
        return true;
    }

    // 2 - ADD, until the first answer is empty.
    void add() {
        Console& c = console();
        for (;;) {
            c.new_line();
            // Tested before each new entry, since one run of this loop can add several and so fill
            // the list.
            if (list.count() >= list.capacity()) {
                full_message();
                return;
            }
            std::string first;
            if (!read_new_first(first)) return;
            at_message_column(texts().new_second);
            c.line_input();
            // An empty second text is stored as one blank; only an empty first text stops the
            // entry.
            std::string second = c.answer.empty() ? std::string(" ") : c.answer;
            list.append(std::move(first), std::move(second));
            show_new_entry();
            list.changed() = true;
            clear_top();
        }
    }

    // The window after an entry was added at the end.
    void show_new_entry() {
        ListWindow& w = list.window();
        const int count = list.count();
        if (count < kWindowRows + 1) {
            w.last = count;
            list.redraw_window();
        } else if (count == kWindowRows + 1) {
            list.show_window();
        }
        // Scrolls only when the window ended at the entry that was last before the addition: with
        // 18 as its last entry and a 19th added, 18 equals count - 1. A window standing further up
        // the list stays where it is.
        if (w.up && w.last == count - 1) scroll_list_window_forward(t);
    }

    // Asks for the number of an entry to be changed or deleted; 0 when the
    // answer is 0 or empty. The entry chosen is shown below the question.
    int ask_entry(const char* word) {
        Console& c = console();
        for (;;) {
            c.service.clear_window(0, 1, 1, 10);
            c.locate(2, 1);
            if (texts().ask_first_line != nullptr) {
                at_message_column(texts().ask_first_line);
                c.new_line();
            }
            at_message_column(std::string(texts().ask_lead) + word + "  [QUIT]");
            c.integer_input();
            const int entry = c.int_value;
            if (entry == 0) return 0;
            // Accepts 1 to count(); any other number clears the rows and asks again, so the
            // callers get either 0 or an entry that exists.
            if (entry < 0 || entry > list.count()) continue;
            c.new_line();
            at_message_column(number_item(entry) + texts().shown_gap + list.first(entry));
            c.tab(50);
            c.print_line(list.second(entry));
            c.new_line();
            return entry;
        }
    }

    // 3 - CHANGE, until the number answer is 0.
    void change() {
        Console& c = console();
        for (;;) {
            const int entry = ask_entry("CHANGED");
            if (entry == 0) return;
            at_message_column(texts().change_choice);
            c.single_key();
            const std::string choice = c.answer;
            // Any other key goes back to the number question before the list is marked as changed.
            if (choice != "1" && choice != "2") continue;
            list.changed() = true;
            c.new_line();
            if (choice == "1") {
                at_message_column(texts().change_first);
                if (list.first_is_code()) {
                    c.integer_input();
                    list.first(entry) = search_code_text(c.int_value);
                } else {
                    c.line_input();
                    list.first(entry) = c.answer;
                }
            } else {
                at_message_column(texts().change_second);
                c.line_input();
                list.second(entry) = c.answer;
            }
            const ListWindow& w = list.window();
            // An entry outside the window is not on the screen, so its change needs no redrawing.
            if (entry >= w.first && entry <= w.last) list.redraw_window();
        }
    }

    // 5 - DELETE: one entry, then back to the menu.
    void remove() {
        Console& c = console();
        int entry = 0;
        for (;;) {
            entry = ask_entry("DELETED");
            if (entry == 0) return;
            at_message_column(texts().delete_question);
            c.single_key();
            // Any answer but yes asks for another number; only 0 or an empty number leaves without
            // deleting.
            if (is_yes(c.answer)) break;
        }
        // Must be found out before the erase, which lowers the count.
        const bool was_last = entry == list.count();
        list.erase(entry);
        list.changed() = true;
        ListWindow& w = list.window();
        // Keeps the window from ending past the list. With twelve entries and 4 to 12 shown, a
        // delete leaves eleven, so the window becomes 3 to 11 and still has nine rows; one that
        // starts at entry 1 just gets shorter.
        if (list.count() < w.last) {
            w.last = list.count();
            if (w.first > 1) --w.first;
        }
        // Deleting at or above the window's end shifts the entries shown. The second test covers
        // the last entry: deleting 6 of 6 has already moved w.last to 5, below the entry, yet its
        // row must go.
        if (w.last >= entry || was_last) list.redraw_window();
    }

    // 4 - SORT.
    void sort() {
        std::vector<std::string> keys;
        keys.reserve(static_cast<std::size_t>(list.count()));
        for (int entry = 1; entry <= list.count(); ++entry) keys.push_back(list.sort_key(entry));
        // The sort orders the keys, and each exchange is repeated on the list, so key n goes on
        // belonging to entry n. With fewer than two entries nothing is exchanged, but the list
        // still counts as changed.
        shell_sort(keys, [this](int a, int b) { list.exchange(a, b); });
        list.changed() = true;
        redraw_requested = true;
        // The month is read again the next time the accounting screen is
        // entered.
        t.files_loaded = false;
    }
};

void run_editor(Tally& t, EditedList& list) {
    Editor{t, list}.run();
}

}  // namespace

// The adapter lives for one run of the editor; run() returns only after leave() has written any
// changes.
void payee_editor(Tally& t) {
    auto list = edited_payees(t);
    run_editor(t, *list);
}

void search_code_editor(Tally& t) {
    auto list = edited_search_codes(t);
    run_editor(t, *list);
}

}  // namespace tw
