#pragma once
#include <string>
#include <vector>

#include "common/files/transaction.h"
#include "support/accounting_rig.h"

namespace tw::test {

// A transaction for a test month: amount, accounts, comment, search code,
// number; dated 16 September 1988 unless a date is given.
inline Transaction txn(double amount, int first, int second, std::string comment = "", int code = 0,
                       int number = 0, int date = 4277, char cleared = ' ') {
    Transaction r;
    r.amount = amount;
    r.first_account = first;
    r.second_account = second;
    r.comment = std::move(comment);
    r.search_code = static_cast<std::int16_t>(code);
    r.number = static_cast<std::int16_t>(number);
    r.date = static_cast<std::int16_t>(date);
    r.cleared = cleared;
    return r;
}

// The accounting screen of September 1988 with the transactions given in
// T09.88 (the fixture's accounts and names).
struct ListingRig : AccountingRig {
    explicit ListingRig(const std::vector<Transaction>& month,
                        const ProgramParameters& p = default_parameters())
        : AccountingRig(p) {
        TransactionTable table(320);
        for (const Transaction& r : month) table.append(r);
        files.put("T09.88", transaction_file_bytes(table));
    }

    // The screen at the last key wait (the run ends when the keys are used
    // up, at the next command prompt or question).
    std::string last_screen() const { return screens.empty() ? "" : screens.back(); }
    std::string row(int r) const { return dump_row(last_screen(), r); }
    // The first columns of rows from..to of the last screen that hold a
    // transaction number in columns 1-4: the positions listed.
    std::vector<int> listed(int from = 3, int to = 24) const;
};

inline std::vector<int> ListingRig::listed(int from, int to) const {
    std::vector<int> positions;
    for (int r = from; r <= to; ++r) {
        const std::string text = row(r);
        if (text.size() < 17 || text[4] != ' ' || text[14] != '.') continue;
        const std::string number = text.substr(0, 4);
        if (number.find_first_not_of(' ') == std::string::npos) continue;
        positions.push_back(std::stoi(number));
    }
    return positions;
}

}  // namespace tw::test
