#pragma once
#include <functional>
#include <string>

#include "tally/tally.h"

namespace tw {

// The accounting screen: the frame, the help window, and the command loop
// that reads one letter at a time, runs its command and tidies the screen.
// Returns to the main menu after Q or X.
void enter_accounting_screen(Tally& t);

// The command loop of the accounting screen and of the screens built like
// it: "ENTER COMMAND" at the command row, one letter, the letter's routine
// of `commands`, the printed totals and the tidying by the letter's class,
// until Q or X. A letter that `refused` names beeps like any character that
// is no letter, and the prompt comes again.
void run_command_loop(Tally& t, const CommandTable& commands,
                      const std::function<bool(int)>& refused = {});

// The rules at rows 10, 14 and 24, the help window unless it is stale, the
// status line when it is on, and the count and total of a transaction
// listing at the left of row 25.
void draw_frame(Tally& t);

// The invalid-key action (also command K): a beep when parameter slot 24
// is 1.
void invalid_key(Tally& t);

// The count of listed transactions with the picture "####  " followed by
// their total with "#######,.##", fitted to its width (17 characters).
std::string listed_totals_text(int count, double total);

// The steps around a command of a command screen, for the screens that run
// their own command loop (the search through many months): the tidying by
// the command's class, and the count and total of a listing sent to the
// printer added to its print job.
void tidy_screen_after_command(Tally& t);
void add_listed_totals_to_print_job(Tally& t);

}  // namespace tw
