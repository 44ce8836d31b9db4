#pragma once
// TALLY driven from its start into the accounting screen with the
// September 1988 fixture month, for the transaction-entry tests.
#include <array>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/console/headless_terminal.h"
#include "common/errors/failure.h"
#include "support/headless_machine.h"
#include "support/month_fixture.h"
#include "tally/main_menu.h"
#include "tally/startup.h"
#include "tally/tally.h"

namespace tw::test {

// What the terminal showed, and what TALLY held, each time a key was about
// to be read.
struct EntryWait {
    Screen screen;
    int beeps = 0;
    std::array<bool, 10> enabled{};  // F1-F10
    bool enabled_key(int n) const { return enabled[static_cast<std::size_t>(n - 1)]; }
    std::string row(int r) const { return screen.row_text(r); }
    bool shows(std::string_view text) const {
        for (int r = 1; r <= kRows; ++r) {
            if (row(r).find(text) != std::string::npos) return true;
        }
        return false;
    }
};

struct EntryRig : HeadlessMachine {
    Tally t{machine};
    std::vector<EntryWait> waits;
    // Called at every key wait after the screen was recorded.
    std::function<void(EntryRig&)> at_wait;

    explicit EntryRig(const ProgramParameters& p = default_parameters()) {
        install_help_texts();
        install_control(p);
        install_september_1988(files);
        terminal.on_key_wait = [this](const HeadlessTerminal& h) {
            EntryWait w{h.screen(), h.beeps(), {}};
            for (int n = 1; n <= 10; ++n) w.enabled[n - 1] = t.console.fkeys.enabled(n);
            waits.push_back(std::move(w));
            if (at_wait) at_wait(*this);
        };
    }

    // Leaves the opening notice, keeps the offered month, then types the
    // keys at the accounting screen's command prompt. The run ends when
    // the keys are used up.
    void run(std::string_view keys) {
        terminal.type(" 1<Enter>");
        terminal.type(keys);
        test::drive_tally(t);
    }

    const EntryWait& last() const {
        if (waits.empty()) throw std::out_of_range("no key wait");
        return waits.back();
    }
    // The first key wait whose screen shows the text.
    const EntryWait& first_showing(std::string_view text) const {
        for (const EntryWait& w : waits) {
            if (w.shows(text)) return w;
        }
        throw std::out_of_range("never shown: " + std::string(text));
    }
    bool ever_shown(std::string_view text) const {
        for (const EntryWait& w : waits) {
            if (w.shows(text)) return true;
        }
        return false;
    }
    // The number of key waits at the command prompt.
    int command_prompts() const {
        int n = 0;
        for (const EntryWait& w : waits) {
            if (w.row(12).find("ENTER COMMAND") != std::string::npos) ++n;
        }
        return n;
    }
};

// The fixture's parameters with free-form input.
inline ProgramParameters free_form_parameters(char delimiter = '|') {
    ProgramParameters p = default_parameters();
    p.slot(20) = static_cast<std::int16_t>(p.slot(20) | 16);
    p.slot(22) = static_cast<unsigned char>(delimiter);
    return p;
}

// An 80-column row with texts placed at columns.
inline std::string row_of(std::initializer_list<std::pair<int, std::string>> texts) {
    std::string row(80, ' ');
    for (const auto& [col, text] : texts) {
        row.replace(static_cast<std::size_t>(col - 1), text.size(), text);
    }
    return row.substr(0, 80);
}

}  // namespace tw::test
