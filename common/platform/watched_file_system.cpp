#include "common/platform/watched_file_system.h"

#include <cstdio>

namespace tw {

namespace {

std::string fingerprint_of(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(h));
    return text;
}

}  // namespace

std::string file_fingerprint(const std::optional<std::string>& bytes) {
    if (!bytes) return "-";
    return fingerprint_of(*bytes);
}

std::string WatchedFileSystem::key(const std::string& name) {
    return file_name_key(name);
}

std::optional<std::string> WatchedFileSystem::read(const std::string& name) {
    std::lock_guard lock(mutex_);
    std::optional<std::string> bytes = files_.read(name);
    // The first read counts: a later look at the file (to compare it, or
    // to take a name from it) must not hide a change made meanwhile. A file
    // known already is not fingerprinted again.
    const std::string k = key(name);
    if (!known_.count(k)) known_.emplace(k, file_fingerprint(bytes));
    return bytes;
}

void WatchedFileSystem::check_unchanged(const std::string& name, Where where) {
    std::lock_guard lock(mutex_);
    const auto it = known_.find(key(name));
    if (it == known_.end()) return;
    const std::string absent = file_fingerprint(std::nullopt);
    // A file that was not there needs no reading to be looked at.
    if (it->second == absent && !files_.exists(name)) return;
    const std::string now = file_fingerprint(files_.read(name));
    if (now == it->second) return;
    it->second = now;
    throw ProgramFailure(
        FailureKind::Other, where,
        "FILE '" + name + "' WAS CHANGED ON DISK SINCE IT WAS READ - NOT WRITTEN OVER");
}

void WatchedFileSystem::write(const std::string& name, std::string_view bytes, Where where) {
    std::lock_guard lock(mutex_);
    check_unchanged(name, where);
    files_.write(name, bytes, where);
    known_[key(name)] = fingerprint_of(bytes);
}

bool WatchedFileSystem::create_new(const std::string& name, std::string_view bytes, Where where) {
    std::lock_guard lock(mutex_);
    if (!files_.create_new(name, bytes, where)) return false;
    known_[key(name)] = fingerprint_of(bytes);
    return true;
}

void WatchedFileSystem::append(const std::string& name, std::string_view bytes, Where where) {
    std::lock_guard lock(mutex_);
    files_.append(name, bytes, where);
    // Report files grow by design: what they held before is not ours.
    known_.erase(key(name));
}

bool WatchedFileSystem::remove(const std::string& name, Where where) {
    std::lock_guard lock(mutex_);
    const bool removed = files_.remove(name, where);
    known_[key(name)] = file_fingerprint(std::nullopt);
    return removed;
}

void WatchedFileSystem::rename(const std::string& from, const std::string& to, Where where) {
    std::lock_guard lock(mutex_);
    files_.rename(from, to, where);
    const auto it = known_.find(key(from));
    if (it != known_.end()) {
        known_[key(to)] = it->second;
        it->second = file_fingerprint(std::nullopt);
    } else {
        known_.erase(key(to));
    }
}

WholeFile WatchedFileSystem::read_whole(const std::string& name, std::uintmax_t largest,
                                        FileBuffer& into) {
    // The files are read outside the lock, so that reads go on side by side.
    const WholeFile read = files_.read_whole(name, largest, into);
    if (read == WholeFile::TooLarge) return read;
    const std::string k = key(name);
    {
        std::lock_guard lock(mutex_);
        if (known_.count(k)) return read;
    }
    std::string fingerprint = read == WholeFile::Read ? fingerprint_of(into.bytes())
                                                      : file_fingerprint(std::nullopt);
    std::lock_guard lock(mutex_);
    known_.try_emplace(k, std::move(fingerprint));
    return read;
}

bool WatchedFileSystem::change_directory(const std::string& dir) {
    std::lock_guard lock(mutex_);
    // Relative names name other files from here on.
    if (!files_.change_directory(dir)) return false;
    known_.clear();
    return true;
}

std::optional<std::string> WatchedFileSystem::known_fingerprint(const std::string& name) const {
    std::lock_guard lock(mutex_);
    const auto it = known_.find(key(name));
    if (it == known_.end()) return std::nullopt;
    return it->second;
}

}  // namespace tw
