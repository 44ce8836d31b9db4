#include <cctype>

#include "common/display/upper_case.h"
#include "common/platform/file_system.h"

namespace tw {

std::string dos_to_host_path(std::string_view name) {
    std::string s(name);
    // A drive prefix such as "C:" has no meaning on the host.
    if (s.size() >= 2 && s[1] == ':' && std::isalpha(static_cast<unsigned char>(s[0])))
        s.erase(0, 2);
    for (char& c : s) {
        if (c == '\\') c = '/';
    }
    return s;
}

std::string file_name_key(std::string_view name) {
    return upper_case(dos_to_host_path(name));
}

}  // namespace tw
