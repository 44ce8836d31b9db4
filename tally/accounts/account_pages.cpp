/*
 * Keeps two ready-made pages of account cells in the screen service, so that showing one is a page
 * copy with no formatting. build_account_pages writes them whole, and refresh_account_cells later
 * rewrites a single cell after a change. Both find the position through account_cell_place, whose
 * page 0 means that the number has no cell and nothing is written.
 */
#include "tally/accounts/account_pages.h"

#include <string>

#include "tally/accounts/account_cells.h"
#include "tally/accounts/posting.h"

namespace tw {

namespace {

constexpr int kFirstRow = 2;
constexpr int kRightColumn = 41;
constexpr int kDividerRow = 12;
constexpr int kFirstBankRow = 13;
constexpr int kTotalsRow = 21;
constexpr char kDoubleLine = '\xCD';

void write_cell(Tally& t, int number) {
    const CellPlace place = account_cell_place(number);
    if (place.page == 0) return;
    t.console.service.write_into_page(place.page, place.row, place.col,
                                      page_cell(t.accounts, number));
}

void blank_page(Tally& t, int page) {
    for (int row = 1; row <= kRows; ++row) {
        t.console.service.write_into_page(page, row, 1, std::string(kCols, ' '));
    }
}

}  // namespace

CellPlace account_cell_place(int number) {
    const int col = number % 2 == 1 ? 1 : kRightColumn;
    // Each block begins with an odd number, so the integer division puts a pair on one row: 39 and
    // 40 both give 2 + 19 = 21, and 41 starts again at row 2 of the second page.
    if (number >= 1 && number <= 40) return {kFirstAccountPage, kFirstRow + (number - 1) / 2, col};
    if (number >= 41 && number <= kLastAssetAccount) {
        return {kSecondAccountPage, kFirstRow + (number - 41) / 2, col};
    }
    if (is_bank_account(number)) {
        return {kSecondAccountPage, kFirstBankRow + (number - kFirstBankAccount) / 2, col};
    }
    if (number == kAssetTotalRow) return {kSecondAccountPage, kTotalsRow, 1};
    if (number == kBankTotalRow) return {kSecondAccountPage, kTotalsRow, kRightColumn};
    return {};
}

void build_account_pages(Tally& t) {
    compute_pseudo_accounts(t.accounts);
    for (int page : {kFirstAccountPage, kSecondAccountPage}) {
        blank_page(t, page);
        t.console.service.write_into_page(page, 23, 53, "ANY KEY TO RETURN");
    }
    t.console.service.write_into_page(kSecondAccountPage, kDividerRow, 1,
                                      std::string(kCols, kDoubleLine));
    for (int number = 1; number <= kBankTotalRow; ++number) write_cell(t, number);
}

void refresh_account_cells(Tally& t, int account) {
    write_cell(t, account);
}

void show_account_page(Tally& t, int page) {
    Console& c = t.console;
    const Console::HandlerState state = c.handler_entry();
    // Page 0 holds the screen as it was. It must be saved before the account page is put up, or
    // there would be nothing to return to.
    c.service.save_page(0);
    c.service.restore_page(page);
    // The prompt fills columns 53 to 69, so the cursor waits just behind it.
    c.locate(23, 70);
    c.wait_key();
    c.service.restore_page(0);
    c.handler_exit(state);
}

}  // namespace tw
