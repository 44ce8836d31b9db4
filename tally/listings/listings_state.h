#pragma once

namespace tw {

struct Tally;

// The abandon signal: left by F on a bad account, G on a negative amount,
// J on "Q" and by a listing pause answered with "Q", so that check
// printing and the search through many months stop before going on. It is
// kept in the line input's no-newline mode (Console::no_newline_mode),
// which holds the value 3 while it is set; each listing command clears it
// when it starts.
inline constexpr int kAbandonSignal = 3;

void leave_abandon_signal(Tally& t);
void clear_abandon_signal(Tally& t);
bool abandon_signal_left(const Tally& t);

// What the listing commands keep from one command to the next.
struct ListingsState {
    // The default checking account of J: 0 until the first valid answer,
    // then the last account given; kept until TALLY ends.
    int check_search_account = 0;
};

}  // namespace tw
