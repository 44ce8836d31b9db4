/*
 * Turns a companion's program file name into a host path beside the running executable, checks
 * that the file can be run, and replaces the current process with it. The check and the start both
 * build the path through the same function, so they look at the same file.
 */
#include "common/platform/system_launcher.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace tw {

std::string running_program_directory() {
    std::vector<char> buffer(4096);
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return {};
    // readlink adds no terminating zero, so the length has to come from n.
    std::string path(buffer.data(), static_cast<std::size_t>(n));
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    // For "/prog" the slash is at 0; cutting there would give the empty string that means unknown.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string SystemLauncher::executable_path(const std::string& program_file) const {
    std::string name = program_file;
    // Only the file name counts: the companions are always beside us.
    const auto sep = name.find_last_of("\\/:");
    if (sep != std::string::npos) name.erase(0, sep + 1);
    const auto dot = name.rfind('.');
    // A leading dot is kept, since erasing from it would leave no name.
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (directory_.empty()) return name;
    return directory_.back() == '/' ? directory_ + name : directory_ + "/" + name;
}

bool SystemLauncher::exists(const std::string& program_file) {
    const std::string path = executable_path(program_file);
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

void SystemLauncher::start(const std::string& program_file) {
    const std::string path = executable_path(program_file);
    if (before_exec) before_exec();
    // A successful exec discards unflushed stdio buffers, so they are written out first.
    std::fflush(nullptr);
    char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
    execv(path.c_str(), argv);
    if (after_failed_exec) after_failed_exec();
}

}  // namespace tw
