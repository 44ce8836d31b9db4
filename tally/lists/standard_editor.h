#pragma once
#include <string>
#include <vector>

#include "tally/command_screen/command_table.h"

namespace tw {

struct Tally;

// Main-menu selection 3, EDIT STANDARD TRANSACTIONS: the user chooses one
// of the three standard-transaction lists, which is then held in the
// transaction table and edited on a reduced accounting screen with the
// accounting screen's own insert, edit, delete, display and search
// commands. Q or X writes the list back when it changed (and PAYEES when a
// payee was added) and returns to the main menu; the month is read from
// its files again the next time the accounting screen is entered.
//
// Leaving at the list selection puts the month's transaction file name and
// changed flag back and leaves the month in memory as it was.
void standard_transaction_editor(Tally& t);

// The editing screen's 18 help entries: 1 to 9 for the left column and 10
// to 18 for the right, entries 1 and 10 making the title row "EDIT
// STANDARD TRANSACTIONS" across the middle.
const std::vector<std::string>& standard_editor_help_entries();

// The editing screen's commands: D, E, F, G, H, I, L, R, S, T, W, Y, Q
// and X.
CommandTable standard_editor_commands();

// True for the letters the editing screen refuses with the command beep:
// every letter that is not one of its commands.
bool refused_in_standard_editor(int command_index);

}  // namespace tw
