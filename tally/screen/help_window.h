#pragma once
#include <string>
#include <vector>

#include "tally/screen/help_window_state.h"

namespace tw {

struct Tally;

inline constexpr int kHelpWindowTop = 15;
inline constexpr int kHelpWindowBottom = 23;
inline constexpr int kHelpWindowRows = kHelpWindowBottom - kHelpWindowTop + 1;
inline constexpr int kHelpColumnWidth = 40;

// The accounting screen's 26 help entries: A to J, L to Z (K is no
// command), then "  * DIRECTED OUTPUT".
const std::vector<std::string>& accounting_help_entries();

// Help lines from n entries: h = n / 2 rounded up rows, row k holding
// entry k padded to 40 columns followed by entry h + k padded to 40.
std::vector<std::string> build_help_lines(const std::vector<std::string>& entries);

// Takes new help lines and shows them from the first (lines 1 to 9).
void reset_help_window(HelpWindow& window, std::vector<std::string> lines);

// H outside the accounting screen: the help lines exchanged with as many
// blank lines, so that the next redraw shows an empty window, and the one
// after it the lines again.
void exchange_help_lines(HelpWindow& window);

// Shows the help lines first to last at rows 15 onwards, binds F10 and F9
// to scrolling them and enables both keys.
void show_help_window(Tally& t);

// Enables F9 and F10 for the help window again after a command or a
// function key: bound to scrolling it unless a list window is still up.
void enable_help_scrolling(Tally& t);

// F10 and F9: move the range one line forward or back, scrolling rows 15
// to 23 and writing the uncovered line; nothing at either end. The cursor
// stays where it was.
void scroll_help_forward(Tally& t);
void scroll_help_back(Tally& t);

// True while the help window is on the screen and shows the current lines.
bool help_window_current(const Tally& t);

}  // namespace tw
