#pragma once
#include <array>
#include <functional>

namespace tw {

struct Tally;

// The routine of one accounting command. An empty routine is a command
// whose work is not built yet: the dispatcher only tidies the screen by its
// class.
using CommandRoutine = std::function<void(Tally&)>;
// One routine per letter, A (index 1) to Z (index 26).
using CommandTable = std::array<CommandRoutine, 26>;

// How the accounting screen is tidied after each command, by letter:
// 1 clear the output area; 2 and 4 redraw after a pause when the output
// ran past the output area; 3 redraw rows 10 to 25; 5 redraw the whole
// screen; 6 and 7 leave the frame as it is.
inline constexpr std::array<int, 26> kCommandClass = {2, 5, 6, 1, 3, 4, 4, 3, 5, 4, 1, 6, 3,
                                                      6, 4, 5, 7, 3, 4, 4, 6, 7, 3, 7, 7, 6};

// The command index of a letter: 1 to 26 for A to Z, lower case taken as
// capitals; 0 for any other character.
int command_index_of(unsigned char c);

// The class of the command with index 1 to 26.
int command_class(int index);

// The index of a capital letter (command_letter('T') is 20).
constexpr int command_letter(char capital) {
    return capital - 'A' + 1;
}

// F, G, J, O, R, S and T: the commands that list transactions and leave
// their count and total for row 25 and the printer.
bool lists_transactions(int index);

}  // namespace tw
