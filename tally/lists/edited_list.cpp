/*
 * Adapts the payee list and the search-code list to the one interface the list editor works
 * through. Each adapter copies its list and changed flag when it is created, passes the edits
 * straight to the lists in Tally, and can put the copies back when the edits are given up. Adding,
 * erasing and exchanging do not set the changed flag; the code that uses the adapter does so
 * through changed(). Payees carry an extra duty: each move is also reported to the payee
 * numbering, whose fate at the end depends on that flag.
 */
#include "tally/lists/edited_list.h"

#include "common/files/payee_list.h"
#include "common/files/search_code_list.h"
#include "tally/lists/shell_sort.h"
#include "tally/months/saving.h"
#include "tally/tally.h"

namespace tw {

namespace {

// Both sort keys cut or pad their second text to this width.
constexpr std::size_t kSecondKeyWidth = 30;

// Edits the payees in place in Tally, which must outlive this object because only a reference is
// kept. The numbering has to hear of each append, erase and exchange, so changes to the order or
// number of payees must go through these methods and not directly to the list.
class EditedPayees final : public EditedList {
  public:
    // Deletes and sorts move payees under the numbers the standard lists
    // use: the numbering follows them until PAYEES is written.
    explicit EditedPayees(Tally& t)
        : t_(t),
          before_(t.payees),
          changed_before_(t.list_changed),
          numbering_before_(t.payee_numbering) {
        // The members are initialized before this body runs, so numbering_before_ holds the
        // numbering as it was before it began to follow.
        t_.payee_numbering.follow(t_.payees.count());
    }
    // Left without a change, nothing has moved.
    ~EditedPayees() override {
        // The flag is also clear after a successful write_file, and after give_up_edits if it was
        // clear at the start. While it is still set, the numbering goes on following after the
        // editor has closed.
        if (!t_.list_changed) t_.payee_numbering.written();
    }

    const Texts& texts() const override {
        // Static, so the returned reference stays valid after the call. The null pointer stands
        // for ask_first_line: the payee question fits on one line, as in "ENTER THE NUMBER OF THE
        // PAYEE TO BE CHANGED".
        static constexpr Texts kTexts{
            "EDIT CHECK PAYEES ROUTINE",
            " PAYEES ALLOWED...",
            "ENTER THE NEW PAYEE NAME  [QUIT]",
            "ENTER THE MEMO TO BE PRINTED ON THE CHECK",
            "ENTER  1 TO CHANGE PAYEE,  2 TO CHANGE MEMO  [QUIT]",
            "ENTER THE PAYEE NAME",
            "ENTER THE MEMO TO BE PRINTED",
            "DELETE THIS PAYEE  [Y]",
            "DO YOU WANT TO SAVE YOUR PAYEE DATA?  [Y]",
            nullptr,
            "ENTER THE NUMBER OF THE PAYEE TO BE ",
            "  ",
            5,
            50,
        };
        return kTexts;
    }
    bool first_is_code() const override { return false; }

    int count() const override { return t_.payees.count(); }
    int capacity() const override { return t_.payees.capacity(); }
    std::string& first(int entry) override { return t_.payees.at(entry).name; }
    std::string& second(int entry) override { return t_.payees.at(entry).memo; }
    void append(std::string first, std::string second) override {
        t_.payees.append(Payee{std::move(first), std::move(second)});
        t_.payee_numbering.appended();
    }
    // List and numbering are given the same entry number, counted before the later payees move
    // down.
    void erase(int entry) override {
        t_.payees.erase(entry);
        t_.payee_numbering.erased(entry);
    }
    void exchange(int a, int b) override {
        std::swap(t_.payees.at(a), t_.payees.at(b));
        t_.payee_numbering.exchanged(a, b);
    }
    // The fixed width of the name makes the memo start at the same place in each key, so the memo
    // decides only between payees whose first 40 characters are equal.
    std::string sort_key(int entry) override {
        const Payee& p = t_.payees.at(entry);
        return key_field(p.name, 40) + key_field(p.memo, kSecondKeyWidth);
    }

