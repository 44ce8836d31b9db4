#include "common/platform/system_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tw {
namespace {

char ascii_lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    }
    return true;
}

std::string join(const std::string& dir, const std::string& part) {
    if (dir.empty()) return part;
    if (dir.back() == '/') return dir + part;
    return dir + "/" + part;
}

// The entry of dir whose name equals part ignoring case; when several do,
// the first in byte order, so the choice never depends on directory order.
std::optional<std::string> find_ignoring_case(const std::string& dir, const std::string& part) {
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (d == nullptr) return std::nullopt;
    std::optional<std::string> found;
    while (dirent* e = readdir(d)) {
        std::string_view entry = e->d_name;
        if (same_ignoring_case(entry, part) && (!found || entry < *found))
            found = std::string(entry);
    }
    closedir(d);
    return found;
}

[[noreturn]] void fail(int error, Where where, const std::string& what) {
    throw ProgramFailure(failure_kind_of_errno(error), where, what + ": " + std::strerror(error));
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string directory_of(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string base_name_of(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The permission bit that applies to this process: the owner's, the
// group's or the others'. The owner's bit counts for the superuser too, so
// that a file made read-only is never replaced behind the user's back.
bool mode_forbids_writing(const struct stat& st) {
    if (st.st_uid == geteuid() || geteuid() == 0) return (st.st_mode & S_IWUSR) == 0;
    if (st.st_gid == getegid()) return (st.st_mode & S_IWGRP) == 0;
    return (st.st_mode & S_IWOTH) == 0;
}

// Flushes a directory's entries; EINVAL means the file system cannot sync
// a directory, and nothing is lost.
int sync_directory_path(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = 0;
    if (fsync(fd) != 0 && errno != EINVAL) error = errno;
    ::close(fd);
    return error;
}

// The file a path names after following symbolic links: a link's target
// (relative to the link's directory) in place of the link, until a path is
// no link; a loop or a chain too long to be real stops where it is. The
// file itself need not exist.
std::string follow_links(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::vector<char> buffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) +
                                 1);
        const ssize_t n = readlink(path.c_str(), buffer.data(), buffer.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return path;
        const std::string target(buffer.data(), static_cast<std::size_t>(n));
        path = target[0] == '/' ? target : join(directory_of(path), target);
    }
    return path;
}

mode_t new_file_mode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The bytes in a new hidden temporary file beside the target, flushed to
// disk; its path. A failure removes it and throws ProgramFailure.
std::string write_temporary_beside(const std::string& target, std::string_view bytes, mode_t mode,
                                   Where where, const std::string& what) {
    std::string temp = join(directory_of(target), "." + base_name_of(target) + ".tmp.XXXXXX");
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) fail(errno, where, what);
    auto give_up = [&](int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        fail(error, where, what);
    };
    fchmod(fd, mode);  // best effort: a file of another owner keeps ours
    if (!write_all(fd, bytes)) give_up(errno);
    if (fsync(fd) != 0 && errno != EINVAL) give_up(errno);  // EINVAL: cannot sync, nothing lost
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        fail(error, where, what);
    }
    return temp;
}

}  // namespace

FailureKind failure_kind_of_errno(int error) {
    switch (error) {
        case EROFS:
        case EACCES:
        case EPERM:
            return FailureKind::WriteProtected;
        default:
            return FailureKind::Other;
    }
}

std::string SystemFileSystem::host_path(std::string_view name) {
    const std::string mapped = dos_to_host_path(name);
    std::string out = (!mapped.empty() && mapped[0] == '/') ? "/" : "";
    bool matching = true;  // false once a part does not exist: the rest is new
    std::size_t at = 0;
    while (at <= mapped.size()) {
        std::size_t end = mapped.find('/', at);
        if (end == std::string::npos) end = mapped.size();
        std::string part = mapped.substr(at, end - at);
        at = end + 1;
        if (part.empty()) continue;
        if (matching && part != "." && part != "..") {
            struct stat st;
            if (lstat(join(out, part).c_str(), &st) != 0) {
                if (errno == ENOENT) {
                    if (auto found = find_ignoring_case(out, part))
                        part = *found;
                    else
                        matching = false;
                } else {
                    matching = false;
                }
            }
        }
        out = join(out, part);
    }
    if (out.empty()) out.assign(1, '.');
    return out;
}

