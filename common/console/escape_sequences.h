#pragma once
#include <cstddef>
#include <string_view>

#include "common/console/key.h"

namespace tw {

// What the bytes after an ESC amount to.
enum class EscapeStatus {
    NeedMore,  // a known kind of sequence has begun: wait for more bytes
    Key,       // a key: `key`, made of the first `length` bytes
    Ignored,   // a sequence the programs have no key for: drop `length` bytes
};

struct EscapeDecode {
    EscapeStatus status = EscapeStatus::NeedMore;
    Key key;
    std::size_t length = 0;
};

// Decodes the key sequence at the start of `bytes`, which begins with ESC.
// Terminal databases often miss the function-key sequences a terminal
// really sends, so these are recognised here as well:
//   xterm       ESC O P .. ESC O S            F1-F4
//   vt220/PuTTY ESC [ 11~ .. 15~, 17~ .. 21~  F1-F10
//   Linux       ESC [ [ A .. ESC [ [ E        F1-F5
// plus the cursor and editing keys in their common forms. ESC followed at
// once by a letter is Alt + that letter; ESC alone is the Escape key. An
// unknown sequence is Ignored as a whole, so its bytes never show up as
// typed characters.
//
// `more_may_follow` is false once the terminal has sent nothing more within
// the escape delay: an unfinished sequence is then decided from what there
// is (never NeedMore). Bytes past `length` belong to later keys.
EscapeDecode decode_escape_sequence(std::string_view bytes, bool more_may_follow);

}  // namespace tw
