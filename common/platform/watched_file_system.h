#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/platform/file_system.h"

namespace tw {

// A fingerprint of a file's bytes (64-bit FNV-1a), as 16 hexadecimal
// digits; "-" for a file that does not exist.
std::string file_fingerprint(const std::optional<std::string>& bytes);

// The file system as one run of a program sees it: every file read (the
// first time) or written through it is remembered by its fingerprint, so that a file
// another program changed meanwhile is noticed before it is written over.
// check_unchanged (and write, which a save of a single file is) throws
// ProgramFailure naming the file when its bytes on disk are no longer
// those last read or written here; the failure is shown once: the file is
// then taken as read, so that the user's next save, after the message,
// writes it. Files never read or written here are not checked.
class WatchedFileSystem : public FileSystem {
  public:
    explicit WatchedFileSystem(FileSystem& files) : files_(files) {}

    std::optional<std::string> read(const std::string& name) override;
    bool exists(const std::string& name) override { return files_.exists(name); }
    bool directory_exists(const std::string& dir) override { return files_.directory_exists(dir); }
    void write(const std::string& name, std::string_view bytes, Where where) override;
    bool create_new(const std::string& name, std::string_view bytes, Where where) override;
    void append(const std::string& name, std::string_view bytes, Where where) override;
    bool remove(const std::string& name, Where where) override;
    void rename(const std::string& from, const std::string& to, Where where) override;
    std::string current_directory() override { return files_.current_directory(); }
    bool change_directory(const std::string& dir) override;
    std::vector<std::string> list(const std::string& directory) override {
        return files_.list(directory);
    }
    void sync_directory(const std::string& name, Where where) override {
        files_.sync_directory(name, where);
    }
    bool write_protected(const std::string& name) override { return files_.write_protected(name); }
    std::optional<std::uintmax_t> size(const std::string& name) override {
        return files_.size(name);
    }
    void check_unchanged(const std::string& name, Where where) override;

    // The fingerprint of the file as last read or written here; nothing
    // when it never was.
    std::optional<std::string> known_fingerprint(const std::string& name) const;

  private:
    static std::string key(const std::string& name);
    FileSystem& files_;
    std::map<std::string, std::string> known_;
};

}  // namespace tw
