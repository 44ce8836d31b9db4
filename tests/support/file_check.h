#pragma once
#include <string>
#include <vector>

#include "common/platform/memory_file_system.h"

namespace tw::test {

// Reads back every data file the programs know (CONTROL, CHECK61-75,
// PAYEES, SRHCODES, the three standard lists, month files A..  and T..)
// with the readers TALLY and the editors use; returns one line per file
// that does not read back, and per temporary file left behind. Empty when
// all is sound.
std::vector<std::string> unreadable_files(const MemoryFileSystem& files);

}  // namespace tw::test
