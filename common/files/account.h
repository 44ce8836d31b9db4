#pragma once
#include <array>
#include <string>
#include <string_view>

namespace tw {

inline constexpr int kAccountCount = 75;
inline constexpr int kLastAssetAccount = 60;
inline constexpr int kFirstBankAccount = 61;
// Rows of the account table that hold totals; computed, never stored.
inline constexpr int kAssetTotalRow = 76;  // accounts 1 to 60
inline constexpr int kBankTotalRow = 77;   // accounts 61 to 75

inline bool is_account_number(int n) {
    return n >= 1 && n <= kAccountCount;
}
inline bool is_asset_account(int n) {
    return n >= 1 && n <= kLastAssetAccount;
}
inline bool is_bank_account(int n) {
    return n >= kFirstBankAccount && n <= kAccountCount;
}

// One account of the month: its name (at most 11 characters, cut by the
// naming command; may be empty) and its balances in whole cents.
struct Account {
    std::string name;
    double opening = 0;
    double current = 0;
    bool operator==(const Account&) const = default;
};

// Accounts 1 to 75, the total rows 76 and 77, and the closed flag of the
// month (a closed month's balances are never written again).
class AccountTable {
  public:
    // Row n, 1 to 77; std::out_of_range otherwise.
    Account& at(int n) { return rows_.at(row(n)); }
    const Account& at(int n) const { return rows_.at(row(n)); }
    // Rows 76 and 77 from the balances of accounts 1-60 and 61-75.
    void recompute_totals();

    bool closed = false;
    bool operator==(const AccountTable&) const = default;

  private:
    static std::size_t row(int n);
    std::array<Account, kBankTotalRow + 1> rows_{};  // index 0 unused
};

// Shown at the message column while the account file is written.
inline constexpr const char* kSavingAccountData = "SAVING ACCOUNT DATA";

// Parses an account file: 75 lines of name, opening and current balance,
// then the closed flag. Balances are rounded to cents and the totals
// computed. A damaged file throws ProgramFailure (Other or PastEnd) naming
// `file_name`; nothing is returned then.
AccountTable read_accounts(std::string_view bytes, const std::string& file_name);

// Reads the lines of accounts 1 to `last` (1 to 75) of an account file into
// the table, balances rounded to cents, and leaves the other accounts and
// the closed flag as they were; the totals are computed again. A damaged
// line among them throws as read_accounts does, the table then unchanged.
void read_account_lines(std::string_view bytes, const std::string& file_name, int last,
                        AccountTable& table);

// The quick way alone (the read-ahead of the month scans): true when the
// file was read as read_accounts (read_account_lines with `last`) reads
// it; false for a file the item reader must look at, the table then
// partly filled.
bool read_well_formed_accounts(std::string_view bytes, AccountTable& table);
bool read_well_formed_account_lines(std::string_view bytes, int last, AccountTable& table);

// The item reader's way through an account file (what the two readers
// above do with a file their quick way does not take): the same table, or
// the failure that names the damage.
AccountTable read_accounts_item_by_item(std::string_view bytes, const std::string& file_name);
void read_account_lines_item_by_item(std::string_view bytes, const std::string& file_name,
                                     int last, AccountTable& table);

// The bytes of the account file of the table.
std::string account_file_bytes(const AccountTable& table);

}  // namespace tw
