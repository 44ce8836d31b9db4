#include "common/console/key.h"

#include <cctype>

namespace tw {

std::string Key::text() const {
    if (extended) return std::string{'\0', static_cast<char>(code)};
    return std::string(1, static_cast<char>(code));
}

int function_key_number(const Key& k) {
    if (!k.extended || k.code < scan::F1 || k.code > scan::F10) return 0;
    return k.code - scan::F1 + 1;
}

std::uint8_t alt_letter_scan(char letter) {
    // Scan codes of the letter keys, by row of the PC keyboard.
    static constexpr std::uint8_t kScan[26] = {
        30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // A-M
        49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // N-Z
    };
    int c = std::toupper(static_cast<unsigned char>(letter));
    if (c < 'A' || c > 'Z') return 0;
    return kScan[c - 'A'];
}

}  // namespace tw
