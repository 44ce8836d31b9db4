#pragma once
#include <memory>
#include <string>

#include "common/errors/failure.h"
#include "tally/screen/list_windows.h"

namespace tw {

struct Tally;

// One list as the list editor keeps it: the payee list or the search-code
// list. Both are lists of text pairs (a payee's name and memo, a search
// code's code text and name); what the two editors do differently is
// told here, and the editor itself is one routine for both.
class EditedList {
  public:
    // The texts and screen places that differ between the two editors.
    struct Texts {
        const char* routine_title;  // row 2, column 27
        const char* allowed;        // after "ONLY" and the capacity when the list is full
        const char* new_first;      // asks for the first text of a new entry
        const char* new_second;     // asks for the second text of a new entry
        const char* change_choice;
        const char* change_first;
        const char* change_second;
        const char* delete_question;
        // Asked when writing the list file failed.
        const char* save_again_question;
        // Asking for an entry: an optional line of its own, then the text
        // that "CHANGED" or "DELETED" follows.
        const char* ask_first_line;
        const char* ask_lead;
        // Between the entry's number and its first text when it is shown.
        const char* shown_gap;
        // Listing lines: the entry number's last digit stands at this
        // column, three blanks follow, then the first text; the second
        // text stands at its own column.
        int number_end_column;
        int second_column;
    };

    virtual ~EditedList() = default;

    virtual const Texts& texts() const = 0;
    // The first text is a search-code number's text: asked for with the
    // integer input.
    virtual bool first_is_code() const = 0;

    virtual int count() const = 0;
    virtual int capacity() const = 0;
    virtual std::string& first(int entry) = 0;
    virtual std::string& second(int entry) = 0;
    // A new last entry.
    virtual void append(std::string first, std::string second) = 0;
    // Removes an entry; the later ones move down by one.
    virtual void erase(int entry) = 0;
    virtual void exchange(int a, int b) = 0;
    // The sort key: the first text padded or cut to its width (40 for a
    // payee's name, 6 for a code text), then the second padded or cut to 30.
    virtual std::string sort_key(int entry) = 0;

    // The changed flag of the list: set by every add, change, sort and
    // delete, cleared when the file is written.
    virtual bool& changed() = 0;
    // Writes the list file and clears the changed flag.
    virtual void write_file() = 0;
    // The list and its changed flag as they were when the editor started:
    // the edits are given up.
    virtual void give_up_edits() = 0;

    // The editor's window on rows 15 to 23.
    virtual ListWindow& window() = 0;
    virtual void show_window() = 0;
    virtual void redraw_window() = 0;
    virtual void release_window() = 0;
};

std::unique_ptr<EditedList> edited_payees(Tally& t);
std::unique_ptr<EditedList> edited_search_codes(Tally& t);

}  // namespace tw
