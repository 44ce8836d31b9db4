#pragma once
#include <cctype>
#include <string>
#include <string_view>

namespace tw {

// The text with its letters a to z in capitals; every other byte (the PC
// characters above 127 among them) as it is.
inline std::string upper_case(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace tw
