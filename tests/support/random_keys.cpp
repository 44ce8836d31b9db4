/*
 * Makes repeatable random keystrokes and types them into a headless terminal as the program asks.
 * RandomTypist hooks into the terminal's key wait; when no key is left it takes a reply to a known
 * prompt or a group from add_random_group, types it and records it. All chance comes from one
 * SeededRandom, so an added or moved draw can change the later keys of a seed. key_script_text
 * turns the record into text for a failure message.
 */
#include "support/random_keys.h"

#include <cstdlib>

#include "common/console/key_script.h"

namespace tw::test {

namespace {

void add_text(std::vector<Key>& keys, const std::string& text) {
    for (char c : text) keys.push_back(Key::character(static_cast<std::uint8_t>(c)));
}

void add_answer(std::vector<Key>& keys, const std::string& text) {
    add_text(keys, text);
    keys.push_back(Key::character(kEnter));
}

// Gives codes 32 to 126, as below(95) yields 0 to 94.
std::string printable(SeededRandom& r, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>(32 + r.below(95));
    return s;
}

}  // namespace

void add_random_group(SeededRandom& r, std::vector<Key>& keys) {
    static const char* const kNumbers[] = {
        "99999",  "32767", "32768", "-32768",   "-32769", "-1",    "-5",    "0",
        "110",    "111",   "255",   "256",      "1E30",   "1D999", "-1E30", "12.5",
        "0.004",  "61",    "75",    "60",       "76",     "17",    "5",     "99999999999999",
        "&HFFFF", ".",     "-",     "1,234.56", "3",      "100",   "4",     "2"};
    static const char* const kReplies[] = {"Y", "y", "N", "n", "Q", "q", "D", "d", "~"};
    {
        // The bounds below are running totals, so a branch's share is its bound less the one
        // before: 34 - 22 = 12 in a hundred for a bare Enter, and 5 for the last branch.
        const int pick = r.below(100);
        if (pick < 22) {
            // A menu selection or a one-key reply.
            keys.push_back(Key::character(static_cast<std::uint8_t>('0' + r.below(10))));
            // Half the digits go without Enter, so prompts that take one key and prompts that wait
            // for Enter are both met.
            if (r.below(2)) keys.push_back(Key::character(kEnter));
        } else if (pick < 34) {
            keys.push_back(Key::character(kEnter));
        } else if (pick < 44) {
            add_answer(keys, kNumbers[r.below(sizeof kNumbers / sizeof *kNumbers)]);
        } else if (pick < 52) {
            add_answer(keys, kReplies[r.below(sizeof kReplies / sizeof *kReplies)]);
        } else if (pick < 58) {
            keys.push_back(Key::character(kEscape));
        } else if (pick < 63) {
            keys.push_back(Key::character(kBackspace));
        } else if (pick < 71) {
            keys.push_back(function_key(1 + r.below(10)));
        } else if (pick < 74) {
            keys.push_back(Key::scan(alt_letter_scan(static_cast<char>('a' + r.below(26)))));
        } else if (pick < 78) {
            add_answer(keys, r.below(2) ? "^" : "^!");
        } else if (pick < 84) {
            add_answer(keys, printable(r, 1 + r.below(8)));
        } else if (pick < 88) {
            // A long answer, longer than any field.
            add_answer(keys, printable(r, 40 + r.below(200)));
        } else if (pick < 92) {
            keys.push_back(Key::character(static_cast<std::uint8_t>(r.below(256))));
        } else if (pick < 95) {
            keys.push_back(Key::scan(static_cast<std::uint8_t>(r.below(256))));
        } else {
            // Paths, quotes and separators.
            static const char* const kTexts[] = {
                "C:", "C:\\", "\\DATA", "DATA\\", "A",      "\"Q\"", "a,b", "..",
                "/",  "1:",   "X:Y",    "\\\\",   "C:DATA", " ",     "   0"};
            add_answer(keys, kTexts[r.below(sizeof kTexts / sizeof *kTexts)]);
        }
    }
}

RandomTypist::RandomTypist(HeadlessTerminal& terminal, std::uint64_t seed, int budget,
                           std::vector<PromptHint> hints)
    : terminal_(terminal), random_(seed), budget_(budget), hints_(std::move(hints)) {
    // The hook holds this object's address, so the destructor must take it off, and the terminal
    // must outlive the typist. A hook set earlier is replaced.
    terminal_.on_key_wait = [this](const HeadlessTerminal& t) { next(t); };
}

RandomTypist::~RandomTypist() {
    terminal_.on_key_wait = nullptr;
}

void RandomTypist::next(const HeadlessTerminal& t) {
    // The budget is tested before a group is chosen, and the group then goes in whole, so typed_
    // can end past it: with 99 of 100 keys typed, a 40-character answer and its Enter make 140.
    if (t.keys_left() > 0 || static_cast<int>(typed_.size()) >= budget_) return;
    const std::string row = t.row(t.cursor_row());
    std::vector<Key> keys;
    for (const PromptHint& hint : hints_) {
        if (row.find(hint.prompt) == std::string::npos || hint.replies.empty()) continue;
        if (random_.below(100) < hint.percent)
            keys = parse_key_script(hint.replies[static_cast<std::size_t>(
                random_.below(static_cast<int>(hint.replies.size())))]);
        // The first usable hint found on the row settles the matter, even when its percent draw
        // fails; later hints are not tried.
        break;
    }
    // Covers a row without a hint, a failed draw and a reply that parses to no keys.
    if (keys.empty()) add_random_group(random_, keys);
    for (const Key& k : keys) {
        terminal_.type(k);
        typed_.push_back(k);
    }
}

SeedRange random_seeds(int default_count) {
    SeedRange range{1, default_count};
    if (const char* s = std::getenv("TALLYWISE_RANDOM_SEEDS")) {
        char* end = nullptr;
        range.first = std::strtoull(s, &end, 10);
        // With 7,20 the range is 20 seeds from 7; a lone 7 keeps default_count.
        if (end && *end == ',') range.count = std::atoi(end + 1);
    }
    return range;
}

std::string key_script_text(const std::vector<Key>& keys) {
    std::string s;
    for (const Key& k : keys) {
        // Tested first because an extended key's code can equal a character's: scan code 13 must
        // not be written as Enter.
        if (k.extended) {
            const int f = function_key_number(k);
            s += f ? "<F" + std::to_string(f) + ">" : "<Scan-" + std::to_string(k.code) + ">";
        } else if (k.code == kEnter) {
            s += "<Enter>";
        } else if (k.code == kEscape) {
            s += "<Esc>";
        } else if (k.code == kBackspace) {
            s += "<BS>";
        } else if (k.code == '<') {
            // A bare < would read as the start of a key name.
            s += "<lt>";
        } else if (k.code < 32 || k.code > 126) {
            s += "<Code-" + std::to_string(k.code) + ">";
        } else {
            s += static_cast<char>(k.code);
        }
    }
    return s;
}

}  // namespace tw::test
