#pragma once

namespace tw {

// Where a window stands and what comes with it.
struct WindowUse {
    // 17 while other work goes on (transaction entry and editing, check
    // printing, the standard-transaction editor, the query): rows 17 to 25,
    // scrolled with screen-service codes 7 and 8. 15 in the list editors and
    // for R: rows 15 to 23, scrolled with codes 11 and 12.
    int top_row = 17;
    // F7 and F8 stay enabled while the window is up (the editors, R).
    bool keeps_output_keys = false;
    // The title line two rows above the window when the list has more than
    // nine entries.
    bool title = true;
    // Search codes only: the entry number in front of each line (inside the
    // search-code editor). Payee lines always have it.
    bool numbered = false;
};

inline constexpr WindowUse kWindowDuringWork{17, false, true, false};
inline constexpr WindowUse kWindowInEditor{15, true, true, true};
inline constexpr WindowUse kWindowForRetrieve{15, true, true, false};
inline constexpr WindowUse kWindowForQuery{17, false, false, false};

// Which list a window shows; the value is the line input's list-window
// state while the window is up.
enum class ListKind { Payees = 1, SearchCodes = 2 };

struct ListWindow {
    WindowUse use;
    int first = 1;
    int last = 0;
    bool up = false;  // shown, with its keys bound
};

struct ListWindows {
    ListWindow payees;
    ListWindow search_codes;
    // The window the scrolling and paging keys act on: the one shown last.
    ListKind active = ListKind::SearchCodes;
};

}  // namespace tw
