#include "tally/listings/transaction_line.h"

#include "common/checks/picture_format.h"
#include "common/dates/day_number.h"

namespace tw {

std::string transaction_line(int position, const Transaction& r) {
    return transaction_line_columns(position, r) + r.comment;
}

std::string transaction_line_columns(int position, const Transaction& r) {
    std::string line;
    line.reserve(kCommentColumn - 1);
    line += FormatPicture("####  ", position);
    line += FitPicture("#######,.##", r.amount);
    line += FormatPicture("####  ", r.first_account);
    line += FormatPicture("##  ", r.second_account);
    line += short_date(r.date);
    line += "  ";
    line += FormatPicture("######", r.search_code);
    line += FormatPicture("######", r.number);
    line += ' ';
    line += r.cleared;
    line += "  ";
    return line;
}

std::vector<RecordField> transaction_record(int position, const Transaction& r,
                                            const AccountTable& accounts) {
    auto name_of = [&accounts](int account) {
        return is_account_number(account) ? accounts.at(account).name : std::string();
    };
    return {
        static_cast<double>(position),
        r.amount,
        static_cast<double>(r.first_account),
        name_of(r.first_account),
        static_cast<double>(r.second_account),
        name_of(r.second_account),
        static_cast<double>(spreadsheet_day(r.date)),
        static_cast<double>(r.search_code),
        static_cast<double>(r.number),
        std::string(1, r.cleared),
        r.comment,
    };
}

}  // namespace tw
