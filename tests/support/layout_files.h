#pragma once
#include <string>
#include <vector>

namespace tw::test {

// The lines, each ended with CR LF, as the data files hold them.
inline std::string crlf_lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

// The example layout file: account 61, height 3, setup codes 27 48, reset
// codes 27 50, spacing 4/72; date style 2 at 50 and the number at 65 (its
// alignment message ALIGN TOP EDGE) on line 1, payee (40) at 10 and amount
// at 60 on line 2, written amount (60) at 5 on line 3.
inline const std::string& example_layout_file() {
    static const std::string bytes = crlf_lines({
        R"(61,0,3,2,2,4,72,4,"99999.99")",
        "2,3,0",
        "4,5,0",
        "6,0,0",
        R"(0,27,"")",
        R"(562,48,"")",
        R"(65,27,"ALIGN TOP EDGE")",
        R"(10,50,"40")",
        R"(60,0,"#####,.##")",
        R"(5,0,"60")",
        R"(0,0,"")",
        R"(0,0,"")",
        R"(0,0,"")",
        R"(0,0,"")",
        R"(0,0,"")",
        R"(0,0,"")",
        R"(0,0,"")",
    });
    return bytes;
}

}  // namespace tw::test