std::optional<std::string> SystemFileSystem::read(const std::string& name) {
    // The name as it stands first: when every part of it exists as given,
    // matching the parts would find the same path.
    std::string path = dos_to_host_path(name);
    int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        path = host_path(name);
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR || errno == EISDIR) return std::nullopt;
        fail(errno, Where::Unknown, "cannot read " + name + " (" + path + ")");
    }
    struct stat st;
    const bool sized = fstat(fd, &st) == 0;
    if (sized && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // The whole file in one read when its size is known; a file that grows
    // meanwhile is read on to its end.
    std::string bytes;
    std::size_t filled = 0;
    bytes.resize(sized && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 65536);
    for (;;) {
        if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            fail(error, Where::Unknown, "cannot read " + name + " (" + path + ")");
        }
        filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(filled);
    return bytes;
}

bool SystemFileSystem::exists(const std::string& name) {
    struct stat st;
    return ::stat(host_path(name).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool SystemFileSystem::directory_exists(const std::string& dir) {
    if (dos_to_host_path(dir).empty()) return true;  // the current directory
    struct stat st;
    return ::stat(host_path(dir).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void SystemFileSystem::write(const std::string& name, std::string_view bytes, Where where) {
    // Writing through a symbolic link replaces the file it points to and
    // keeps the link.
    const std::string target = follow_links(host_path(name));
    struct stat st;
    const std::string what = "cannot write " + name + " (" + target + ")";
    mode_t mode = new_file_mode();
    if (::stat(target.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
        if (S_ISREG(st.st_mode) && mode_forbids_writing(st)) fail(EACCES, where, what);
    }

    // The new contents go to a temporary file beside the target, which
    // replaces the target in one rename: the old file stays whole until the
    // new one is completely on disk.
    const std::string temp = write_temporary_beside(target, bytes, mode, where, what);
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        fail(error, where, what);
    }
    // The rename itself reaches the disk with the directory; a directory
    // that cannot be synced leaves the new file unsure, which is reported.
    if (const int error = sync_directory_path(directory_of(target))) fail(error, where, what);
}

bool SystemFileSystem::create_new(const std::string& name, std::string_view bytes, Where where) {
    const std::string target = host_path(name);
    const std::string what = "cannot write " + name + " (" + target + ")";
    // The bytes go to a temporary file first; a hard link then gives it
    // the name, which fails when the name is taken: the file appears whole
    // or not at all.
    const std::string temp = write_temporary_beside(target, bytes, new_file_mode(), where, what);
    const int linked = ::link(temp.c_str(), target.c_str());
    const int error = linked == 0 ? 0 : errno;
    ::unlink(temp.c_str());
    if (error == EEXIST) return false;
    if (error != 0) fail(error, where, what);
    if (const int e = sync_directory_path(directory_of(target))) fail(e, where, what);
    return true;
}

void SystemFileSystem::append(const std::string& name, std::string_view bytes, Where where) {
    const std::string path = host_path(name);
    const std::string what = "cannot write " + name + " (" + path + ")";
    // Only the new bytes are written, at the end: the cost is what is
    // added, not the size of the file. A failure cuts the file back to its
    // old length (a file made here is removed), so it stays as it was.
    bool created = false;
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        created = fd >= 0;
    }
    if (fd < 0) fail(errno, where, what);
    struct stat st;
    if (fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        fail(error, where, what);
    }
    const off_t old_length = st.st_size;
    auto give_up = [&](int error) {
        if (created) {
            ::unlink(path.c_str());
        } else if (ftruncate(fd, old_length) == 0) {
            fdatasync(fd);  // best effort: the cut reaches the disk
        }
        ::close(fd);
        fail(error, where, what);
    };
    if (!write_all(fd, bytes)) give_up(errno);
    // A full disk may show only when the bytes go to the disk.
    if (fdatasync(fd) != 0 && errno != EINVAL) give_up(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        if (created) {
            ::unlink(path.c_str());
        } else if (truncate(path.c_str(), old_length) != 0) {
            // Nothing more can be done: the failure is reported.
        }
        fail(error, where, what);
    }
}

bool SystemFileSystem::remove(const std::string& name, Where where) {
    const std::string path = host_path(name);
    if (::unlink(path.c_str()) == 0) return true;
    if (errno == ENOENT || errno == ENOTDIR) return false;
    fail(errno, where, "cannot delete " + name + " (" + path + ")");
}

void SystemFileSystem::rename(const std::string& from, const std::string& to, Where where) {
    const std::string source = host_path(from);
    // A link keeps standing; the file it names is replaced.
    const std::string target = follow_links(host_path(to));
    const std::string what = "cannot rename " + from + " to " + to;
    struct stat st;
    if (lstat(source.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR))
        throw ProgramFailure(FailureKind::FileNotFound, where, what + ": " + from + " is missing");
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        if (mode_forbids_writing(st)) fail(EACCES, where, what);
        // The file that replaces another keeps its permission bits (books
        // kept private stay private).
        chmod(source.c_str(), st.st_mode & 07777);  // best effort, as for write
    }
    if (::rename(source.c_str(), target.c_str()) == 0) return;
    if (errno != EXDEV) fail(errno, where, what);
    // Another file system (a data directory on another mount): copy, then
    // delete the original.
    std::optional<std::string> bytes = read(from);
    if (!bytes)
        throw ProgramFailure(FailureKind::FileNotFound, where, what + ": " + from + " is missing");
    write(to, *bytes, where);
    if (::unlink(source.c_str()) != 0) fail(errno, where, what);
}

std::string SystemFileSystem::link_target(const std::string& name) {
    const std::string path = host_path(name);
    const std::string target = follow_links(path);
    return target == path ? name : target;
}

std::string SystemFileSystem::current_directory() {
    std::vector<char> buffer(PATH_MAX);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

bool SystemFileSystem::change_directory(const std::string& dir) {
    if (dir.empty()) return false;
    return ::chdir(host_path(dir).c_str()) == 0;
}

std::vector<std::string> SystemFileSystem::list(const std::string& directory) {
    std::vector<std::string> names;
    const std::string path = directory.empty() ? "." : host_path(directory);
    DIR* d = opendir(path.c_str());
    if (d == nullptr) return names;
    while (dirent* e = readdir(d)) {
        const std::string entry = e->d_name;
        if (entry == "." || entry == "..") continue;
        struct stat st;
        if (::stat(join(path, entry).c_str(), &st) == 0 && S_ISREG(st.st_mode))
            names.push_back(entry);
    }
    closedir(d);
    return names;
}

void SystemFileSystem::sync_directory(const std::string& name, Where where) {
    const std::string dir = directory_of(host_path(name));
    if (const int error = sync_directory_path(dir))
        fail(error, where, "cannot make the changes in " + dir + " safe on disk");
}

bool SystemFileSystem::write_protected(const std::string& name) {
    struct stat st;
    return ::stat(host_path(name).c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           mode_forbids_writing(st);
}

std::optional<std::uintmax_t> SystemFileSystem::size(const std::string& name) {
    struct stat st;
    // The name as it stands first, as read does.
    const std::string given = dos_to_host_path(name);
    const bool found = (!given.empty() && ::stat(given.c_str(), &st) == 0) ||
                       ::stat(host_path(name).c_str(), &st) == 0;
    if (!found || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::uintmax_t>(st.st_size);
}

}  // namespace tw
