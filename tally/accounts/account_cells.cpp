/*
 * Turns rows of the account table into the fixed-width text of the listings and the account pages.
 * The listing cell is built with a quick column writer, and a balance that the writer refuses
 * sends the whole cell through the slower pictures. The page cell takes its amounts from
 * page_amount_text, which cuts and pads the digits of the number as text. The cell functions show
 * whatever the table holds when they are called, so totals have to be brought up to date
 * beforehand.
 */
#include "tally/accounts/account_cells.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/checks/amount_column.h"
#include "common/checks/picture_format.h"

namespace tw {

namespace {

constexpr int kCellWidth = 40;
constexpr std::size_t kBalanceColumn = 15;  // offset of the opening balance in a cell
constexpr std::size_t kNameWidth = 11;
constexpr std::size_t kAmountWidth = 11;
constexpr std::size_t kWholeWidth = 8;  // page amount characters before the point
constexpr const char* kBalancePicture = "#######,.##";

std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// The shortest decimal form of a value, without exponent.
std::string shortest_form(double value) {
    char buffer[400];
    // Fixed notation without a precision gives the fewest digits that read back as the same
    // double, so 0.29 comes out as "0.29". Cutting that text keeps .29, where multiplying by 100
    // and dropping the fraction would give 28.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

}  // namespace

void compute_pseudo_accounts(AccountTable& accounts) {
    accounts.recompute_totals();
    accounts.at(kAssetTotalRow).name = "ASSETS";
    accounts.at(kBankTotalRow).name = "BANKS";
}

std::string account_cell(const AccountTable& accounts, int number) {
    const Account& a = accounts.at(number);
    // The balances the quick way; one too wide for its column goes through
    // the pictures, which fit it.
    char balances[2 * kAmountWidth];
    // p marks the end of the filled part, and just that part is appended below: 11 characters when
    // the current balance is 0, otherwise 22.
    char* p = balances;
    if (a.opening == 0) {
        for (std::size_t i = 0; i < kAmountWidth; ++i) *p++ = ' ';
    } else if (!put_amount_column(p, a.opening)) {
        return account_cell_by_pictures(accounts, number);
    }
    if (a.current != 0 && !put_amount_column(p, a.current))
        return account_cell_by_pictures(accounts, number);
    std::string cell;
    cell.reserve(std::max(kBalanceColumn, 4 + a.name.size()) + sizeof balances);
    // The number as "##  " shows a row number, 1 to 77.
    cell += number >= 10 ? static_cast<char>('0' + number / 10) : ' ';
    cell += static_cast<char>('0' + number % 10);
    cell += "  ";
    cell += a.name;
    // Four characters of number and an 11-character name end exactly at offset 15. A longer name
    // is not cut here and pushes the balances to the right.
    if (cell.size() < kBalanceColumn) cell.resize(kBalanceColumn, ' ');
    cell.append(balances, static_cast<std::size_t>(p - balances));
    return cell;
}

std::string account_cell_by_pictures(const AccountTable& accounts, int number) {
    const Account& a = accounts.at(number);
    std::string cell = FormatPicture("##  ", number) + a.name;
    if (cell.size() < kBalanceColumn) cell.resize(kBalanceColumn, ' ');
    cell +=
        a.opening == 0 ? std::string(kAmountWidth, ' ') : FitPicture(kBalancePicture, a.opening);
    if (a.current != 0) cell += FitPicture(kBalancePicture, a.current);
    return cell;
}

std::string account_cell_line(const AccountTable& accounts, int left, int right) {
    std::string line = account_cell(accounts, left);
    if (line.size() < kCellWidth) line.resize(kCellWidth, ' ');
    return line + account_cell(accounts, right);
}

std::string page_amount_text(double value) {
    if (std::fabs(value) < 0.0001 || !std::isfinite(value)) return std::string(kAmountWidth, ' ');
    std::string text = shortest_form(value);
    std::string sign;
    if (text.front() == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    std::string whole = text, decimals;
    if (auto point = text.find('.'); point != std::string::npos) {
        whole = text.substr(0, point);
        decimals = text.substr(point + 1);
    }
    // 0.5 arrives as "0.5": the whole part becomes empty and the decimals "50", which gives eight
    // blanks and ".50". A negative value keeps its sign directly before the point, as "-.50".
    if (whole == "0") whole.clear();
    decimals = padded(decimals.substr(0, 2), 2);
    for (char& d : decimals) {
        if (d == ' ') d = '0';
    }
    // A figure too wide for its place keeps the cell's width: without the
    // comma, then in whole units, then as asterisks.
    if (std::fabs(value) >= 1000 && whole.size() > 3 && sign.size() + whole.size() < kWholeWidth)
        whole.insert(whole.size() - 3, ",");
    whole = sign + whole;
    // 1234567.891 fills the eight places exactly with its comma. -1234567.89 fills them with its
    // sign and so got no comma. 123456789 needs nine and goes on to whole units.
    if (whole.size() > kWholeWidth) {
        const std::string units = FormatPicture(std::string(kAmountWidth, '#'), value);
        return units.size() == kAmountWidth && units.find('%') == std::string::npos
                   ? units
                   : std::string(kAmountWidth, '*');
    }
    if (whole.size() < kWholeWidth) whole.insert(0, kWholeWidth - whole.size(), ' ');
    return whole + "." + decimals;
}

std::string page_cell(const AccountTable& accounts, int number) {
    const Account& a = accounts.at(number);
    std::string cell = FormatPicture("##", number) + "  ";
    cell += padded(a.name.substr(0, kNameWidth), kNameWidth);
    // The widths add up to 2 + 2 + 11 + 11 + 11 + 3 = 40, so the right cell can start at column
    // 41.
    cell += page_amount_text(a.opening) + page_amount_text(a.current) + "   ";
    return cell;
}

}  // namespace tw
