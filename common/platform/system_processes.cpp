#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <vector>

#include "common/platform/processes.h"

namespace tw {

int SystemProcesses::own_id() {
    return static_cast<int>(getpid());
}

std::string SystemProcesses::host() {
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0) return "LOCALHOST";
    return name;
}

bool SystemProcesses::running(int id) {
    if (id <= 0) return false;
    if (kill(static_cast<pid_t>(id), 0) != 0 && errno == ESRCH) return false;
    // A process id is used again after its process ended: one that runs
    // another program than ours does not hold the books.
    std::vector<char> buffer(4096);
    const std::string link = "/proc/" + std::to_string(id) + "/exe";
    const ssize_t n = readlink(link.c_str(), buffer.data(), buffer.size() - 1);
    if (n <= 0) return true;  // not ours to look at: taken as running
    std::string path(buffer.data(), static_cast<std::size_t>(n));
    const std::string deleted = " (deleted)";
    if (path.size() > deleted.size() && path.ends_with(deleted))
        path.resize(path.size() - deleted.size());
    const std::string base = path.substr(path.rfind('/') + 1);
    return base == "tally" || base == "tly_edit" || base == "tly_init";
}

}  // namespace tw