    // The payee list's flag is the program's: a payee added during check
    // printing is written with the accounting data.
    bool& changed() override { return t_.list_changed; }
    // The flag is cleared after the write, so an exception from the write leaves it set and the
    // changes still count as unsaved.
    void write_file() override {
        write_payee_file(t_);
        t_.list_changed = false;
    }
    // List, flag and numbering go back together. A flag set before the editor started is set
    // again, so payees added earlier still wait to be written.
    void give_up_edits() override {
        t_.payees = before_;
        t_.list_changed = changed_before_;
        t_.payee_numbering = numbering_before_;
    }

    ListWindow& window() override { return t_.list_windows.payees; }
    void show_window() override { show_payee_window(t_, kWindowInEditor); }
    void redraw_window() override { redraw_payee_window(t_); }
    void release_window() override { release_payee_window(t_); }

  private:
    Tally& t_;
    // Const copies, so give_up_edits returns to the state at the start even after several edits or
    // a write.
    const PayeeList before_;
    const bool changed_before_;
    const PayeeNumbering numbering_before_;
};

// The same scheme as for the payees but without a numbering to keep in step, so it needs no work
// at construction or destruction beyond the copies.
class EditedSearchCodes final : public EditedList {
  public:
    explicit EditedSearchCodes(Tally& t)
        : t_(t), before_(t.search_codes), changed_before_(t.search_codes_changed) {}

    const Texts& texts() const override {
        // Here the question takes two lines: ask_first_line is shown by itself, and "TO BE " is
        // followed by "CHANGED" or "DELETED".
        static constexpr Texts kTexts{
            "EDIT SEARCH CODES ROUTINE",
            " SEARCH CODES ALLOWED...",
            "ENTER THE NEW SEARCH CODE NUMBER  [QUIT]",
            "ENTER THE SEARCH CODE NAME",
            "ENTER  1 TO CHANGE NUMBER,  2 TO CHANGE NAME  [QUIT]",
            "ENTER THE SEARCH CODE NUMBER",
            "ENTER THE SEARCH CODE NAME",
            "DELETE THIS SEARCH CODE  [Y]",
            "DO YOU WANT TO SAVE YOUR SEARCH CODE DATA?  [Y]",
            "ENTER THE SEQUENCE NUMBER OF THE SEARCH CODE",
            "TO BE ",
            "    ",
            15,
            30,
        };
        return kTexts;
    }
    bool first_is_code() const override { return true; }

    int count() const override { return t_.search_codes.count(); }
    int capacity() const override { return t_.search_codes.capacity(); }
    std::string& first(int entry) override { return t_.search_codes.at(entry).code; }
    std::string& second(int entry) override { return t_.search_codes.at(entry).name; }
    void append(std::string first, std::string second) override {
        t_.search_codes.append(SearchCode{std::move(first), std::move(second)});
    }
    void erase(int entry) override { t_.search_codes.erase(entry); }
    void exchange(int a, int b) override {
        std::swap(t_.search_codes.at(a), t_.search_codes.at(b));
    }
    // The code goes into the key as text in 6 positions, and the name separates entries with the
    // same code.
    std::string sort_key(int entry) override {
        const SearchCode& s = t_.search_codes.at(entry);
        return key_field(s.code, 6) + key_field(s.name, kSecondKeyWidth);
    }

    // The search codes have a flag of their own; the payees' flag may
    // still hold additions from check printing and the standard-transaction
    // editor waiting to be written.
    bool& changed() override { return t_.search_codes_changed; }
    void write_file() override {
        write_search_code_file(t_);
        t_.search_codes_changed = false;
    }
    // Only the search codes and their own flag are put back; payee changes still waiting are not
    // touched.
    void give_up_edits() override {
        t_.search_codes = before_;
        t_.search_codes_changed = changed_before_;
    }

    ListWindow& window() override { return t_.list_windows.search_codes; }
    void show_window() override { show_search_code_window(t_, kWindowInEditor); }
    void redraw_window() override { redraw_search_code_window(t_); }
    void release_window() override { release_search_code_window(t_); }

  private:
    Tally& t_;
    const SearchCodeList before_;
    const bool changed_before_;
};

}  // namespace

// The copy for giving up is taken at this call, so it must come before the first edit. The caller
// owns the adapter, and destroying it settles the payee numbering.
std::unique_ptr<EditedList> edited_payees(Tally& t) {
    return std::make_unique<EditedPayees>(t);
}

std::unique_ptr<EditedList> edited_search_codes(Tally& t) {
    return std::make_unique<EditedSearchCodes>(t);
}

}  // namespace tw
