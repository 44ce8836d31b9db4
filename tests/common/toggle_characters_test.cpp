// The characters the README gives for the main menu's maintenance toggles
// arrive as the toggles' codes when typed in a UTF-8 terminal.
#include <gtest/gtest.h>

#include "common/console/cp437.h"

namespace tw {
namespace {

TEST(ToggleCharacters, TypedInUtf8TheyAreTheToggleCodes) {
    const struct {
        char32_t typed;
        int code;
    } cases[] = {
        {0x258C, 221}, {0x2590, 222}, {0x2580, 223}, {0x03B1, 224}, {0x03C0, 227}, {0x03A3, 228},
        {0x03C3, 229}, {0x00B5, 230}, {0x03C4, 231}, {0x03A6, 232}, {0x2261, 240},
    };
    for (const auto& c : cases) {
        const auto code = unicode_to_cp437(c.typed);
        ASSERT_TRUE(code.has_value()) << c.code;
        EXPECT_EQ(*code, c.code);
    }
}

}  // namespace
}  // namespace tw
