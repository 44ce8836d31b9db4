#pragma once
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/terminal.h"

namespace tw {

// Thrown when a program waits for a key and the script has none left: the
// run ends at once, so no test can hang. The screen stays as last shown.
struct KeysExhausted : std::runtime_error {
    KeysExhausted()
        : std::runtime_error("the program waited for a key after the last scripted key") {}
};

// A terminal for tests: keys come from a script; the screen can be read as
// text rows and as cells exactly as it was last shown.
class HeadlessTerminal : public Terminal {
  public:
    HeadlessTerminal() = default;
    explicit HeadlessTerminal(std::string_view script) { type(script); }

    // Add keys to the script (key-script syntax). The keys after a
    // "<Wait>" are typed only once the program waits for a key: until then
    // no key is waiting for a program that looks between two steps.
    void type(std::string_view script);
    void type(const Key& key) {
        keys_.push_back(key);
        typed_at_wait_.push_back(false);
    }
    std::size_t keys_left() const { return keys_.size(); }

    void show(const Screen& screen) override;
    Key read_key() override;
    bool key_waiting() override;
    void discard_typeahead() override {}
    void beep() override { ++beeps_; }
    void suspend() override { ++suspends_; }
    void resume() override { ++resumes_; }
    bool monochrome() const override { return monochrome_screen; }

    // What was last shown.
    const Screen& screen() const { return shown_; }
    std::string row(int r) const { return shown_.row_text(r); }
    // Characters from column c, n long, of row r (UTF-8).
    std::string text_at(int r, int c, int n) const;
    // All 25 rows joined with line feeds, trailing blanks kept.
    std::string dump() const;
    // Attributes of a row as two hex digits per cell.
    std::string attributes(int r) const;
    int cursor_row() const { return shown_.row(); }
    int cursor_col() const { return shown_.col(); }
    CursorShape cursor_shape() const { return shown_.cursor_shape(); }

    int beeps() const { return beeps_; }
    int suspends() const { return suspends_; }
    int resumes() const { return resumes_; }
    int keys_read() const { return keys_read_; }
    // How often Ctrl-L redrew the screen.
    int redraws() const { return redraws_; }

    // A screen without colours, as NO_COLOR gives.
    bool monochrome_screen = false;

    // The terminal hangs up (or the program is told to end) when the
    // program waits for a key after this many keys have been read: that
    // wait throws TerminationRequested with the signal; -1 never.
    int terminate_after_keys = -1;
    int termination_signal = 1;  // SIGHUP

    // Called with the screen as shown each time a key is about to be read
    // (for tests that look at intermediate screens).
    std::function<void(const HeadlessTerminal&)> on_key_wait;

  private:
    std::deque<Key> keys_;
    // Alongside keys_: true for the first key after a "<Wait>".
    std::deque<bool> typed_at_wait_;
    Screen shown_;
    int beeps_ = 0;
    int suspends_ = 0;
    int resumes_ = 0;
    int keys_read_ = 0;
    int redraws_ = 0;
};

}  // namespace tw
