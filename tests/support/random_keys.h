#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/console/headless_terminal.h"
#include "common/console/key.h"

namespace tw::test {

// A small generator with a fixed algorithm (xorshift64*), so that a seed
// gives the same keys with every compiler and library.
class SeededRandom {
  public:
    explicit SeededRandom(std::uint64_t seed)
        : state_(seed * 2654435761u + 0x9E3779B97F4A7C15ull) {}
    std::uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 2685821657736338717ull;
    }
    // 0 to n - 1.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

  private:
    std::uint64_t state_;
};

// One group of the keys a user in a hurry, or a cat, might type: a menu
// digit, an answer with its Enter, Esc, Backspace, F1-F10, an Alt key,
// "^" or "^!", a long answer, a huge, negative or fractional number, a
// Y/N/Q/D reply, a path, a character above 127, an unknown extended key.
void add_random_group(SeededRandom& random, std::vector<Key>& keys);

// A prompt the typist knows: when the cursor's row shows the text, it
// types one of the replies (key scripts) `percent` times in a hundred,
// else a random group.
struct PromptHint {
    std::string prompt;
    int percent = 70;
    std::vector<std::string> replies;
};

// Types into a headless terminal as the program asks: each time the
// program waits for a key and none is left, a reply to the prompt on the
// cursor's row or a random group, until `budget` keys are typed; then the
// program's next wait ends the run (KeysExhausted).
class RandomTypist {
  public:
    RandomTypist(HeadlessTerminal& terminal, std::uint64_t seed, int budget,
                 std::vector<PromptHint> hints);
    ~RandomTypist();
    RandomTypist(const RandomTypist&) = delete;
    RandomTypist& operator=(const RandomTypist&) = delete;
    // Every key typed so far, in order.
    const std::vector<Key>& typed() const { return typed_; }

  private:
    void next(const HeadlessTerminal& t);
    HeadlessTerminal& terminal_;
    SeededRandom random_;
    int budget_;
    std::vector<PromptHint> hints_;
    std::vector<Key> typed_;
};

// The seeds a random-key test covers: `default_count` seeds from 1, or
// what TALLYWISE_RANDOM_SEEDS=first,count asks for.
struct SeedRange {
    std::uint64_t first = 1;
    int count = 0;
};
SeedRange random_seeds(int default_count);

// The keys as key-script text (for a failure message that can be pasted
// into a test).
std::string key_script_text(const std::vector<Key>& keys);

}  // namespace tw::test
