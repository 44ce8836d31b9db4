/*
 * Runs the payee dialogue for a check: it fills the working payee in t.checks, has it confirmed,
 * and only then offers a new name to the list. choose_payee drives it, and ask_payee sorts one
 * typed line into quit, search, list number or new name. The steps share their results through
 * t.checks and t.entry; the return values just say how each step ended. After a false result the
 * caller may call again, and the flag set in t.entry sends that call to the typed question.
 */
#include "tally/checks/payee_choice.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/display/text_attribute.h"
#include "common/files/number_text.h"
#include "tally/checks/payee_addition.h"
#include "tally/screen/list_windows.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr int kPayeeRow = 13;
constexpr int kSearchingRow = 14;
constexpr int kSearchingColumn = 32;
constexpr int kReferenceRow = 15;
constexpr int kLeftMargin = 10;

// The answer must be exactly one character, so a name that merely starts with Q is not taken as
// quit.
bool is_answer(const std::string& a, char capital) {
    return a.size() == 1 && (a[0] == capital || a[0] == capital - 'A' + 'a');
}

bool yes(const std::string& a) {
    return a.empty() || is_answer(a, 'Y');
}

std::string capitals(std::string_view text) {
    std::string out(text);
    for (char& ch : out) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return out;
}

// The blinking form of the user's foreground colour.
std::uint8_t blinking_attribute(const Tally& t) {
    const int fg = t.params.foreground;
    return make_attribute(blinking_foreground(fg), t.params.background);
}

// The payee is copied, so remarks changed later with R alter this check and not the list entry. p
// must lie between 1 and the list's count.
void take_listed_payee(Tally& t, int p) {
    t.checks.payee_in_use = p;
    t.checks.payee = t.payees.at(p);
}

// How the payee question ended.
enum class PayeeAnswer { Quit, Listed, NewName };

// "=" and a search text (empty: asked for). True when the user took a
// payee found; false to ask the payee question again.
bool search_payees(Tally& t, std::string text) {
    Console& c = t.console;
    Screen& s = c.screen;
    if (text.empty()) {
        s.blank(kPayeeRow, 1, 79);
        c.locate(kPayeeRow, kLeftMargin);
        c.print("ENTER THE SEARCH STRING");
        c.line_input();
        text = c.answer;
        if (text.empty()) return false;
    }
    // Both sides of the comparison go through capitals, so "=smith" finds "Smith". The text itself
    // keeps its typed form for the message.
    const std::string wanted = capitals(text);
    int from = 1;
    for (;;) {
        s.put_text(kSearchingRow, kSearchingColumn, "SEARCHING", blinking_attribute(t));
        c.show();
        const int found = find_payee(t.payees, wanted, from);
        s.blank(kSearchingRow, kSearchingColumn, 12);
        if (found == 0) {
            // 99 blanks from the row's start: the row and the first 19
            // columns of the next.
            s.blank(kPayeeRow, 1, 80);
            s.blank(kPayeeRow + 1, 1, 19);
            c.locate(kPayeeRow, kLeftMargin);
            c.print("'" + text + "' WAS NOT FOUND.  PRESS RETURN");
            c.single_key();
            return false;
        }
        show_payee_window(t, kWindowDuringWork, found);
        s.blank(kPayeeRow, 1, 80);
        c.locate(kPayeeRow, kLeftMargin);
        c.print("IS THE TOP LINE THE PAYEE (Q to QUIT)  [Y]    ");
        // The prompt ends in four blanks that wipe older text; stepping back four columns puts the
        // cursor right after "[Y]".
        c.locate(kPayeeRow, s.col() - 4);
        c.single_key();
        if (is_answer(c.answer, 'Q')) return false;
        if (yes(c.answer)) {
            take_listed_payee(t, found);
            return true;
        }
        // After a refused match at 3 the search resumes at 4. Once no later match is left, the
        // not-found message ends it, even if earlier ones were offered.
        from = found + 1;
    }
}

