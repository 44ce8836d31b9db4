#pragma once
#include <functional>
#include <string>

#include "common/files/account.h"
#include "init/initializer.h"

namespace tw {

// The account table of a new month: the default names, every balance 0,
// the month open.
AccountTable new_account_table();

// The bytes of a new, empty list or transaction file: the count 0.
std::string empty_list_bytes();

// "CREATE SYSTEM FILES   (Q=QUIT)": CONTROL, the monthly pair and the five
// lists, each asked about when it exists; "Q" stops after the file it was
// typed at. Quitting the start month or year ends the program.
void creation_sequence(Initializer& in);

// Waits until the seconds of the system time have moved on by `seconds`.
void pause_seconds(Clock& clock, int seconds, const std::function<void()>& between = {});

}  // namespace tw
