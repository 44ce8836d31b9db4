#pragma once
#include <cstdint>

namespace tw {

// The attribute of a colour number c (0-31) on a blue background, as the
// opening notice uses them: (c AND 15) + (c AND 16) x 8 + 16, so colour
// numbers 16 and above blink.
constexpr std::uint8_t notice_attribute(int c) {
    return static_cast<std::uint8_t>((c & 15) + (c & 16) * 8 + 16);
}

// The colour number of the blinking form of a foreground colour (the
// "SEARCHING" and "TO PRINTER" signs): bright and blinking for colours
// 0 to 7, blinking for the bright ones.
constexpr int blinking_foreground(int c) {
    return c < 8 ? c + 24 : c + 16;
}

}  // namespace tw
