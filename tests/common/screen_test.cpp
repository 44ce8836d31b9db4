/*
 * Checks the text screen and the services built on it, from wrapping and scrolling to saved pages,
 * and also the CP437 table and the key script parser. The steps of the ScreenService test build on
 * one another, so changing one alters what later rows hold.
 */
#include "common/console/screen.h"

#include <gtest/gtest.h>

#include "common/console/cp437.h"
#include "common/console/key_script.h"
#include "common/console/screen_service.h"

namespace tw {
namespace {

TEST(Screen, PrintWrapsAndScrolls) {
    Screen s;
    s.locate(25, 79);
    s.print("ab");  // fills columns 79 and 80 of the last row
    // Filling column 80 does not scroll yet; the wrap waits for the next character. Otherwise the
    // last cell of the screen could not be used.
    EXPECT_EQ(s.row(), 25);
    s.print("c");  // wraps: the screen scrolls up one row
    EXPECT_EQ(s.row_text(24).substr(78), "ab");
    EXPECT_EQ(s.row_text(25).substr(0, 2), "c ");
    s.locate(3, 1);
    s.print(std::string(80, 'x'));
    s.new_line();  // a full row and its line end move down one row only
    EXPECT_EQ(s.row(), 4);
    EXPECT_EQ(s.col(), 1);
}

TEST(Screen, AttributesAndBlink) {
    EXPECT_EQ(make_attribute(7, 0), 0x07);
    EXPECT_EQ(make_attribute(14, 1), 0x1E);
    EXPECT_EQ(make_attribute(23, 0), 0x87);  // 7 + 16: blinking
}

TEST(ScreenService, BlocksWindowsScrollingAndPages) {
    Screen s;
    ScreenService svc(s);
    // Text breaks after 5 characters and at the tilde, giving abcde, fg and hi from row 2, column
    // 3.
    svc.write_block(5, "abcdefg~hi", 2, 3, 0x1E);
    EXPECT_EQ(s.row_text(2).substr(2, 5), "abcde");
    EXPECT_EQ(s.row_text(3).substr(2, 3), "fg ");
    EXPECT_EQ(s.row_text(4).substr(2, 3), "hi ");
    EXPECT_EQ(s.at(2, 3).attr, 0x1E);

    svc.save_page(2);
    svc.clear_window(0, 1, 16, 3);  // rows 1 to 3 from column 16
    EXPECT_EQ(s.row_text(2).substr(2, 5), "abcde");
    svc.clear_window(0, 2, 1, 3);
    EXPECT_EQ(s.row_text(2), std::string(80, ' '));
    svc.restore_page(2);
    EXPECT_EQ(s.row_text(2).substr(2, 5), "abcde");

    // Each row holds its own number. Scrolling up moves rows 15 to 23 and leaves 24 alone;
    // scrolling down then moves rows 17 to 25, so 24 lands on row 25.
    for (int r = 15; r <= 25; ++r) s.put_text(r, 1, std::to_string(r));
    svc.scroll_help_up();
    EXPECT_EQ(s.row_text(15).substr(0, 2), "16");
    EXPECT_EQ(s.row_text(22).substr(0, 2), "23");
    EXPECT_EQ(s.row_text(23), std::string(80, ' '));
    EXPECT_EQ(s.row_text(24).substr(0, 2), "24");
    svc.scroll_lower_down();
    EXPECT_EQ(s.row_text(17), std::string(80, ' '));
    EXPECT_EQ(s.row_text(25).substr(0, 2), "24");

    svc.keep_copy();
    s.clear();
    svc.put_back_copy();
    EXPECT_EQ(s.row_text(25).substr(0, 2), "24");

    svc.write_into_page(3, 1, 79, "xyz");
    // Text past column 80 is cut: z is lost, not wrapped.
    EXPECT_EQ(page_row_text(s.page(3), 1).substr(78), "xy");
    svc.recolor(0x1F);
    EXPECT_EQ(s.at(2, 3).attr, 0x1F);
    EXPECT_EQ(s.page(3)[0].attr, 0x1F);
}

TEST(Cp437, BoxCharactersRoundTrip) {
    EXPECT_EQ(cp437_to_unicode(219), U'\u2588');
    EXPECT_EQ(cp437_to_unicode(201), U'\u2554');
    for (int c = 128; c < 256; ++c) {
        // Going there and back for each code also proves that no two of them share a Unicode
        // character.
        auto back = unicode_to_cp437(cp437_to_unicode(static_cast<std::uint8_t>(c)));
        ASSERT_TRUE(back.has_value()) << c;
        EXPECT_EQ(*back, c);
    }
    EXPECT_FALSE(unicode_to_cp437(U'\u4E00').has_value());
}

TEST(KeyScript, NamesAndErrors) {
    auto keys = parse_key_script("a<Enter><F10><Alt-U><Code-221><lt>");
    ASSERT_EQ(keys.size(), 6u);
    EXPECT_EQ(keys[1], Key::character(13));
    EXPECT_EQ(keys[2], Key::scan(68));
    EXPECT_EQ(keys[3], Key::scan(22));
    EXPECT_EQ(keys[4], Key::character(221));
    EXPECT_EQ(keys[5], Key::character('<'));
    EXPECT_THROW(parse_key_script("<F11>"), std::invalid_argument);
    EXPECT_THROW(parse_key_script("<Enter"), std::invalid_argument);
}

}  // namespace
}  // namespace tw
