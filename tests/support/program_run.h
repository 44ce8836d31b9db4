#pragma once
#include <stdlib.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace tw::test {

// What a command run through the shell gave.
struct Output {
    int status = -1;
    std::string out, err;
};

// Runs a shell command in `dir` with no standard input; standard output
// and error are captured through files in `dir`.
inline Output run(const std::string& command, const std::string& dir) {
    const std::string out = dir + "/.out", err = dir + "/.err";
    const int raw = std::system(
        ("cd '" + dir + "' && " + command + " </dev/null >'" + out + "' 2>'" + err + "'").c_str());
    auto slurp = [](const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
}

// A built program's path.
inline std::string binary(const std::string& name) {
    return std::string(TALLYWISE_BIN_DIR) + "/" + name;
}

// A text quoted for the shell.
inline std::string shell_quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

#ifdef TALLYWISE_PROGRAMS
// The programs of this build ("tally", "tly_edit", "tly_init").
inline std::vector<std::string> built_programs() {
    std::vector<std::string> names;
    std::stringstream list(TALLYWISE_PROGRAMS);
    for (std::string name; std::getline(list, name, ',');) names.push_back(name);
    return names;
}
#endif

}  // namespace tw::test
