/*
 * Maps a typed letter to the index that keys the class table and the listing test.
 */
#include "tally/command_screen/command_table.h"

namespace tw {

int command_index_of(unsigned char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
    return 0;
}

// Index 0, a character that is no letter, wraps round and makes at() throw, so callers must rule
// it out first.
int command_class(int index) {
    return kCommandClass.at(static_cast<std::size_t>(index - 1));
}

bool lists_transactions(int index) {
    switch (index) {
        case command_letter('F'):
        case command_letter('G'):
        case command_letter('J'):
        case command_letter('O'):
        case command_letter('R'):
        case command_letter('S'):
        case command_letter('T'):
            return true;
        default:
            return false;
    }
}

}  // namespace tw
