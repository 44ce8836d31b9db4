#pragma once
#include <cstdint>
#include <string>

#include "tally/screen/list_window_state.h"

namespace tw {

struct Tally;

// The scrolling windows that show nine entries of the payee list or the
// search-code list, first to last (last = first + 8 while the list is long
// enough). F10 moves a window forward and F9 back by one entry; while a line
// input waits, Alt-Z, Alt-X, Alt-A and Alt-S show the first page, the last
// page, the page before and the page after.

// Shows a window: entries first to the smaller of first + 8 and the count;
// binds F10 and F9 to scrolling it and enables them; disables F7 and F8
// unless the use keeps them; shows the title line when the list has more
// than nine entries. Nothing is drawn and no key is bound when the list is
// empty.
void show_payee_window(Tally& t, const WindowUse& use, int first = 1);
void show_search_code_window(Tally& t, const WindowUse& use);

// Clears the window's nine rows and draws entries first to last again.
void redraw_payee_window(Tally& t);
void redraw_search_code_window(Tally& t);

// Switches a window's keys off: F9 and F10 disabled, F7 and F8 enabled
// again, the paging keys no longer act on it. The window stays on the
// screen until the caller clears it.
void switch_off_payee_window_keys(Tally& t);
void switch_off_search_code_window_keys(Tally& t);

// Releases the payee window: the screen kept before it was drawn
// (screen-service code 9) is put back (code 6) and its keys are switched
// off.
void release_payee_window(Tally& t);
// Releases the search-code window: its keys are switched off.
void release_search_code_window(Tally& t);

// F10 and F9 on the active window: one entry forward or back, the window
// scrolled by one row and the uncovered entry drawn; nothing at either end
// or when the list is empty. The cursor stays where it was.
void scroll_list_window_forward(Tally& t);
void scroll_list_window_back(Tally& t);

// Alt-Z, Alt-X, Alt-A, Alt-S (scan codes) on the active window: first page,
// last page, page back, page forward by nine entries. Nothing happens when
// the list has fewer than ten entries or the page would not change;
// otherwise the window is drawn again and the cursor put back.
void page_list_window(Tally& t, std::uint8_t scan_code);

// The keys a function-key handler enables on its return while a window is
// up: F9 and F10, and F7 and F8 stay off for a window shown during other
// work. To be called after the screen's own keys are enabled again.
void list_window_keys_after_handler(Tally& t);

// The text of one window line, 79 columns.
std::string payee_window_line(const Tally& t, int entry);
std::string search_code_window_line(const Tally& t, int entry, bool numbered);

}  // namespace tw
