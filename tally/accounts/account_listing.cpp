#include "tally/accounts/account_listing.h"

#include <algorithm>

#include "common/dates/day_number.h"
#include "tally/accounts/account_cells.h"
#include "tally/output/directed_output.h"

namespace tw {

namespace {

constexpr int kRightCellColumn = 41;
constexpr int kListingStartRow = 3;

int period_start_day(const Tally& t) {
    return day_number(t.loaded_month, 1, t.loaded_year).value_or(0);
}

}  // namespace

SpreadsheetRecord account_record(const Tally& t, int number) {
    const Account& a = t.accounts.at(number);
    SpreadsheetRecord r;
    r.number(number).text(a.name).number(a.opening).number(a.current);
    r.text(month_full_name(t.loaded_month)).number(t.loaded_month).number(t.loaded_year);
    r.number(period_start_day(t) + kSpreadsheetDayOffset);
    return r;
}

void display_accounts(Tally& t) {
    Console& c = t.console;
    c.tab(c.message_column);
    c.print("ENTER ACCOUNT ");
    // No length limit, so that a range (3-6, 70-99) can be typed whatever
    // the automatic-end setting; Enter ends the answer.
    const NumberList list = c.number_list();
    if (list.first == 0) return;
    const int first = std::min(list.first, kAccountCount);
    const int last = std::min(list.last, kAccountCount);

    open_output(t, {.screen_start_row = kListingStartRow});
    for (int i = first; i <= last; i += 2) {
        output_text(t, 1, account_cell(t.accounts, i));
        write_record(t, account_record(t, i));
        // An account alone on the last line: close_output ends its line.
        if (i == last) break;
        output_text(t, kRightCellColumn, account_cell(t.accounts, i + 1));
        write_record(t, account_record(t, i + 1));
        // On the screen the accounts shown count as the lines used, two to
        // a row: past 16 the listing has reached row 10, and the command
        // screen is drawn again after the command.
        if (output_destination(t) == OutputDestination::Screen) ++t.lines_used;
        if (!end_output_line(t, {.may_pause = i + 1 < last})) break;
    }
    close_output(t);
}

void verify_totals(Tally& t) {
    compute_pseudo_accounts(t.accounts);
    open_output(t);
    if (output_destination(t) == OutputDestination::Printer) {
        for (int i = 0; i < 2; ++i) output_line(t, "", {.page_check = false});
    }
    output_text(t, 1, account_cell(t.accounts, kAssetTotalRow));
    output_text(t, kRightCellColumn, account_cell(t.accounts, kBankTotalRow));
    write_record(t, account_record(t, kAssetTotalRow));
    write_record(t, account_record(t, kBankTotalRow));
    end_output_line(t, {.page_check = false, .may_pause = false});
    close_output(t);
}

}  // namespace tw
