/*
 * Plays a key script to a program and keeps the last screen shown, to be read back as text or
 * attributes. Keys and their wait flags sit in two parallel queues, so a push or pop on one needs
 * its match on the other. Both readers take from the front and swallow Ctrl-L, counting it as a
 * key read and a redraw.
 */
#include "common/console/headless_terminal.h"

#include <cstdio>

#include "common/console/cp437.h"
#include "common/console/key_script.h"
#include "common/errors/failure.h"

namespace tw {

void HeadlessTerminal::type(std::string_view script) {
    static constexpr std::string_view kWait = "<Wait>";
    bool at_wait = false;
    for (;;) {
        const std::size_t marker = script.find(kWait);
        bool first = true;
        for (const Key& k : parse_key_script(script.substr(0, marker))) {
            keys_.push_back(k);
            // Only the first key is flagged: it holds back those behind it, since key_waiting
            // stops at the front. For a<Wait>bc the flags are false, true, false.
            typed_at_wait_.push_back(first && at_wait);
            first = false;
        }
        if (marker == std::string_view::npos) return;
        script.remove_prefix(marker + kWait.size());
        at_wait = true;
    }
}

bool HeadlessTerminal::key_waiting() {
    while (!keys_.empty() && !typed_at_wait_.front() &&
           keys_.front() == Key::character(kRedrawKey)) {
        keys_.pop_front();
        typed_at_wait_.pop_front();
        ++keys_read_;
        ++redraws_;
    }
    return !keys_.empty() && !typed_at_wait_.front();
}

void HeadlessTerminal::show(const Screen& screen) {
    shown_ = screen;
}

Key HeadlessTerminal::read_key() {
    if (on_key_wait) on_key_wait(*this);
    if (terminate_after_keys >= 0 && keys_read_ >= terminate_after_keys) {
        // Cleared before the throw, so a later wait can read keys again.
        terminate_after_keys = -1;
        throw TerminationRequested(termination_signal);
    }
    for (;;) {
        if (keys_.empty()) throw KeysExhausted();
        Key k = keys_.front();
        keys_.pop_front();
        typed_at_wait_.pop_front();
        ++keys_read_;
        // Ctrl-L redraws, as on the real terminal; the program never sees it.
        if (k == Key::character(kRedrawKey)) {
            ++redraws_;
            continue;
        }
        return k;
    }
}

std::string HeadlessTerminal::text_at(int r, int c, int n) const {
    std::string out;
    // Cut off at the right edge: from column kCols - 1, n = 5 gives two characters.
    for (int i = 0; i < n && c + i <= kCols; ++i) {
        append_utf8(out, cp437_to_unicode(shown_.at(r, c + i).ch));
    }
    return out;
}

std::string HeadlessTerminal::dump() const {
    std::string out;
    for (int r = 1; r <= kRows; ++r) {
        out += shown_.row_text(r);
        out += '\n';
    }
    return out;
}

std::string HeadlessTerminal::attributes(int r) const {
    std::string out;
    char buf[4];
    for (int c = 1; c <= kCols; ++c) {
        // Two digits per cell put column c at offset 2 * (c - 1).
        std::snprintf(buf, sizeof buf, "%02X", shown_.at(r, c).attr);
        out += buf;
    }
    return out;
}

}  // namespace tw
