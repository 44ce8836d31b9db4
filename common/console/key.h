#pragma once
#include <cstdint>
#include <string>

namespace tw {

// A key as the programs see it: one character (CP437 code 0-255), or an
// extended key, which DOS reports as a NUL followed by the PC scan code.
struct Key {
    bool extended = false;
    std::uint8_t code = 0;  // character code, or scan code when extended

    static Key character(std::uint8_t c) { return Key{false, c}; }
    static Key scan(std::uint8_t s) { return Key{true, s}; }

    // The "last key" text: one character, or NUL + scan code.
    std::string text() const;
    bool operator==(const Key&) const = default;
};

// Character codes.
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kEscape = 27;
// Ctrl-L: the terminal redraws the whole screen (never seen by a program).
inline constexpr std::uint8_t kRedrawKey = 12;

// PC scan codes of the extended keys the programs use.
namespace scan {
inline constexpr std::uint8_t F1 = 59;  // F1 = 59 ... F10 = 68
inline constexpr std::uint8_t F10 = 68;
inline constexpr std::uint8_t AltA = 30;
inline constexpr std::uint8_t AltS = 31;
inline constexpr std::uint8_t AltU = 22;
inline constexpr std::uint8_t AltZ = 44;
inline constexpr std::uint8_t AltX = 45;
}  // namespace scan

inline Key function_key(int n) {
    return Key::scan(static_cast<std::uint8_t>(scan::F1 + n - 1));
}
// 1-10 for F1-F10, 0 for any other key.
int function_key_number(const Key& k);

// Scan code of Alt + a letter (a-z, either case); 0 when there is none.
std::uint8_t alt_letter_scan(char letter);

}  // namespace tw