PayeeAnswer ask_payee(Tally& t) {
    Console& c = t.console;
    CheckState& k = t.checks;
    for (;;) {
        if (!t.entry.payee_window_shown) {
            show_payee_window(t, kWindowDuringWork, 1);
            t.entry.payee_window_shown = true;
        }
        c.screen.put_text(kPayeeRow, 1,
                          "MAKE THE CHECK PAYABLE TO  (= to Search)" + std::string(24, ' '));
        // The prompt fills columns 1 to 40, so the answer starts at 41, where the 24 blanks have
        // erased the previous one.
        c.locate(kPayeeRow, 41);
        c.line_input();
        const std::string a = c.answer;
        if (a.empty()) continue;
        if (is_answer(a, 'Q')) return PayeeAnswer::Quit;
        if (a[0] == '=') {
            if (search_payees(t, a.substr(1))) return PayeeAnswer::Listed;
            continue;
        }
        // A number alone chooses from the list; "3M COMPANY" is a name.
        if (const std::optional<double> p = payee_list_number(a)) {
            if (*p >= 1 && *p <= t.payees.count()) {
                take_listed_payee(t, static_cast<int>(*p));
                return PayeeAnswer::Listed;
            }
            continue;
        }
        k.payee = Payee{a, ""};
        k.new_name = true;
        return PayeeAnswer::NewName;
    }
}

void ask_reference(Tally& t) {
    Console& c = t.console;
    c.screen.put_text(kReferenceRow, kLeftMargin, "ENTER REFERENCE" + std::string(35, ' '));
    c.locate(kReferenceRow, 25);
    c.line_input();
    t.checks.payee.memo = c.answer;
}

// "OKAY (Enter R to change REMARKS)  [Y]": true for yes.
bool confirm_payee(Tally& t) {
    Console& c = t.console;
    // R loops back so that the new remarks are shown before they are accepted; any other key that
    // is not a yes refuses the payee.
    for (;;) {
        c.service.clear_window(0, kPayeeRow, 1, kReferenceRow);
        c.locate(kPayeeRow, kLeftMargin);
        c.print_line("MAKE CHECK PAYABLE TO:  " + t.checks.payee.name);
        c.tab(kLeftMargin);
        c.print_line("REMARKS ARE:            " + t.checks.payee.memo);
        c.tab(kLeftMargin);
        c.print("OKAY (Enter R to change REMARKS)  [Y]");
        c.single_key();
        if (yes(c.answer)) return true;
        if (!is_answer(c.answer, 'R')) return false;
        ask_reference(t);
    }
}

}  // namespace

void put_payee_window_away(Tally& t) {
    switch_off_payee_window_keys(t);
    if (t.entry.payee_window_shown)
        t.console.service.clear_window(0, kWindowDuringWork.top_row, 1, 25);
}

int find_payee(const PayeeList& payees, std::string_view wanted, int from) {
    for (int p = std::max(from, 1); p <= payees.count(); ++p) {
        if (capitals(payees.at(p).name).find(wanted) != std::string::npos) return p;
    }
    return 0;
}

bool choose_payee(Tally& t) {
    CheckState& k = t.checks;
    EntryState& e = t.entry;
    // Cleared on every call, or a name typed for an earlier check would be offered to the list
    // again.
    k.new_name = false;
    const int listed = e.payee_read;
    if (e.automatic && !e.force_payee_question && listed >= 1 && listed <= t.payees.count()) {
        take_listed_payee(t, listed);
    } else {
        const PayeeAnswer answer = ask_payee(t);
        if (answer == PayeeAnswer::Quit) {
            // Without this, a repeated call during automatic entry would take the same listed
            // payee again and never let the user choose another.
            e.force_payee_question = true;
            return false;
        }
        if (answer == PayeeAnswer::NewName) ask_reference(t);
    }
    if (!confirm_payee(t)) {
        e.force_payee_question = true;
        return false;
    }
    if (k.new_name) {
        // A result of 0 (full list or a refusal) leaves payee_in_use as it was, and the check
        // still goes to the typed payee.
        if (const int added = add_typed_payee(t, k.payee)) k.payee_in_use = added;
    }
    return true;
}

}  // namespace tw
