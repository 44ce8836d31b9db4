#include "common/console/escape_sequences.h"

namespace tw {
namespace {

struct Sequence {
    std::string_view bytes;
    std::uint8_t scan;
};

// PC scan codes of the cursor and editing keys.
constexpr std::uint8_t kHome = 71, kUp = 72, kPageUp = 73, kLeft = 75, kRight = 77, kEnd = 79,
                       kDown = 80, kPageDown = 81, kInsert = 82, kDelete = 83, kF11 = 133,
                       kF12 = 134;

constexpr Sequence kSequences[] = {
    // xterm and most emulators (SS3 form, also the keypad-transmit cursor keys).
    {"\x1bOP", scan::F1},
    {"\x1bOQ", scan::F1 + 1},
    {"\x1bOR", scan::F1 + 2},
    {"\x1bOS", scan::F1 + 3},
    {"\x1bOA", kUp},
    {"\x1bOB", kDown},
    {"\x1bOC", kRight},
    {"\x1bOD", kLeft},
    {"\x1bOH", kHome},
    {"\x1bOF", kEnd},
    // vt220 style, sent by PuTTY, rxvt and xterm in some modes. 16~ is
    // not used: the vt220 keyboard has a gap there.
    {"\x1b[11~", scan::F1},
    {"\x1b[12~", scan::F1 + 1},
    {"\x1b[13~", scan::F1 + 2},
    {"\x1b[14~", scan::F1 + 3},
    {"\x1b[15~", scan::F1 + 4},
    {"\x1b[17~", scan::F1 + 5},
    {"\x1b[18~", scan::F1 + 6},
    {"\x1b[19~", scan::F1 + 7},
    {"\x1b[20~", scan::F1 + 8},
    {"\x1b[21~", scan::F1 + 9},
    {"\x1b[23~", kF11},
    {"\x1b[24~", kF12},
    // Linux console: F1-F5 have their own short form.
    {"\x1b[[A", scan::F1},
    {"\x1b[[B", scan::F1 + 1},
    {"\x1b[[C", scan::F1 + 2},
    {"\x1b[[D", scan::F1 + 3},
    {"\x1b[[E", scan::F1 + 4},
    // Cursor keys, normal mode.
    {"\x1b[A", kUp},
    {"\x1b[B", kDown},
    {"\x1b[C", kRight},
    {"\x1b[D", kLeft},
    {"\x1b[H", kHome},
    {"\x1b[F", kEnd},
    // Editing keys, vt220 numbering (1~/4~ Linux and PuTTY, 7~/8~ rxvt).
    {"\x1b[1~", kHome},
    {"\x1b[2~", kInsert},
    {"\x1b[3~", kDelete},
    {"\x1b[4~", kEnd},
    {"\x1b[5~", kPageUp},
    {"\x1b[6~", kPageDown},
    {"\x1b[7~", kHome},
    {"\x1b[8~", kEnd},
};

EscapeDecode lookup(std::string_view seq) {
    for (const Sequence& s : kSequences) {
        if (s.bytes == seq) return {EscapeStatus::Key, Key::scan(s.scan), seq.size()};
    }
    return {EscapeStatus::Ignored, Key{}, seq.size()};
}

EscapeDecode need_more_or_drop(std::string_view bytes, bool more_may_follow) {
    if (more_may_follow) return {EscapeStatus::NeedMore, Key{}, 0};
    return {EscapeStatus::Ignored, Key{}, bytes.size()};
}

bool is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

EscapeDecode decode_escape_sequence(std::string_view bytes, bool more_may_follow) {
    const Key escape = Key::character(kEscape);
    if (bytes.empty() || bytes[0] != '\x1b')
        return {EscapeStatus::Ignored, Key{}, bytes.empty() ? 0u : 1u};
    if (bytes.size() == 1) {
        if (more_may_follow) return {EscapeStatus::NeedMore, Key{}, 0};
        return {EscapeStatus::Key, escape, 1};
    }
    const char second = bytes[1];
    if (second == '[') {
        if (bytes.size() == 2) return need_more_or_drop(bytes, more_may_follow);
        if (bytes[2] == '[') {
            // Linux console: ESC [ [ and one letter.
            if (bytes.size() == 3) return need_more_or_drop(bytes, more_may_follow);
            return lookup(bytes.substr(0, 4));
        }
        // Control sequence: parameter and intermediate bytes (0x20-0x3F),
        // then one final byte (0x40-0x7E).
        for (std::size_t i = 2; i < bytes.size(); ++i) {
            const auto c = static_cast<unsigned char>(bytes[i]);
            if (c >= 0x40 && c <= 0x7E) return lookup(bytes.substr(0, i + 1));
            if (c < 0x20 || c > 0x3F) return {EscapeStatus::Ignored, Key{}, i};  // broken off
        }
        return need_more_or_drop(bytes, more_may_follow);
    }
    if (second == 'O') {
        // ESC O and one final byte; ESC O alone is Alt-O.
        if (bytes.size() == 2) {
            if (more_may_follow) return {EscapeStatus::NeedMore, Key{}, 0};
            return {EscapeStatus::Key, Key::scan(alt_letter_scan('O')), 2};
        }
        const auto c = static_cast<unsigned char>(bytes[2]);
        if (c >= 0x40 && c <= 0x7E) return lookup(bytes.substr(0, 3));
        return {EscapeStatus::Key, Key::scan(alt_letter_scan('O')), 2};
    }
    if (is_letter(second)) return {EscapeStatus::Key, Key::scan(alt_letter_scan(second)), 2};
    // Anything else after ESC: the Escape key, and the rest is typed input.
    return {EscapeStatus::Key, escape, 1};
}

}  // namespace tw
