#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "common/platform/clock.h"
#include "common/platform/file_system.h"
#include "common/platform/processes.h"

namespace tw {

// The lock on the books: beside CONTROL, one line in the item format of
// the data files naming the program that holds the data directory, its
// process, its machine and since when:
// "INUSE","TALLY",4242,"BOOKKEEPER",4277,36000 (day number, seconds since
// midnight). One session at a time works on the books; a companion program
// that one starts in its place (the same process) takes the lock over.
inline constexpr const char* kBooksLockFile = "INUSE";

struct LockHolder {
    std::string program;  // "TALLY", "TLY_EDIT", "TLY_INIT"
    int process = 0;
    std::string host;
    int day = 0;
    int seconds = 0;
};

std::string lock_bytes(const LockHolder& holder);
// Nothing for bytes that are not a whole lock line.
std::optional<LockHolder> parse_lock(std::string_view bytes);

// The holder a program would write now.
LockHolder this_session(Processes& processes, Clock& clock, const std::string& program);

struct LockOutcome {
    enum class Kind {
        Taken,       // the books are ours now
        TakenOver,   // ours, after a lock left by a process that ended
        HeldByOther  // another session holds them: nothing was touched
    } kind = Kind::Taken;
    // The lock found (for TakenOver and HeldByOther); nothing when it was
    // damaged.
    std::optional<LockHolder> found;
};

// Takes the lock for `me`. A lock of this very process (the program that
// started this one in its place) is taken over silently; one of a process
// on this machine that no longer runs, or one that is damaged, is taken
// over and reported as TakenOver; any other is HeldByOther. Failures of
// the file operations throw ProgramFailure.
LockOutcome take_books_lock(FileSystem& fs, Processes& processes, const LockHolder& me);

// Removes the lock when this process holds it; quietly leaves it
// otherwise (also when the removal fails).
void release_books_lock(FileSystem& fs, Processes& processes);

}  // namespace tw
