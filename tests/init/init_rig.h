#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/files/program_parameters.h"
#include "support/headless_machine.h"
#include "support/init_files.h"
#include "support/init_run.h"

namespace tw::test {

// TLY_INIT on a headless machine whose TALLY is installed.
struct InitRig : HeadlessMachine {
    InitRig() {
        launcher.install("TALLY.EXE");
        terminal.on_key_wait = [this](const HeadlessTerminal& t) { screens.push_back(t.dump()); };
    }
    // The screen as it was at each wait for a key.
    std::vector<std::string> screens;
    // The first wait (from `from` on) whose screen shows the text; -1 none.
    int first_wait_showing(std::string_view text, int from = 0) const {
        for (std::size_t i = static_cast<std::size_t>(from); i < screens.size(); ++i) {
            if (screens[i].find(text) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    }
    RunResult run(std::string_view keys) {
        terminal.type(keys);
        return run_init_headless(*this);
    }
    // A row without its trailing blanks.
    std::string row(int r) const {
        std::string s = terminal.row(r);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
    bool shows(std::string_view text) const {
        return terminal.dump().find(text) != std::string::npos;
    }
};

// Row r of a screen dump (HeadlessTerminal::dump), trailing blanks dropped.
inline std::string dump_row(const std::string& dump, int r) {
    std::size_t at = 0;
    for (int i = 1; i < r && at != std::string::npos; ++i) {
        at = dump.find('\n', at);
        if (at != std::string::npos) ++at;
    }
    if (at == std::string::npos) return {};
    std::string s = dump.substr(at, dump.find('\n', at) - at);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Keys of a first run up to the creation sequence: the title's key, Enter
// at the card and colour questions, a key for each help screen.
inline constexpr std::string_view kFirstRunToSequence = " <Enter><Enter>  ";
// Keys of a later run up to the main menu: the title's key and the two
// help screens.
inline constexpr std::string_view kLaterRunToMenu = "   ";

}  // namespace tw::test
