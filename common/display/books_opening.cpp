/*
 * Brackets a program's use of the books, from taking the lock to giving it back. The lock comes
 * first because the later steps, finishing an interrupted save and removing work files, change
 * files that another session could be using. Where the program cannot go on, the user reads a
 * message, presses a key, and ProgramEnd unwinds with code 1. Once the books are open,
 * holding_the_books runs the program's body and sees to the release.
 */
#include "common/display/books_opening.h"

#include "common/dates/day_number.h"
#include "common/files/books_lock.h"
#include "common/files/commit_set.h"

namespace tw {

namespace {

std::string holder_text(const LockHolder& h) {
    return h.program + ", PROCESS " + std::to_string(h.process) + " ON " + h.host + ", SINCE " +
           date_and_time_text(h.day, h.seconds);
}

void lines(Console& c, std::initializer_list<std::string> texts) {
    c.begin_line();
    for (const std::string& text : texts) c.message_line(text);
}

}  // namespace

void open_books(Console& c, Machine& m, const std::string& program) {
    // If the catch below swallows a failure, this keeps its default-constructed value, and that is
    // what the switch sees.
    LockOutcome lock;
    try {
        // Two sorts of failure do not stop the start: write protection, wherever it is reported,
        // and a failure of any kind whose place is BooksLock.
        lock = take_books_lock(m.files, m.processes, this_session(m.processes, m.clock, program));
    } catch (const ProgramFailure& f) {
        // Books on a disk that cannot take the lock file (write-protected,
        // full, failing) cannot be saved by any session either: they are
        // read without a lock, and a save reports the disk's fault and is
        // offered again. A failure of anything else is the error trap's.
        if (f.kind() != FailureKind::WriteProtected && f.where() != Where::BooksLock) throw;
    }
    switch (lock.kind) {
        case LockOutcome::Kind::Taken:
            break;
        case LockOutcome::Kind::HeldByOther:
            // The holder may be unknown, so found is tested before it is read, here and in the
            // advice about deleting the lock file.
            if (lock.found)
                lines(c, {"THE BOOKS IN THIS DIRECTORY ARE IN USE BY", holder_text(*lock.found),
                          "FINISH THAT SESSION FIRST, THEN START " + program + " AGAIN"});
            else
                lines(c, {"THE BOOKS IN THIS DIRECTORY ARE IN USE BY ANOTHER SESSION",
                          "FINISH THAT SESSION FIRST, THEN START " + program + " AGAIN"});
            // Whether a session of another machine still runs cannot be
            // told from here.
            if (lock.found && lock.found->host != m.processes.host())
                c.message_line(std::string("IF IT ENDED WITHOUT GIVING THEM BACK, DELETE '") +
                               kBooksLockFile + "'");
            c.press_any_key();
            // No close_books before this throw: the lock belongs to the other session.
            throw ProgramEnd{1};
        case LockOutcome::Kind::TakenOver:
            if (lock.found)
                lines(c, {"THE BOOKS WERE LEFT IN USE BY", holder_text(*lock.found),
                          "WHICH HAS ENDED - " + program + " TAKES THEM OVER"});
            else
                lines(c, {std::string("THE LOCK FILE '") + kBooksLockFile + "' WAS DAMAGED - " +
                          program + " TAKES THE BOOKS OVER"});
            c.press_any_key();
            c.new_line();
            break;
    }
    try {
        finish_interrupted_save(m.files);
    } catch (const SaveOutOfReach& away) {
        // An empty directory in the exception stands for the current one, which is spelled out so
        // that the message names a real place.
        const std::string dir =
            away.directory.empty() ? m.files.current_directory() : away.directory;
        lines(c, {"A SAVE WAS CUT SHORT, AND ITS FILES IN", "'" + dir + "'",
                  "CANNOT BE FOUND: IS THAT DISK MOUNTED? NOTHING HAS BEEN CHANGED.",
                  "MOUNT IT AND START " + program + " AGAIN TO FINISH THE SAVE"});
        c.press_any_key();
        // Here the lock is this session's own, so it is given back before the program ends. The
        // record of the save stays, and the next start can try again.
        close_books(m);
        throw ProgramEnd{1};
    }
    // A save whose files are out of reach has already thrown by now, so no work files are removed
    // while that save is still waiting to be finished.
    remove_stray_work_files(m.files, "");
}

void close_books(Machine& m) {
    release_books_lock(m.files, m.processes);
}

int holding_the_books(Machine& m, const std::function<int()>& body) {
    int status = 0;
    try {
        // The body's status is returned only after the books are given back, on the normal way out
        // below.
        status = body();
    } catch (const CompanionStarted&) {
        // This handler must stand before the catch-all, which would release the lock that the
        // companion is to take over.
        throw;
    } catch (...) {
        // Covers ProgramEnd and TerminationRequested as well as real failures; the bare throw
        // passes the same exception on.
        close_books(m);
        throw;
    }
    close_books(m);
    return status;
}

bool check_data_directory(Console& c, Machine& m, const std::string& data_directory) {
    // The directory is only looked for, not created; on false the caller decides how to go on.
    if (m.files.directory_exists(data_directory)) return true;
    lines(c, {"DATA DIRECTORY '" + data_directory + "' IS MISSING",
              "MOUNT ITS DISK, OR GIVE ANOTHER DATA PATH WITH SELECTION I"});
    c.press_any_key();
    c.new_line();
    return false;
}

}  // namespace tw
