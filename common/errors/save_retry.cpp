/*
 * Repeats a save until it succeeds or the user gives it up, turning each ProgramFailure into a
 * report and a question. During both, a guard object holds the function keys off; its destructor
 * puts them back before the next attempt or the return, and also when waiting for a key throws.
 */
#include "common/errors/save_retry.h"

#include <array>

#include "common/errors/fatal_path.h"

namespace tw {

namespace {

// The function keys as they were, put back when the question is over.
struct FunctionKeysHeldOff {
    explicit FunctionKeysHeldOff(FunctionKeys& keys) : keys(keys) {
        // The states are noted before disable_all, so a key that was already off stays off
        // afterwards.
        for (int n = 1; n <= 10; ++n) enabled[static_cast<std::size_t>(n - 1)] = keys.enabled(n);
        keys.disable_all();
    }
    ~FunctionKeysHeldOff() {
        for (int n = 1; n <= 10; ++n) keys.enable(n, enabled[static_cast<std::size_t>(n - 1)]);
    }
    FunctionKeys& keys;
    std::array<bool, 10> enabled{};
};

// True for "save again", false for "give it up".
bool wants_to_save_again(Console& c, const std::string& question) {
    for (;;) {
        c.begin_line();
        // An unrecognised key leads back here, and the row is blanked so that the question does
        // not run into older text.
        c.screen.blank(c.screen.row(), 1, kCols);
        c.print(question);
        c.single_key();
        const std::string& a = c.answer;
        if (a == "N" || a == "n") return false;
        if (a.empty() || a == "Y" || a == "y") return true;
    }
}

}  // namespace

bool save_with_retry(Console& console, const std::string& question,
                     const std::function<void()>& save, const std::function<void()>& clear_area) {
    for (;;) {
        try {
            save();
            return true;
        } catch (const ProgramFailure& failure) {
            const FunctionKeysHeldOff held(console.fkeys);
            if (clear_area) clear_area();
            report_failure(console, failure);
            if (!wants_to_save_again(console, question)) {
                console.new_line();
                return false;
            }
            console.new_line();
        }
    }
}

}  // namespace tw
