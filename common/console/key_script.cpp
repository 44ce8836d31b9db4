/*
 * Turns a key script into the list of keys it stands for, in one pass from left to right. Text
 * between angle brackets goes to a lookup by name, and every other byte becomes a character key as
 * it is. The first bad name throws, so a caller gets the complete list or none.
 */
#include "common/console/key_script.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace tw {
namespace {

int parse_int(const std::string& s, const std::string& name) {
    // Checked first because stoi alone would accept leading blanks, a sign, or trailing text such
    // as "5x".
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos)
        throw std::invalid_argument("bad key name <" + name + ">");
    return std::stoi(s);
}

Key named_key(const std::string& name) {
    if (name == "Enter") return Key::character(kEnter);
    if (name == "Esc") return Key::character(kEscape);
    if (name == "BS") return Key::character(kBackspace);
    if (name == "Tab") return Key::character(9);
    if (name == "lt") return Key::character('<');
    if (name.size() >= 2 && name[0] == 'F' && std::isdigit(static_cast<unsigned char>(name[1]))) {
        int n = parse_int(name.substr(1), name);
        if (n < 1 || n > 10) throw std::invalid_argument("bad key name <" + name + ">");
        return function_key(n);
    }
    if (name.size() == 5 && name.rfind("Alt-", 0) == 0) {
        // Either case works: <Alt-x> and <Alt-X> both give scan code 45. Zero means the fifth
        // character is not a letter.
        std::uint8_t s = alt_letter_scan(name[4]);
        if (s == 0) throw std::invalid_argument("bad key name <" + name + ">");
        return Key::scan(s);
    }
    if (name.rfind("Code-", 0) == 0) {
        int c = parse_int(name.substr(5), name);
        if (c > 255) throw std::invalid_argument("bad key name <" + name + ">");
        return Key::character(static_cast<std::uint8_t>(c));
    }
    if (name.rfind("Scan-", 0) == 0) {
        int c = parse_int(name.substr(5), name);
        if (c > 255) throw std::invalid_argument("bad key name <" + name + ">");
        return Key::scan(static_cast<std::uint8_t>(c));
    }
    throw std::invalid_argument("bad key name <" + name + ">");
}

}  // namespace

std::vector<Key> parse_key_script(std::string_view script) {
    std::vector<Key> keys;
    for (std::size_t i = 0; i < script.size(); ++i) {
        char c = script[i];
        if (c == '<') {
            std::size_t end = script.find('>', i);
            if (end == std::string_view::npos) throw std::invalid_argument("unclosed key name");
            keys.push_back(named_key(std::string(script.substr(i + 1, end - i - 1))));
            // Leaves i on the '>', which the loop's ++i then steps over. In "a<F1>b", i goes from
            // 1 to 4 and reading resumes at 'b'.
            i = end;
        } else {
            keys.push_back(Key::character(static_cast<std::uint8_t>(c)));
        }
    }
    return keys;
}

}  // namespace tw
