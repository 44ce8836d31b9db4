#pragma once
#include <set>
#include <string>

namespace tw {

// Who the running program is, as the lock on the data directory records
// it, and whether a process recorded there is still running.
class Processes {
  public:
    virtual ~Processes() = default;
    // The process id of the running program (kept when it starts a
    // companion program in its place).
    virtual int own_id() = 0;
    // The name of this machine.
    virtual std::string host() = 0;
    // True when a process of this id runs on this machine and may be one
    // of the three programs; a process that cannot be looked at counts as
    // running.
    virtual bool running(int id) = 0;
};

// The real processes of this machine.
class SystemProcesses : public Processes {
  public:
    int own_id() override;
    std::string host() override;
    bool running(int id) override;
};

// Processes for tests: a fixed id and host, and the ids that run.
class FixedProcesses : public Processes {
  public:
    int own_id() override { return id; }
    std::string host() override { return host_name; }
    bool running(int other) override { return other == id || alive.count(other) != 0; }

    int id = 4242;
    std::string host_name = "BOOKKEEPER";
    std::set<int> alive;
};

}  // namespace tw
