/*
 * Lets the user see and change the printer settings of the current check layout.
 * printer_parameters draws the six items from e.layout, takes a selection and hands it to one
 * entry routine, which puts the reply straight into e.layout. The loop then marks the layout as
 * changed; nothing is written to disk here. enter_printer_codes and code_numbers take the code
 * list as an argument, so the overlay menu uses them for its own codes.
 */
#include "edit/printer_parameters.h"

#include <string>

#include "common/checks/numeric_picture.h"
#include "common/checks/picture_format.h"
#include "common/files/number_text.h"
#include "edit/edit_keyboard.h"

namespace tw {

namespace {

void label(CheckEditor& e, const std::string& text) {
    e.console.begin_line();
    e.console.tab(12);
    e.console.print(text);
}

// Continues the row that label began and does not end it; the begin_line of the next label does
// that. An item without a value can therefore simply skip this call.
void value(CheckEditor& e, const std::string& text) {
    e.console.tab(40);
    e.console.print(text);
}

void show_parameters(CheckEditor& e) {
    Console& c = e.console;
    const CheckLayout& l = e.layout;
    c.clear();
    c.locate(4, 1);
    c.new_line();
    c.tab(19);
    c.print_line("PRINTER PARAMETERS FOR ACCOUNT NUMBER" + number_item(e.account));
    c.new_line();
    label(e, "1 - SETUP CODES");
    value(e, code_numbers(l.setup_codes));
    label(e, "2 - RESET CODES");
    value(e, code_numbers(l.reset_codes));
    label(e, "3 - LINE SPACING RATIO");
    // A ratio of 0/0 counts as not entered and leaves the item blank; 4/72 sums to 76 and is
    // shown.
    if (l.spacing_numerator + l.spacing_denominator > 0)
        value(e, number_item(l.spacing_numerator) + "/" + number_item(l.spacing_denominator));
    label(e, "4 - NUMBER OF LINES IN CHECK HEIGHT   ");
    if (l.check_height > 0) c.print(number_item(l.check_height));
    label(e, "5 - CHECK ALIGNMENT INSTRUCTIONS");
    // A message of fewer than two characters is treated as none and not shown.
    if (l.alignment_message().size() > 1) {
        label(e, l.alignment_message());
        c.new_line();
        c.new_line();
    }
    label(e, "6 - FORMAT FOR CHECK NUMERIC FIELD  ");
    // Without a numeric field in the picture there is nothing to format the sample into, so the
    // item stays blank. Otherwise the sample, kept as text, is turned into a number and shown the
    // way an amount would print.
    if (HasNumericField(l.numeric_picture()))
        c.print(FormatPicture(l.numeric_picture(), numeric_value(l.amount_sample)));
    c.new_line();
    c.new_line();
}

void enter_spacing_ratio(CheckEditor& e) {
    Console& c = e.console;
    c.new_line();
    for (const char* line : {"THE LINE SPACING RATIO IS THE FRACTION OR LINES PER INCH",
                             "THAT YOU ARE SETTING YOUR PRINTER UP FOR.  FOR EXAMPLE,",
                             "YOU MAY BE SETTING IT UP FOR 4/72.  PLEASE ENTER THE",
                             "NUMERATOR AND THE DENOMINATOR WHEN ASKED"})
        text_line(e, line);
    c.new_line();
    label(e, "ENTER THE NUMERATOR");
    e.layout.spacing_numerator = static_cast<std::int16_t>(number_input(e));
    c.new_line();
    label(e, "ENTER THE DENONINATOR");
    e.layout.spacing_denominator = static_cast<std::int16_t>(number_input(e));
}

void enter_check_height(CheckEditor& e) {
    Console& c = e.console;
    c.new_line();
    label(e, "ENTER THE NUMBER OF THESE LINES ON THE CHECK");
    const int height = number_input(e);
    // Enter alone keeps the height shown: a height of 0 would leave every
    // feature without its print line at the next save, so 0 must be typed.
    if (c.answer.empty()) return;
    // Both ends of the range are accepted. Anything outside leaves the old height in place and,
    // after the message, goes back to the menu instead of asking again.
    if (height >= 0 && height <= kMaxCheckHeight) {
        e.layout.check_height = static_cast<std::int16_t>(height);
        return;
    }
    // A negative height has no print lines to count; it is refused as one
    // above the maximum is.
    label(e, height < 0 ? "THE NUMBER OF LINES CANNOT BE NEGATIVE"
                        : "THE MAXIMUM NUMBER OF LINES ALLOWED IS 110");
    c.new_line();
    c.new_line();
    c.new_line();
    c.tab(35);
    c.print("PRESS ANY KEY TO CONTINUE");
    // Holds the message on the screen, since the menu clears it as soon as this returns.
    one_key(e);
}

void enter_alignment_message(CheckEditor& e) {
    Console& c = e.console;
    for (const char* line : {"WHEN PRINTING A CHECK YOU CAN HAVE A REMINDER DISPLAYED",
                             "TO TELL YOU WHERE TO ALIGN THE PRINT HEAD ON THE CHECK",
                             "FOR INITIAL ALIGNMENT.  ENTER THE MESSAGE YOU WISH:"}) {
        c.new_line();
        text_line(e, line);
    }
    c.new_line();
    c.tab(12);
    c.line_input();
    // Stored even when empty, so pressing RETURN alone removes the old message.
    e.layout.alignment_message() = c.answer;
}

void enter_numeric_format(CheckEditor& e) {
    Console& c = e.console;
    for (const char* line : {"THERE ARE EIGHT FORMATS YOU MAY HAVE THE NUMERIC AMOUNT",
                             "PRINTED IN ON YOUR CHECK.  THEY ARE:"}) {
        c.new_line();
        text_line(e, line);
    }
    c.new_line();
    static constexpr const char* kSamples[kNumericFormats] = {
        "1 -     1234.56", "2 -    $1234.56", "3 -  ***1234.56", "4 -  **$1234.56",
        "5 -    1,234.56", "6 -   $1,234.56", "7 - ***1,234.56", "8 - **$1,234.56"};
    // k is the format number the user types, starting at 1, while the array starts at 0: format 5
    // is kSamples[4], the plain amount with a comma.
    for (int k = 1; k <= kNumericFormats; ++k) {
        c.tab(12);
        c.print(kSamples[k - 1]);
        c.tab(40);
        c.print_line(numeric_format_name(k));
    }
    int format = 0;
    for (;;) {
        c.new_line();
        c.tab(12);
        c.print("SELECT BY NUMBER THE ONE THAT YOU DESIRE  [5]");
        format = one_key(e);
        // A reply that reads as 0 or less takes the default; one above kNumericFormats, such as 9,
        // is asked again.
        if (format <= 0) format = kDefaultAmountFormat;
        if (format <= kNumericFormats) break;
    }
    c.new_line();
    for (const char* line : {"HOW MANY TOTAL CHARACTER POSITIONS DO YOU WANT THE AMOUNT",
                             "TO OCCUPY.  THIS NUMBER MUST INCLUDE ALL CHARACTERS, SUCH AS",
                             "ASTERISKS, DOLLAR SIGN, COMMA AND DECIMAL."})
        text_line(e, line);
    int width = 0;
    for (;;) {
        c.new_line();
        c.tab(12);
        c.print("HOW MANY DO YOU WANT?  MAXIMUM IS 17.  [10]");
        width = number_input(e, 2);
        // The default must be put in before the minimum is tested, or a reply of 0 would be
        // refused as too narrow.
        if (width == 0) width = kDefaultAmountWidth;
        if (width < kMinAmountWidth) {
            c.new_line();
            text_line(e, "ARE YOU KIDDING.  IT MUST BE MORE THAN 5");
        } else if (width > kMaxAmountWidth) {
            c.new_line();
            text_line(e, "17 CHARACTERS ARE THE MAXIMUM ALLOWED");
        } else {
            break;
        }
    }
    const NumericPicture picture = build_numeric_picture(format, width);
    // Picture and sample come from the same build and are replaced together, because
    // show_parameters formats the one with the other.
    e.layout.numeric_picture() = picture.picture;
    e.layout.amount_sample = picture.sample;
}

}  // namespace

std::string code_numbers(const std::vector<std::int16_t>& codes) {
    std::string text;
    for (std::int16_t code : codes) text += number_item(code);
    return text;
}

void enter_printer_codes(CheckEditor& e, std::vector<std::int16_t>& codes, bool setup,
                         int prompt_column) {
    Console& c = e.console;
    c.new_line();
    for (const char* line : {"Enter the decimal value of the code or press the ESC key or",
                             "any alphabetic key.  The ESC and alphabetic keys will",
                             "immediately be converted to their decimal ASCII equivalent.",
                             "Press RETURN after EACH code."})
        text_line(e, line);
    c.new_line();
    // The old codes go before the first prompt, so quitting at code 1 leaves an empty list, not
    // the previous one.
    codes.clear();
    const std::string prompt =
        setup ? "ENTER PRINTER SETUP CODE NUMBER" : "ENTER PRINTER RESET CODE NUMBER";
    // k moves on only when a code is accepted, so a refused one is asked for again under the same
    // number. After two codes k is 3, one more than the size of the list.
    for (int k = 1; k <= kMaxPrinterCodes;) {
        c.tab(prompt_column);
        c.print(prompt + number_item(k) + " [QUIT]");
        const int code = code_input(e);
        // The typed text decides, not the value: 0 is a valid code and must not end the entry.
        if (c.answer.empty()) break;
        // A printer code is one byte.
        if (code < 0 || code > 255) {
            text_line(e, "A PRINTER CODE MUST BE FROM 0 TO 255", prompt_column);
            continue;
        }
        codes.push_back(static_cast<std::int16_t>(code));
        ++k;
    }
}

void printer_parameters(CheckEditor& e) {
    Console& c = e.console;
    for (;;) {
        show_parameters(e);
        const int item = select_to_change(e, 12, 6);
        if (item == 0) return;
        // The entry routines draw on an empty screen, below nothing left over from the menu.
        c.clear();
        switch (item) {
            case 1:
                enter_printer_codes(e, e.layout.setup_codes, true, 12);
                break;
            case 2:
                enter_printer_codes(e, e.layout.reset_codes, false, 12);
                break;
            case 3:
                enter_spacing_ratio(e);
                break;
            case 4:
                enter_check_height(e);
                break;
            case 5:
                enter_alignment_message(e);
                break;
            case 6:
                enter_numeric_format(e);
                break;
            default:
                break;
        }
        // Set after each selection, even when the reply kept the old value, such as an empty check
        // height. save_and_leave then rebuilds the line table and saves the layout.
        e.layout_changed = true;
    }
}

}  // namespace tw
