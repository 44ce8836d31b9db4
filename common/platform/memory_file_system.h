#pragma once
#include <cstdint>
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
    bool create_new(const std::string& name, std::string_view bytes, Where where) override;
    void append(const std::string& name, std::string_view bytes, Where where) override;
    bool remove(const std::string& name, Where where) override;
    void rename(const std::string& from, const std::string& to, Where where) override;
    std::string current_directory() override { return cwd_; }
    bool change_directory(const std::string& dir) override;
    std::vector<std::string> list(const std::string& directory) override;
    void sync_directory(const std::string& name, Where where) override;
    bool write_protected(const std::string& name) override;
    std::optional<std::uintmax_t> size(const std::string& name) override;

    // Test helpers.
    void put(const std::string& name, std::string_view bytes);
    std::string get(const std::string& name) const;  // "" when missing
    bool has(const std::string& name) const;
    // How often each file was written (write, append or rename onto it).
    // total_writes leaves out the files named in `uncounted` (the lock on
    // the books, which every run takes and gives back).
    int writes(const std::string& name) const;
    int total_writes() const { return total_writes_; }
    std::set<std::string> uncounted;
    int reads(const std::string& name) const;
    std::vector<std::string> names() const;

    // Every write fails as a write-protected disk would.
    bool read_only = false;
    // A write fails (full disk) after this many more bytes; -1 never.
    long long bytes_until_full = -1;
    std::set<std::string> directories{"/"};

    // Files whose permission bits forbid writing (chmod 444): writing or
    // renaming onto them fails as a write-protected disk would.
    void set_write_protected(const std::string& name, bool on);

    // Every change to the files (write, append, remove, rename, directory
    // sync) is one operation, counted from 1.
    long long operations() const { return operations_; }
    // The operation of this number fails (an I/O error), changing nothing.
    long long fail_at_operation = -1;
    // The program is killed as this operation starts: the files as they
    // were then are kept in files_at_stop (a write being made leaves its
    // half-written temporary file beside its target, as a kill inside the
    // real write would). The program itself runs on.
    long long stop_at_operation = -1;
    std::optional<std::map<std::string, std::string>> files_at_stop;
    // All files by their names as the file system keeps them.
    const std::map<std::string, std::string>& contents() const { return files_; }
    // The same without the files named in `uncounted` (the lock, while a
    // program runs).
    std::map<std::string, std::string> data_contents() const;

  private:
    static std::string key(const std::string& name);
    void check_writable(std::string_view bytes, Where where, const std::string& name);
    // Counts an operation and applies the injected failures to it.
    void operation(Where where, const std::string& name, std::string_view bytes = {});
    void check_not_protected(Where where, const std::string& name);
    void count_write(const std::string& name);
    std::set<std::string> protected_;
    long long operations_ = 0;
    std::map<std::string, std::string> files_;
    std::map<std::string, int> writes_;
    mutable std::map<std::string, int> reads_;
    int total_writes_ = 0;
    std::string cwd_ = "/";
};

}  // namespace tw
