#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tw {

// The Unicode character that shows CP437 code c on a modern terminal.
char32_t cp437_to_unicode(std::uint8_t c);
// The CP437 code of a typed Unicode character, when CP437 has it.
std::optional<std::uint8_t> unicode_to_cp437(char32_t u);

// UTF-8 for one Unicode character, appended to out.
void append_utf8(std::string& out, char32_t u);

}  // namespace tw
