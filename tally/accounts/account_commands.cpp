/*
 * Carries out the commands that name an account and set the working date, both asking at the
 * message column. Naming alters the account table, marks the data as changed and rewrites the cell
 * on the account page. The date command sets the working date and redraws the status line.
 */
#include "tally/accounts/account_commands.h"

#include "common/files/number_text.h"
#include "tally/accounts/posting.h"
#include "tally/screen/closed_banner.h"
#include "tally/screen/status_line.h"

namespace tw {

namespace {

constexpr std::size_t kNameLength = 11;
constexpr int kAccountAnswerLength = 2;

}  // namespace

void name_account(Tally& t) {
    Console& c = t.console;
    if (month_closed(t)) {
        closed_period_banner(t);
        return;
    }
    c.new_line();
    c.tab(c.message_column);
    c.print("ENTER ACCOUNT ");
    c.max_length = kAccountAnswerLength;
    const int number = c.number_list().first;
    // Leaving here keeps the table untouched, and the total rows 76 and 77 cannot be renamed.
    if (!is_account_number(number)) return;
    c.new_line();
    c.tab(c.message_column);
    c.print("ENTER THE NAME FOR ACCOUNT NUMBER" + signed_number_text(number));
    c.max_length = static_cast<int>(kNameLength);
    c.line_input();
    t.accounts.at(number).name = c.answer.substr(0, kNameLength);
    t.changed = true;
    refresh_account_cells(t, number);
}

void change_date(Tally& t) {
    Console& c = t.console;
    c.new_line();
    c.tab(c.message_column);
    c.print("ENTER NEW ");
    const DateAnswer answer = t.dates.ask(c, t.today);
    // Without a positive day number the working date stays as it was.
    if (answer.day_number > 0) t.working_date = answer.day_number;
    refresh_status_line(t);
}

}  // namespace tw
