#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/file_system.h"

namespace tw {

// The host's files. Names are mapped with dos_to_host_path, then each part
// of the path is matched against the entries that exist, exactly first and
// then ignoring case ("CONTROL" finds "control"); a part that matches
// nothing is used as given, so new files get the name the program uses.
class SystemFileSystem : public FileSystem {
  public:
    std::optional<std::string> read(const std::string& name) override;
    bool exists(const std::string& name) override;
    bool directory_exists(const std::string& dir) override;
    void write(const std::string& name, std::string_view bytes, Where where) override;
    bool create_new(const std::string& name, std::string_view bytes, Where where) override;
    void append(const std::string& name, std::string_view bytes, Where where) override;
    bool remove(const std::string& name, Where where) override;
    void rename(const std::string& from, const std::string& to, Where where) override;
    std::string link_target(const std::string& name) override;
    std::string current_directory() override;
    bool change_directory(const std::string& dir) override;
    std::vector<std::string> list(const std::string& directory) override;
    void sync_directory(const std::string& name, Where where) override;
    bool write_protected(const std::string& name) override;
    std::optional<std::uintmax_t> size(const std::string& name) override;

    // The host path a name stands for now.
    static std::string host_path(std::string_view name);
};

// The failure kind of a failed system call's errno: refused permission or a
// read-only file system is a write-protected disk, the rest (full disk, I/O
// error, missing directory, ...) other failures.
FailureKind failure_kind_of_errno(int error);

}  // namespace tw
