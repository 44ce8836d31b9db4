/*
 * Keeps files in a map in memory, under keys that ignore case and the drive, and can imitate a
 * full disk, a protected file, an input/output error or a program killed midway. Each call that
 * writes, renames or removes a file holds the lock, passes through operation, which numbers it,
 * and then the checks, and alters the map only when none has thrown, so a failed call leaves the
 * files as they were. put goes round all of this to set up contents, and the counters record what
 * the program did.
 */
#include "common/platform/memory_file_system.h"

namespace tw {

std::string MemoryFileSystem::key(const std::string& name) {
    return file_name_key(name);
}

std::optional<std::string> MemoryFileSystem::read(const std::string& name) {
    std::lock_guard lock(mutex_);
    auto it = files_.find(key(name));
    // Counted before the result of the lookup is looked at, so a try at a missing file counts as a
    // read too.
    ++reads_[key(name)];
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

bool MemoryFileSystem::exists(const std::string& name) {
    std::lock_guard lock(mutex_);
    return files_.count(key(name)) != 0;
}

bool MemoryFileSystem::directory_exists(const std::string& dir) {
    std::lock_guard lock(mutex_);
    std::string k = key(dir);
    while (!k.empty() && k.back() == '/') k.pop_back();
    // A bare drive such as "B:" leaves an empty key, which means the current directory.
    if (k.empty() || k == key(cwd_)) return true;
    for (const std::string& d : directories) {
        std::string known = key(d);
        while (!known.empty() && known.back() == '/') known.pop_back();
        if (known == k) return true;
    }
    // A directory also exists when some file lies below it; the added slash keeps "/ACC" from
    // matching "/ACCT/A09.88".
    const std::string prefix = k + "/";
    for (const auto& [name, bytes] : files_) {
        if (name.compare(0, prefix.size(), prefix) == 0) return true;
    }
    return false;
}

void MemoryFileSystem::check_writable(std::string_view bytes, Where where,
                                      const std::string& name) {
    if (read_only)
        throw ProgramFailure(FailureKind::WriteProtected, where,
                             "cannot write " + name + ": read-only");
    // A negative figure means no limit. With 100 left, a write of 60 leaves 40; a write of 50 then
    // fails and sets the figure to 0, so later writes of one byte or more fail as well.
    if (bytes_until_full >= 0) {
        if (static_cast<long long>(bytes.size()) > bytes_until_full) {
            bytes_until_full = 0;
            throw ProgramFailure(FailureKind::Other, where, "cannot write " + name + ": disk full");
        }
        bytes_until_full -= static_cast<long long>(bytes.size());
    }
}

void MemoryFileSystem::operation(Where where, const std::string& name, std::string_view bytes) {
    ++operations_;
    if (operations_ == stop_at_operation) {
        // The copy is taken before the operation changes anything, showing the files as a program
        // killed at this point would leave them.
        files_at_stop = files_;
        if (!bytes.empty()) {
            std::string k = key(name);
            const auto slash = k.rfind('/');
            const std::size_t at = slash == std::string::npos ? 0 : slash + 1;
            // A write cut short leaves half its bytes in a temporary file beside the target: 10
            // bytes for "/ACCT/A09.88" leave 5 in "/ACCT/.A09.88.tmp.KILLED".
            k.insert(at, ".");
            (*files_at_stop)[k + ".tmp.KILLED"] = std::string(bytes.substr(0, bytes.size() / 2));
        }
    }
    // Comes after the copy, so one operation number can serve for both. The count has already gone
    // up, so a retry gets past this test.
    if (operations_ == fail_at_operation)
        throw ProgramFailure(FailureKind::Other, where, name + ": input/output error");
}

void MemoryFileSystem::count_write(const std::string& name) {
    ++writes_[key(name)];
    // Uncounted files keep their own counter but stay out of the total.
    for (const std::string& u : uncounted) {
        if (key(u) == key(name)) return;
    }
    ++total_writes_;
}

void MemoryFileSystem::check_not_protected(Where where, const std::string& name) {
    if (protected_.count(key(name)))
        throw ProgramFailure(FailureKind::WriteProtected, where,
                             "cannot write " + name + ": permission denied");
}

void MemoryFileSystem::set_write_protected(const std::string& name, bool on) {
    std::lock_guard lock(mutex_);
    if (on)
        protected_.insert(key(name));
    else
        protected_.erase(key(name));
}

bool MemoryFileSystem::write_protected(const std::string& name) {
    std::lock_guard lock(mutex_);
    // Protection may be set before the file is there, but is reported only while the file exists.
    return protected_.count(key(name)) != 0 && files_.count(key(name)) != 0;
}

std::optional<std::uintmax_t> MemoryFileSystem::size(const std::string& name) {
    std::lock_guard lock(mutex_);
    auto it = files_.find(key(name));
    if (it == files_.end()) return std::nullopt;
    return it->second.size();
}

std::vector<std::string> MemoryFileSystem::list(const std::string& directory) {
    std::lock_guard lock(mutex_);
    std::string prefix = directory.empty() ? std::string() : key(directory);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::string> out;
    for (const auto& [k, v] : files_) {
        if (k.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = k.substr(prefix.size());
        // For "/ACCT/", the key "/ACCT/OLD/A01.77" leaves "OLD/A01.77", which lies in a
        // subdirectory and is left out.
        if (!rest.empty() && rest.find('/') == std::string::npos) out.push_back(rest);
    }
    return out;
}

void MemoryFileSystem::sync_directory(const std::string& name, Where where) {
    std::lock_guard lock(mutex_);
    operation(where, name);
}

void MemoryFileSystem::write(const std::string& name, std::string_view bytes, Where where) {
    std::lock_guard lock(mutex_);
    operation(where, name, bytes);
    check_not_protected(where, name);
    check_writable(bytes, where, name);
    files_[key(name)] = std::string(bytes);
    count_write(name);
}

bool MemoryFileSystem::create_new(const std::string& name, std::string_view bytes, Where where) {
    std::lock_guard lock(mutex_);
    operation(where, name, bytes);
    check_writable(bytes, where, name);
    // The lock is held from this test to the insertion, so of two threads creating the same name
    // only one gets true.
    if (files_.count(key(name))) return false;
    files_[key(name)] = std::string(bytes);
    count_write(name);
    return true;
}

void MemoryFileSystem::append(const std::string& name, std::string_view bytes, Where where) {
    std::lock_guard lock(mutex_);
    // No bytes are passed on, so a stop here leaves no half-written temporary file.
    operation(where, name);
    check_not_protected(where, name);
    check_writable(bytes, where, name);
    // A missing file starts out empty here and is thereby made.
    files_[key(name)] += bytes;
    count_write(name);
}

bool MemoryFileSystem::remove(const std::string& name, Where where) {
    std::lock_guard lock(mutex_);
    operation(where, name);
    if (read_only)
        throw ProgramFailure(FailureKind::WriteProtected, where, "cannot delete " + name);
    return files_.erase(key(name)) != 0;
}

void MemoryFileSystem::rename(const std::string& from, const std::string& to, Where where) {
    std::lock_guard lock(mutex_);
    operation(where, to);
    if (read_only)
        throw ProgramFailure(FailureKind::WriteProtected, where, "cannot rename " + from);
    check_not_protected(where, to);
    auto it = files_.find(key(from));
    if (it == files_.end())
        throw ProgramFailure(FailureKind::FileNotFound, where,
                             "cannot rename " + from + ": missing");
    std::string bytes = std::move(it->second);
    // The old entry goes before the new one is stored: if both names have the same key, the
    // reverse order would erase the file.
    files_.erase(it);
    files_[key(to)] = std::move(bytes);
    count_write(to);
}

bool MemoryFileSystem::change_directory(const std::string& dir) {
    std::lock_guard lock(mutex_);
    if (!directories.count(dir)) return false;
    cwd_ = dir;
    return true;
}

void MemoryFileSystem::put(const std::string& name, std::string_view bytes) {
    std::lock_guard lock(mutex_);
    files_[key(name)] = std::string(bytes);
}

std::string MemoryFileSystem::get(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = files_.find(key(name));
    // A missing file and an empty one look the same here; has tells them apart.
    return it == files_.end() ? std::string() : it->second;
}

bool MemoryFileSystem::has(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return files_.count(key(name)) != 0;
}

int MemoryFileSystem::writes(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = writes_.find(key(name));
    return it == writes_.end() ? 0 : it->second;
}

int MemoryFileSystem::reads(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = reads_.find(key(name));
    return it == reads_.end() ? 0 : it->second;
}

std::map<std::string, std::string> MemoryFileSystem::data_contents() const {
    std::lock_guard lock(mutex_);
    std::map<std::string, std::string> out = files_;
    for (const std::string& u : uncounted) out.erase(key(u));
    return out;
}

WholeFile MemoryFileSystem::read_whole(const std::string& name, std::uintmax_t largest,
                                       FileBuffer& into) {
    std::lock_guard lock(mutex_);
    into.length = 0;
    auto it = files_.find(key(name));
    if (it != files_.end() && it->second.size() > largest) {
        into.file_size = it->second.size();
        return WholeFile::TooLarge;
    }
    // A file refused as too large is not counted as read, while a missing one is.
    ++reads_[key(name)];
    if (it == files_.end()) return WholeFile::Missing;
    const std::string& bytes = it->second;
    if (into.room.size() < bytes.size()) into.room.resize(bytes.size());
    bytes.copy(into.room.data(), bytes.size());
    into.length = bytes.size();
    into.file_size = bytes.size();
    return WholeFile::Read;
}

std::vector<std::string> MemoryFileSystem::names() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& [k, v] : files_) out.push_back(k);
    return out;
}

}  // namespace tw
