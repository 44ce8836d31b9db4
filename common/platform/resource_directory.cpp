/*
 * Finds the directory of a resource file by trying two places in turn, falling back to the program
 * directory even when neither holds it.
 */
#include "common/platform/resource_directory.h"

#include <filesystem>
#include <system_error>

namespace tw {

std::string resource_directory(const std::string& program_directory, const std::string& file,
                               const std::string& relative_path) {
    if (program_directory.empty()) return {};
    namespace fs = std::filesystem;
    const fs::path dir(program_directory);
    // Lookup errors count as a missing file instead of throwing.
    std::error_code ignored;
    if (fs::exists(dir / file, ignored)) return program_directory;
    // "/opt/bin" with "../share/x" becomes "/opt/share/x", by text alone, without following links.
    const fs::path installed = (dir / relative_path).lexically_normal();
    if (!relative_path.empty() && fs::exists(installed / file, ignored)) {
        std::string path = installed.string();
        while (path.size() > 1 && path.back() == '/') path.pop_back();
        return path;
    }
    return program_directory;
}

}  // namespace tw
