#pragma once
#include <optional>

namespace tw {

struct Tally;

// A checking account and a range of check numbers, both ends included.
struct CheckSearch {
    int account = 0;
    int first = 0;
    int last = 0;
};

// J's question: "ENTER CHECKING ACCOUNT NUMBER" (with "  [n]" once a
// default exists; Enter takes it), answered with the number-list input
// ending by itself after 2 characters; an account outside 61-75 beeps,
// shows "THE ACCOUNT NUMBER MUST BE A BANK ACCOUNT NUMBER  61-75" at row 3
// and asks again. The account becomes the default; then "ENTER THE CHECK
// NUMBER" at row 3 gives the range (an empty answer: 0 to 0, the
// transactions without a number). "Q" at either question gives nothing
// and leaves the abandon signal.
std::optional<CheckSearch> ask_check_search(Tally& t);

// J's month part: every transaction with the account as first or second
// account and a number in the range, in table order, to the output open.
// False when the user quit at a pause.
bool list_check_transactions(Tally& t, const CheckSearch& search);

// J, search by check number.
void search_by_check_number(Tally& t);

}  // namespace tw
