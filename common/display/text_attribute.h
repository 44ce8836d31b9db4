#pragma once
#include <cstdint>

namespace tw {

// The attribute of a colour number c (0-31) on a blue background, as the
// opening notice uses them: (c AND 15) + (c AND 16) x 8 + 16, so colour
// numbers 16 and above blink.
constexpr std::uint8_t notice_attribute(int c) {
    return static_cast<std::uint8_t>((c & 15) + (c & 16) * 8 + 16);
}

}  // namespace tw
