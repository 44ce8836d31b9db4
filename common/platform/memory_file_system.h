#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>

#include "common/platform/file_system.h"

namespace tw {

// A file system in memory for tests. Names are matched case-insensitively
// after the DOS mapping, like the real one. Failures can be injected.
class MemoryFileSystem : public FileSystem {
  public:
    std::optional<std::string> read(const std::string& name) override;
    bool exists(const std::string& name) override;
    // The current directory, a directory in `directories`, or one that
    // holds a file.
    bool directory_exists(const std::string& dir) override;
    void write(const std::string& name, std::string_view bytes, Where where) override;
    void append(const std::string& name, std::string_view bytes, Where where) override;
    bool remove(const std::string& name, Where where) override;
    void rename(const std::string& from, const std::string& to, Where where) override;
    std::string current_directory() override { return cwd_; }
    bool change_directory(const std::string& dir) override;

    // Test helpers.
    void put(const std::string& name, std::string_view bytes);
    std::string get(const std::string& name) const;  // "" when missing
    bool has(const std::string& name) const;
    // How often each file was written (write, append or rename onto it).
    int writes(const std::string& name) const;
    int total_writes() const { return total_writes_; }
    int reads(const std::string& name) const;
    std::vector<std::string> names() const;

    // Every write fails as a write-protected disk would.
    bool read_only = false;
    // A write fails (full disk) after this many more bytes; -1 never.
    long long bytes_until_full = -1;
    std::set<std::string> directories{"/"};

  private:
    static std::string key(const std::string& name);
    void check_writable(std::string_view bytes, Where where, const std::string& name);
    std::map<std::string, std::string> files_;
    std::map<std::string, int> writes_;
    mutable std::map<std::string, int> reads_;
    int total_writes_ = 0;
    std::string cwd_ = "/";
};

}  // namespace tw
