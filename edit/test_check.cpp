#include "edit/test_check.h"

#include <cmath>
#include <string>

#include "common/checks/check_print.h"
#include "common/files/amount_limit.h"
#include "common/files/number_text.h"
#include "common/printing/printer_message.h"
#include "edit/edit_keyboard.h"
#include "edit/payee_window.h"

namespace tw {

namespace {

constexpr int kTestCheckNumber = 1234;

// Holds copies of the strings, because a typed name has no entry in the payee list to refer to.
struct WorkingPayee {
    std::string name;
    std::string memo;
};

// The layout as it would be saved now, which is what TALLY will print
// from: the line table rebuilt from the features (the check height may
// have changed since the layout editor was left).
CheckLayout printing_layout(const CheckEditor& e) {
    CheckLayout layout = e.layout;
    // A true result puts back the line table of the edited layout, so the copy never goes on with
    // what that rebuild left behind.
    if (rebuild_line_table(layout)) layout.line_table = e.layout.line_table;
    return layout;
}

// A layout that prints the amount but has no picture for it cannot print
// a check: the user is sent to the format item of the printer parameters.
bool refuse_missing_picture(CheckEditor& e) {
    if (!amount_picture_missing(printing_layout(e))) return false;
    Console& c = e.console;
    c.locate(11, 1);
    text_line(e, "THE NUMERIC AMOUNT OF THIS CHECK HAS NO FORMAT.", 10);
    text_line(e, "CHOOSE ONE WITH  3 - PRINTER SETUP DATA,", 10);
    text_line(e, "ITEM  6 - FORMAT FOR CHECK NUMERIC FIELD.", 10);
    c.new_line();
    c.tab(10);
    c.print("PRESS ANY KEY TO CONTINUE");
    one_key(e);
    return true;
}

WorkingPayee choose_payee(CheckEditor& e) {
    Console& c = e.console;
    const std::uint8_t attr = e.screen_attribute();
    for (;;) {
        c.service.clear_window(attr, 13, 1, 15);
        WorkingPayee chosen;
        bool have_payee = false;
        while (!have_payee) {
            if (!e.payee_window.shown) show_payee_window(e);
            c.screen.put_text(13, 10, "MAKE THE CHECK PAYABLE TO" + std::string(39, ' '));
            c.locate(13, 35);
            c.line_input();
            const std::string answer = c.answer;
            if (answer.empty()) continue;
            // A number alone chooses from the list; "3M COMPANY" is a name.
            if (const std::optional<double> n = payee_list_number(answer)) {
                if (!(*n >= 1 && *n <= e.payees.count())) continue;
                const Payee& p = e.payees.at(static_cast<int>(*n));
                chosen.name = p.name;
                chosen.memo = p.memo;
            } else {
                chosen.name = answer;
                c.screen.put_text(15, 10, "ENTER REFERENCE" + std::string(35, ' '));
                c.locate(15, 25);
                c.line_input();
                chosen.memo = c.answer;
            }
            have_payee = true;
        }
        c.service.clear_window(attr, 13, 1, 15);
        c.locate(13, 10);
        c.print_line("MAKE CHECK PAYABLE TO:  " + chosen.name);
        c.tab(10);
        c.print_line("REMARKS ARE:            " + chosen.memo);
        c.tab(10);
        c.print("OKAY  [Y]");
        one_key(e);
        const std::string& a = c.answer;
        if (a.empty() || a == "Y" || a == "y") {
            close_payee_window(e);
            return chosen;
        }
    }
}

void show_to_printer(CheckEditor& e) {
    Console& c = e.console;
    c.screen.set_cursor_shape(CursorShape::Hidden);
    // Brings foregrounds 0 to 15 into the range 24 to 31: 7 becomes 31 and 12 becomes 28.
    const int blink = e.foreground < 8 ? e.foreground + 24 : e.foreground + 16;
    c.screen.put_text(25, 10, "TO PRINTER", make_attribute(blink, e.background));
    c.show();
}

}  // namespace

void test_check(CheckEditor& e) {
    Console& c = e.console;
    c.clear();
    if (refuse_missing_picture(e)) return;
    double amount = 0;
    for (;;) {
        c.locate(11, 10);
        c.print("ENTER AMOUNT OF CHECK  [QUIT]");
        const std::optional<double> typed = c.amount_input();
        amount = typed.value_or(0);
        if (typed && !(amount >= 0.009)) return;
        if (typed && !amount_too_large(RoundCents(amount))) break;
        // No amount, or more than a check may carry: said, and asked again.
        c.locate(13, 10);
        c.beep();
        c.print(typed ? kAmountTooLarge : kAmountNotUnderstood);
        c.print("  PRESS RETURN");
        one_key(e);
        c.service.clear_window(e.screen_attribute(), 11, 1, 13);
    }

    const CalendarDate today = e.machine.clock.today();
    const WorkingPayee payee = choose_payee(e);

    c.new_line();
    c.tab(10);
    c.print_line("INSERT CHECK...  ");
    c.new_line();
    c.print_line(e.layout.alignment_message());
    c.new_line();
    c.tab(10);
    c.print("HIT RETURN WHEN READY");
    one_key(e);
    show_to_printer(e);

    CheckContent check;
    check.amount = amount;
    check.date = today;
    check.payee = payee.name;
    check.memo = payee.memo;
    check.check_number = kTestCheckNumber;
    const std::string bytes = check_print_bytes(printing_layout(e), check);
    print_job(e.machine.printer, "test-check", bytes);
    show_printer_message(e.console, e.machine.printer);
}

}  // namespace tw
