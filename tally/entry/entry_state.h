#pragma once
#include <cstdint>

#include "common/files/transaction.h"

namespace tw {

// Where the insert command runs: on the month in accounting work, or on a
// standard-transaction list inside the standard-transaction editor. In the
// editor the check step assigns a payee instead of printing a check, and
// "N" at the confirmation ends the command instead of starting the next
// entry; everything else is the same code.
enum class EntryPlace { Month, StandardEditor };

// The working state of transaction entry, kept between its steps and read
// by the check step.
struct EntryState {
    // The new transaction, built field by field; it becomes entry count + 1
    // of the transaction table only when it is stored.
    Transaction slot;
    // The failing check of the last free-form line: 0 none, 1 amount, 2
    // first account, 3 second account.
    int error = 0;
    EntryPlace place = EntryPlace::Month;
    // Automatic entry of a standard list (B) is running: storing returns to
    // it instead of starting the next entry.
    bool automatic = false;
    // Set by "Q" at the confirmation during B.
    bool quit_automatic = false;
    // During B: the payee number of the current list entry as read, and as
    // finally used (the check step may change it).
    std::int16_t payee_read = 0;
    std::int16_t payee_used = 0;
    // The payee window has been shown for this transaction (check step).
    bool payee_window_shown = false;
    // The check step asks for the payee even when a standard entry names one.
    bool force_payee_question = false;
};

}  // namespace tw
