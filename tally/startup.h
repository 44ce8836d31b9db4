#pragma once
#include "tally/tally.h"

namespace tw {

// TALLY's start-up, from "TALLYWISE INITIALIZING" to the key that leaves
// the opening notice.
void start_up(Tally& t);

// Reads CONTROL into t.params with the defaults applied; missing CONTROL
// takes the fatal path.
void read_control(Tally& t);

// Builds the full month file names from the data directory and the bare
// names, and the loaded month and year from the bare account file name.
void take_month_from_control(Tally& t);

// Today's date from the system clock as a day number (also the working
// date); a system date outside 1977-2065 is asked with the date prompt.
void take_today(Tally& t);

// Sizes the transaction, payee and search-code tables from the limits.
void size_tables(Tally& t);

// Reads PAYEES and SRHCODES; a missing list leaves its table empty.
void read_list_files(Tally& t);

// The opening notice built from EDATA220.
void show_opening_notice(Tally& t);

}  // namespace tw
