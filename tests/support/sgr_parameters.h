#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tw::test {

// The parameters of every attribute sequence (ESC [ ... m, SGR) in a
// terminal's output or a tmux capture, in order; an empty parameter is 0.
inline std::vector<int> sgr_parameters(std::string_view out) {
    std::vector<int> params;
    for (std::size_t at = out.find("\x1b["); at != std::string_view::npos;
         at = out.find("\x1b[", at + 1)) {
        const std::size_t end = out.find_first_not_of("0123456789;", at + 2);
        if (end == std::string_view::npos || out[end] != 'm') continue;
        const std::string list = std::string(out.substr(at + 2, end - at - 2)) + ";";
        for (std::size_t p = 0, semi; (semi = list.find(';', p)) != std::string::npos; p = semi + 1)
            params.push_back(semi > p ? std::stoi(list.substr(p, semi - p)) : 0);
    }
    return params;
}

// True for an SGR parameter that sets a colour (30-38, 40-48, 90-97,
// 100-107); 39 and 49 are the terminal's own colours.
inline bool is_colour_parameter(int n) {
    return (n >= 30 && n <= 38) || (n >= 40 && n <= 48) || (n >= 90 && n <= 97) ||
           (n >= 100 && n <= 107);
}

}  // namespace tw::test
