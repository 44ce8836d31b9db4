#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The explanation of a failure (which file, line and item, and what is
// wrong there) cut into rows of at most `width` characters, broken after a
// blank where one is near enough, so that nothing of it is lost at the
// right edge of the screen.
std::vector<std::string> explanation_rows(std::string_view text, int width);

}  // namespace tw
