#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/errors/failure.h"

namespace tw {

// The files the programs read and write, named as the programs name them:
// DOS-style paths ("CONTROL", "C:\ACCT\A09.88"). A real file system maps
// them to host paths: backslash to slash, a drive prefix dropped, names
// matched case-insensitively, new files created with the name as given
// (the programs use upper case). Relative names are in the current
// directory.
//
// Failures throw ProgramFailure: FileNotFound for a missing file where one
// must exist, WriteProtected for a read-only file system or a refused
// permission, Other for anything else (full disk, I/O error). The Where of
// the failure is given by the caller.
// A file read whole into room kept from one read to the next: the room's
// size only grows, the file is its first `length` bytes.
struct FileBuffer {
    std::string room;
    std::size_t length = 0;
    // The size of a file refused as too large.
    std::uintmax_t file_size = 0;
    std::string_view bytes() const { return {room.data(), length}; }
};

// How a whole-file read went.
enum class WholeFile { Read, Missing, TooLarge };

class FileSystem {
  public:
    virtual ~FileSystem() = default;
    // The whole file, or nothing when it does not exist.
    virtual std::optional<std::string> read(const std::string& name) = 0;
    virtual bool exists(const std::string& name) = 0;
    // True when the directory named (a data-directory prefix such as "",
    // "B:" or "C:\ACCT\") is there; "" and a bare drive are the current
    // directory. A file system that cannot tell takes it as there.
    virtual bool directory_exists(const std::string& dir) {
        (void)dir;
        return true;
    }
    // Replace the file with the bytes, atomically: the bytes go to a
    // temporary file in the same directory, which is flushed and renamed
    // over the old file (through a symbolic link: the file it names, see
    // link_target). On failure the old file is left as it was.
    virtual void write(const std::string& name, std::string_view bytes, Where where) = 0;
    // Makes the file with the bytes only when no file of the name exists,
    // in one step: two programs doing so at once never both succeed, and
    // the file is never seen half written. False when it existed.
    virtual bool create_new(const std::string& name, std::string_view bytes, Where where) = 0;
    // Append the bytes (report files), made when missing. Costs what is
    // written, not the size of the file; on failure the file is left as it
    // was (cut back to its old length, or not made).
    virtual void append(const std::string& name, std::string_view bytes, Where where) = 0;
    // Delete a file; false when it did not exist.
    virtual bool remove(const std::string& name, Where where) = 0;
    // Rename, replacing any file of the new name (when that name is a
    // symbolic link, the file it names).
    virtual void rename(const std::string& from, const std::string& to, Where where) = 0;
    // The name a save writes for a name: a symbolic link (or a chain of
    // them) is followed to the file it names, so that every save replaces
    // that file, with its temporary file beside it, and keeps the link. Any
    // other name is given back as it is.
    virtual std::string link_target(const std::string& name) { return name; }
    // The current directory (a host path), and changing it.
    virtual std::string current_directory() = 0;
    virtual bool change_directory(const std::string& dir) = 0;

    // The bare names of the files in a directory given as a DOS prefix
    // ("" the current directory, "C:\ACCT\"); nothing when it cannot be
    // read.
    virtual std::vector<std::string> list(const std::string& /*directory*/) { return {}; }
    // Makes the renames and removals in the directory of the named file
    // reach the disk; a failure throws ProgramFailure.
    virtual void sync_directory(const std::string& /*name*/, Where /*where*/) {}
    // True when the file exists and its permission bits forbid writing it
    // (a write-protected file: it is never replaced).
    virtual bool write_protected(const std::string& /*name*/) { return false; }
    // The size of the file in bytes; nothing when it does not exist or the
    // size is unknown.
    virtual std::optional<std::uintmax_t> size(const std::string& /*name*/) { return std::nullopt; }
    // Before a save replaces the file: throws ProgramFailure when the file
    // was changed on disk (by another program) since this program read or
    // wrote it. A file system that does not watch its files never throws.
    virtual void check_unchanged(const std::string& /*name*/, Where /*where*/) {}

    // The whole file into `into`, reusing its room: Missing when it does
    // not exist; TooLarge when it holds more than `largest` bytes (nothing
    // kept, its size in into.file_size), so that junk never fills the
    // memory. Other failures throw as read does. This way: the size, then
    // the file read.
    virtual WholeFile read_whole(const std::string& name, std::uintmax_t largest,
                                 FileBuffer& into);
    // True when read_whole may be called from several threads at once,
    // also while another thread uses the file system.
    virtual bool concurrent_reads() const { return false; }
};

// Maps a DOS-style name to the host path it names, before case matching:
// "C:\ACCT\A09.88" -> "/ACCT/A09.88", "B:A09.88" -> "A09.88".
std::string dos_to_host_path(std::string_view name);

// The key a name is matched by, whatever its case: its host path in capitals.
std::string file_name_key(std::string_view name);

}  // namespace tw
