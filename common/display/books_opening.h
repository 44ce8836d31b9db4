#pragma once
#include <functional>
#include <string>

#include "common/console/console.h"
#include "common/platform/machine.h"

namespace tw {

// The first step of TALLY, TLY_EDIT and TLY_INIT, before any file is read:
// the program takes the lock on the books (books_lock.h), finishes a save
// that was cut short (commit_set.h) and removes our temporary files left
// in the current directory. Shown at the cursor:
// - another session holds the books: who ("TALLY, PROCESS 4242 ON
//   BOOKKEEPER, SINCE 9/16/88 10:00"), what to do, a key, and the program
//   ends (ProgramEnd{1}) without touching any file;
// - a lock left by a session that ended: that it is taken over, and a key;
// - a recorded save whose files cannot be seen: which directory, what to
//   do, a key, and the program ends with the record kept.
void open_books(Console& console, Machine& machine, const std::string& program);

// The lock given back as the program ends (not when it starts a companion
// program, which takes it over).
void close_books(Machine& machine);

// Runs a program's body and gives the books back however it ends, except
// by starting a companion program in its place (CompanionStarted passes
// through with the lock kept for the companion).
int holding_the_books(Machine& machine, const std::function<int()>& body);

// TALLY, after CONTROL is read: a data directory that is not there is
// named, with what to do, and a key; the program goes on (selection I can
// give another data path). True when it is there.
bool check_data_directory(Console& console, Machine& machine, const std::string& data_directory);

}  // namespace tw
