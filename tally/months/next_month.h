#pragma once
#include <optional>
#include <string>

#include "common/errors/failure.h"
#include "common/files/account.h"
#include "common/files/month_files.h"
#include "common/files/transaction.h"
#include "common/platform/file_system.h"

namespace tw {

// What the files of the month after the one being closed already hold. A
// month close usually finds none; but when an earlier month was open while
// the next one was worked on, the next month has files of its own, and its
// transactions must survive the close.
struct NextMonthFiles {
    enum class State {
        Absent,   // neither file exists
        Present,  // at least one of them exists and both read cleanly
        Closed,   // its account file says closed: it must not be written
        Damaged,  // a file cannot be read as it stands (see `failure`)
        TooMany,  // its transactions do not fit the transaction table
    };
    State state = State::Absent;
    // Its own account file, when it has one.
    std::optional<AccountTable> accounts;
    // Its transactions (none when its transaction file is missing).
    TransactionTable transactions{0};
    // Why a file could not be read.
    std::optional<ProgramFailure> failure;
};

// Reads the next month's files, when they exist, under their full names.
// `capacity` is the size of the transaction table.
NextMonthFiles read_next_month(FileSystem& files, const MonthFileNames& names, int capacity);

// The account table the next month starts with: the names of its own
// account file when it has one (otherwise those of the closed month), the
// closed month's current balances as opening balances, and as current
// balances the opening ones with the next month's transactions posted to
// them, each posting rounded to cents. Open, with rows 76 and 77 made up.
AccountTable carried_into_next_month(const AccountTable& closed_month, const NextMonthFiles& next);

}  // namespace tw
