/*
 * Keeps a lock file beside the books so that a second session can tell they are in use. A session
 * describes itself as a LockHolder, lock_bytes turns that into one line, and parse_lock reads it
 * back, giving nothing for a line it cannot accept. take_books_lock creates the file or judges the
 * one it finds by process and machine; release_books_lock removes it only after the same ownership
 * check.
 */
#include "common/files/books_lock.h"

#include <cmath>

#include "common/dates/day_number.h"
#include "common/files/item_stream.h"

namespace tw {

namespace {

constexpr const char* kTitle = "INUSE";

// Both must match, since a process number can recur on another machine.
bool this_process(const LockHolder& h, Processes& processes) {
    return h.process == processes.own_id() && h.host == processes.host();
}

}  // namespace

std::string lock_bytes(const LockHolder& h) {
    ItemWriter out;
    out.text(kTitle)
        .text(h.program)
        .number(h.process)
        .text(h.host)
        .number(h.day)
        .number(h.seconds)
        .end_line();
    return out.take();
}

std::optional<LockHolder> parse_lock(std::string_view bytes) {
    try {
        ItemReader in(bytes, kBooksLockFile, Where::BooksLock);
        if (in.text() != kTitle) return std::nullopt;
        LockHolder h;
        h.program = in.text();
        const long long process = in.whole_number();
        h.host = in.text();
        h.day = in.integer16();
        const long long seconds = in.whole_number();
        in.require_end();
        // The ranges are checked while the values are still long long, because the casts below
        // could change one too large for int.
        if (process <= 0 || process > 0x7fffffff || seconds < 0 || seconds >= 86400)
            return std::nullopt;
        h.process = static_cast<int>(process);
        h.seconds = static_cast<int>(seconds);
        return h;
    } catch (const ProgramFailure&) {
        return std::nullopt;
    }
}

LockHolder this_session(Processes& processes, Clock& clock, const std::string& program) {
    LockHolder h;
    h.program = program;
    h.process = processes.own_id();
    h.host = processes.host();
    h.day = day_number(clock.today()).value_or(0);
    // Fractions are dropped, and the remainder keeps the value below 86400, which parse_lock
    // refuses: 86399.7 gives 86399, 86400 gives 0.
    h.seconds = static_cast<int>(std::floor(clock.seconds_since_midnight())) % 86400;
    return h;
}

LockOutcome take_books_lock(FileSystem& fs, Processes& processes, const LockHolder& me) {
    const std::string bytes = lock_bytes(me);
    LockOutcome outcome;
    bool taking_over = false;
    // A few rounds: a lock that vanishes or changes between two looks at
    // it belongs to a session starting or ending at the same moment.
    for (int round = 0; round < 3; ++round) {
        if (fs.create_new(kBooksLockFile, bytes, Where::BooksLock)) {
            outcome.kind = taking_over ? LockOutcome::Kind::TakenOver : LockOutcome::Kind::Taken;
            return outcome;
        }
        const std::optional<std::string> existing = fs.read(kBooksLockFile);
        if (!existing) continue;
        const std::optional<LockHolder> holder = parse_lock(*existing);
        if (holder && this_process(*holder, processes)) {
            // The program that started this one in its place.
            fs.write(kBooksLockFile, bytes, Where::BooksLock);
            outcome.kind = taking_over ? LockOutcome::Kind::TakenOver : LockOutcome::Kind::Taken;
            return outcome;
        }
        // Set before the lock is removed, so that a later TakenOver can still name the previous
        // holder.
        outcome.found = holder;
        // A process number can be looked up only on this machine, so a lock from another host
        // counts as held without asking. A damaged lock has no holder and goes on to removal.
        if (holder && (holder->host != me.host || processes.running(holder->process))) {
            outcome.kind = LockOutcome::Kind::HeldByOther;
            return outcome;
        }
        // Left by a process that ended (or damaged): removed, if it is
        // still the same lock, and taken anew.
        if (fs.read(kBooksLockFile) != existing) continue;
        fs.remove(kBooksLockFile, Where::BooksLock);
        taking_over = true;
    }
    // Three rounds without a result count as held; found may then be empty.
    outcome.kind = LockOutcome::Kind::HeldByOther;
    return outcome;
}

void release_books_lock(FileSystem& fs, Processes& processes) {
    try {
        const std::optional<std::string> existing = fs.read(kBooksLockFile);
        if (!existing) return;
        const std::optional<LockHolder> holder = parse_lock(*existing);
        if (holder && this_process(*holder, processes)) fs.remove(kBooksLockFile, Where::BooksLock);
    } catch (const ProgramFailure&) {
        // A lock left behind is taken over at the next start.
    }
}

}  // namespace tw
