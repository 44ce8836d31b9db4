#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/files/program_parameters.h"
#include "support/headless_machine.h"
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

// CONTROL as a first run writes it for the bare names given, colours 7 on
// `background`, display card `card`.
inline std::string first_run_control(std::string_view account, std::string_view transactions,
                                     int background = 1, int card = 0,
                                     std::string_view path = "") {
    std::string s = "\"Version \",\"\",\"" + std::string(path) + "\",40,\"" +
                    std::string(account) + "\",\"" + std::string(transactions) + "\",7," +
                    std::to_string(background) + "\r\n";
    for (int slot = 1; slot <= 40; ++slot) {
        int v = 0;
        if (slot == 18) v = card;
        if (slot == 20) v = 8192;
        if (slot == 22) v = 124;
        if (slot == 24) v = 1;
        if (slot == 28) v = 320;
        if (slot == 29 || slot == 30) v = 300;
        s += std::to_string(v) + "\r\n";
    }
    return s;
}

// A new account file: the default names, balances 0, the month open.
inline std::string new_account_file() {
    std::string s;
    for (int n = 1; n <= 75; ++n) {
        const char* name = "";
        switch (n) {
            case 1: name = "CASH"; break;
            case 2: name = "MEDICAL"; break;
            case 3: name = "CAR"; break;
            case 4: name = "SAVINGS"; break;
            case 5: name = "INSURANCE"; break;
            case 6: name = "HOUSE"; break;
            case 7: name = "CREDIT CARD"; break;
            case 8: case 9: name = " "; break;
            case 10: name = "UTILITIES"; break;
            case 61: name = "CHECKING"; break;
            case 62: name = "SAVING ACT"; break;
            default: break;
        }
        s += "\"" + std::string(name) + "\",0,0\r\n";
    }
    return s + "0\r\n";
}

inline constexpr std::string_view kListNames[] = {"PAYEES", "TRANSCKS", "TRANSDIS", "TRANSOTR",
                                                  "SRHCODES"};

}  // namespace tw::test
