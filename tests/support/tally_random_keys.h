#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/console/key.h"
#include "common/platform/memory_file_system.h"

namespace tw::test {

// Seeded pseudo-random keys a user (or a cat on the keyboard) might type at
// TALLY: printable characters, digits, Enter, Esc, Backspace, F1-F10, Alt
// letters, main-menu selections, accounting commands and the odd character
// above 127 or unknown extended key. The same seed gives the same keys on
// every machine (the generator is written out, not taken from <random>).
std::vector<Key> random_tally_keys(std::uint64_t seed, int count);

// The same mixed with the phrases a user types at prompts (account
// numbers, amounts, dates, words, each mostly closed with Enter) and
// accounting commands, Q, X and M seldom, so that runs go deeper.
std::vector<Key> random_tally_phrases(std::uint64_t seed, int count);

// What is wrong with the files on disk: every data file must read back
// (unreadable_files), a recovery file must be whole, and each month's account balances must be its opening
// balances with its transactions posted (unless the month is closed, whose
// balances stand as they were written). Empty when all is well.
std::string tally_file_faults(const MemoryFileSystem& files);

}  // namespace tw::test
