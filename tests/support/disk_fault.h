#pragma once
#include <string>
#include <string_view>

#include "common/console/headless_terminal.h"
#include "common/platform/memory_file_system.h"

namespace tw::test {

// The disk faults a save meets: a full disk and a write-protected one.
enum class DiskFault { Full, ReadOnly };

inline const char* fault_name(DiskFault f) {
    return f == DiskFault::Full ? "full disk" : "write-protected disk";
}

// A disk fault that the user removes between two tries of a save the
// program offers again. Called at every key wait, it answers for the user:
// the key of the write-protected message, and "Y" at the program's
// question; at the second question the fault is gone first, so the second
// "Y" saves. Other waits are left to the test's own keys.
class FaultRemovedAtSecondTry {
  public:
    FaultRemovedAtSecondTry(MemoryFileSystem& files, DiskFault fault, std::string question)
        : files_(files), question_(std::move(question)) {
        if (fault == DiskFault::Full)
            files_.bytes_until_full = 0;
        else
            files_.read_only = true;
    }

    void at_wait(HeadlessTerminal& terminal) {
        const std::string row = terminal.row(terminal.cursor_row());
        if (row.find("UNPROTECT AND PRESS ANY KEY TO CONTINUE") != std::string::npos) {
            terminal.type(" ");
        } else if (row.find(question_) != std::string::npos) {
            if (++asked_ == 2) {
                files_.bytes_until_full = -1;
                files_.read_only = false;
            }
            terminal.type("Y");
        }
    }
    // How often the question was asked.
    int asked() const { return asked_; }

  private:
    MemoryFileSystem& files_;
    std::string question_;
    int asked_ = 0;
};

}  // namespace tw::test
