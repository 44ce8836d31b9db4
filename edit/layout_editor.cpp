/*
 * Runs the dialogue in which the check's features are placed, changed or deleted. show_table draws
 * the whole layout once, then each edit changes e.layout in memory and touches only its own row,
 * while rows 18 to 23 serve as the dialogue area. No file is written here: layout_changed tells
 * the saving code that there is something to write. The editor is left only when
 * rebuild_line_table finds no crowded print line.
 */
#include "edit/layout_editor.h"

#include <string>

#include "common/checks/check_date.h"
#include "common/checks/picture_format.h"
#include "common/files/number_text.h"
#include "edit/edit_keyboard.h"
#include "edit/leaving.h"

namespace tw {

namespace {

constexpr int kDateColumn = 55;

int text_column(int feature) {
    return feature == kFeaturePayee || feature == kFeatureWrittenAmount ? 45 : 42;
}

// Payee and written amount hold a field length as text, so a stored 40 is shown as "40 CHARACTER
// FIELD LENGTH"; the other data features show their text as it is.
std::string data_text(const CheckLayout& l, int feature) {
    std::string text = l.feature(feature).text;
    if (feature == kFeaturePayee || feature == kFeatureWrittenAmount)
        text += " CHARACTER FIELD LENGTH";
    return text;
}

std::string date_sample(const CheckEditor& e, const CalendarDate& today) {
    return CheckDate(e.layout.date_style, today.month, today.day, today.year);
}

void show_table_row(CheckEditor& e, int feature, const CalendarDate& today) {
    Screen& s = e.console.screen;
    const CheckLayout& l = e.layout;
    const CheckFeature& f = l.feature(feature);
    // Feature 1 stands on row 4 and feature 13 on row 16, just above the dashed line on row 17.
    // refresh_table_row and delete_feature count the same way.
    const int row = feature + 3;
    if (f.line + f.tab != 0) {
        s.put_text(row, 1, FormatPicture(" ###", f.line));
        s.put_text(row, 10, FormatPicture("##", f.tab));
    }
    s.put_text(row, 21, FormatPicture("##", feature));
    s.put_text(row, 28, check_feature_name(feature));
    if (feature == kFeatureDate && l.date_style != 0)
        s.put_text(row, kDateColumn, date_sample(e, today));
    if (is_data_feature(feature)) s.put_text(row, text_column(feature), data_text(l, feature));
}

void show_table(CheckEditor& e, const CalendarDate& today) {
    Console& c = e.console;
    c.clear();
    c.screen.put_text(1, 1, " LINE             FEATURE");
    c.screen.put_text(1, 69, "ACCOUNT" + number_item(e.account));
    c.screen.put_text(2, 1, "  NO    TAB       NUMBER       FEATURE NAME            DATA");
    for (int f = 1; f <= kCheckFeatures; ++f) show_table_row(e, f, today);
    c.screen.put_text(17, 1, std::string(80, '-'));
}

// The row of a feature after it was stored.
void refresh_table_row(CheckEditor& e, int feature, const CalendarDate& today) {
    Screen& s = e.console.screen;
    const CheckFeature& f = e.layout.feature(feature);
    const int row = feature + 3;
    s.put_text(row, 2, FormatPicture("###", f.line));
    s.put_text(row, 10, FormatPicture("##", f.tab));
    if (feature == kFeatureDate) {
        // The old sample is wiped first because the new one may be shorter: 12/29/86 would leave
        // the tail of December 29, 1986 standing.
        s.blank(row, kDateColumn, 22);
        s.put_text(row, kDateColumn, date_sample(e, today));
    }
    if (is_data_feature(feature)) {
        const int col = text_column(feature);
        // Both text columns are cleared up to column 78: 37 cells from column 42, or 34 from
        // column 45.
        s.blank(row, col, 79 - col);
        s.put_text(row, col, data_text(e.layout, feature));
    }
}

void delete_feature(CheckEditor& e, int feature) {
    CheckFeature& f = e.layout.feature(feature);
    // Zero in both fields is the state that show_table_row draws as not placed.
    f.line = 0;
    f.tab = 0;
    if (feature == kFeatureDate) e.layout.date_style = 0;
    // Feature 3's text is the alignment message, which stays.
    if (feature != kFeatureCheckNumber) f.text.clear();
    Screen& s = e.console.screen;
    const int row = feature + 3;
    s.blank(row, 1, 14);
    if (feature == kFeatureDate) s.blank(row, kDateColumn, 22);
    // Starting at column 42 covers both text columns, 42 and 45, whichever the feature uses.
    if (feature >= kFeaturePayee) s.blank(row, 42, 37);
    e.layout_changed = true;
}

// The feature's own question: a field length, a text or the date style.
void ask_feature_data(CheckEditor& e, int feature) {
    Console& c = e.console;
    if (feature == kFeaturePayee || feature == kFeatureWrittenAmount ||
        feature >= kFirstTextField) {
        c.tab(30);
        if (feature >= kFirstTextField)
            c.print(check_feature_name(feature));
        else
            c.print("LENGTH OF " + check_feature_name(feature) + " FIELD");
        // The limit equals the 37 cells from column 42 that are cleared for a feature's data.
        c.max_length = 37;
        c.line_input();
        e.layout.feature(feature).text = c.answer;
    } else if (feature == kFeatureDate) {
        c.tab(10);
        c.print_line("1 = December 29, 1986    2 = 12/29/86       3 = 86/12/29");
        c.tab(10);
        c.print_line("                         4 = 29-DEC-86      5 = 29-DEC-1986");
        int style = 0;
        for (;;) {
            c.locate(23, 30);
            c.print("SELECT DATE STYLE  [1]");
            style = one_key(e);
            // A reply that gives no positive number takes style 1, the default in the prompt; one
            // above kMaxDateStyle is asked for again.
            if (style <= 0) style = 1;
            if (style <= kMaxDateStyle) break;
        }
        e.layout.date_style = static_cast<std::int16_t>(style);
    }
}

void clear_dialogue(CheckEditor& e) {
    Screen& s = e.console.screen;
    // The cursor stays hidden until layout_editor turns it on again for the next selection.
    s.set_cursor_shape(CursorShape::Hidden);
    for (int row = 18; row <= 20; ++row) s.blank(row, 1, 80);
    s.blank(21, 1, 80);
    s.blank(22, 1, 80);
    s.blank(23, 1, 70);
}

// Asks for line, tab and the feature's own data in turn. Deleting and the refusal of a line both
// return before anything is asked further, so a refused line leaves the layout as it was.
void edit_feature(CheckEditor& e, int feature, const CalendarDate& today) {
    Console& c = e.console;
    Screen& s = c.screen;
    c.locate(19, 1);
    c.print(FormatPicture("  ##   ", feature) + check_feature_name(feature));
    c.tab(30);
    c.print("LINE #        or D TO DELETE");
    s.put_text(20, 30, "TAB # ");
    c.locate(19, 37);
    const int line = number_input(e, 3);
    // D is not a number, so it is looked for in the typed answer rather than in the value of
    // number_input.
    if (c.answer == "D" || c.answer == "d") {
        delete_feature(e, feature);
        return;
    }
    s.blank(19, 42, 18);
    if (line > e.layout.check_height) {
        c.locate(22, 2);
        c.beep();
        c.print("ERROR:  YOU HAVE STATED THAT THERE WILL BE A MAXIMUM OF" +
                number_item(e.layout.check_height) + "LINES ON THIS CHECK");
        c.tab(40);
        c.print("PRESS RETURN TO CONTINUE");
        one_key(e);
        s.blank(22, 1, 80);
        s.blank(23, 1, 70);
        return;
    }
    c.locate(20, 37);
    const int tab = number_input(e, 2);
    ask_feature_data(e, feature);
    CheckFeature& f = e.layout.feature(feature);
    f.line = static_cast<std::int16_t>(line);
    f.tab = static_cast<std::int16_t>(tab);
    e.layout_changed = true;
    refresh_table_row(e, feature, today);
}

}  // namespace

void layout_editor(CheckEditor& e) {
    Console& c = e.console;
    for (;;) {
        c.clear();
        // The date is taken once for each drawing of the table, so samples refreshed later agree
        // with the first one.
        const CalendarDate today = e.machine.clock.today();
        show_table(e, today);
        for (;;) {
            c.locate(18, 12);
            c.screen.set_cursor_shape(CursorShape::Underline);
            c.print("SELECT FEATURE TO EDIT OR DELETE  [QUIT]");
            const int feature = number_input(e, 2);
            // RETURN must be tested before the range, or it could not be told from an invalid
            // feature number.
            if (c.answer.empty()) break;
            if (feature < 1 || feature > kCheckFeatures) {
                c.screen.set_cursor_shape(CursorShape::Hidden);
                // The prompt is 40 characters long from column 12, so the refused reply begins at
                // column 52.
                c.screen.blank(18, 52, 8);
                continue;
            }
            edit_feature(e, feature, today);
            clear_dialogue(e);
        }
        // The table is rebuilt on leaving even when nothing was edited. On a crowded line the
        // outer loop draws everything afresh, with the edits kept, until the user has moved or
        // deleted a feature.
        if (std::optional<int> crowded = rebuild_line_table(e.layout)) {
            show_crowded_line(e, *crowded);
            continue;
        }
        return;
    }
}

}  // namespace tw
