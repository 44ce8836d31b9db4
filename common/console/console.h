#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/console/function_keys.h"
#include "common/console/key.h"
#include "common/console/screen.h"
#include "common/console/screen_service.h"
#include "common/console/terminal.h"

namespace tw {

// Result of the number-list input ("5-10", "9/16/88").
struct NumberList {
    int first = 0;
    int second = 0;
    int last = 0;
    int third = -1;  // left as the caller set it when fewer than three numbers
    bool overflow = false;
};

// Splits a number-list answer. Separators are comma, slash, minus and blank.
// `third` is the caller's preset, kept when no third number is given.
NumberList parse_number_list(std::string_view answer, int third = -1);

// The keyboard and screen as the programs use them: the screen with its
// service routines, the function keys, and the line input with the shared
// values it leaves behind (answer text, last key, integer and double value).
class Console {
  public:
    explicit Console(Terminal& terminal);

    Terminal& terminal;
    Screen screen;
    ScreenService service{screen};
    FunctionKeys fkeys;

    // --- shared values of the line input ---
    std::string answer;  // the characters typed; the result of every input
    Key last_key;        // the key that ended the input, or the last typed
    int max_length = 0;  // set before each call; 0 again after it
    std::int16_t int_value = 0;
    double double_value = 0;
    int no_newline_mode = 0;    // 99: the input does not move to a new line
    bool query_mode = false;    // Escape / backslash end the input with a code
    int query_result = 0;       // 1 backslash, 2 Escape (query mode)
    int list_window_state = 0;  // non-zero while a scrolling list window is shown
    int cursor_scan_line = 7;   // 7 colour adapter, 13 monochrome
    int auto_end_setting = 0;   // parameter slot 23: 1 = Enter always needed

    // Paging keys (Alt-Z first, Alt-X last, Alt-A back, Alt-S forward) while
    // a list window is shown; the list window code installs this.
    std::function<void(std::uint8_t scan)> page_list_window;
    // The version lines shown for the answer "~": credit line and version.
    std::string credit_line = "TALLYWISE household accounts";
    std::string version_text = "2.200";
    // The message column (10) and the colours one-line messages use.
    int message_column = 10;

    // --- the companions' keyboard (TLY_EDIT, TLY_INIT) ---
    // Extended keys other than the function keys are ignored (no Alt-U, no
    // list-window paging), neither the query mode nor the "~" answer
    // applies, and every input ends with a line end.
    bool only_function_keys = false;
    // In place of the "~" answer: called when an answer has ended, before
    // the line end (it may show a text and change the answer). True: the
    // hook has answered the input itself, which starts again from its "? "
    // with the same length limit.
    std::function<bool()> answer_hook;
    // Turns a typed character into the text echoed and appended (the
    // printer-code input); nothing: the character is handled as usual.
    std::function<std::optional<std::string>(std::uint8_t)> key_translation;

    // --- printing at the cursor (BASIC style) ---
    void print(std::string_view text) { screen.print(text); }
    void print_line(std::string_view text = {}) { screen.print_line(text); }
    void new_line() { screen.new_line(); }
    // Moves to the start of the next line unless the cursor is already at
    // the start of one.
    void begin_line() {
        if (screen.col() != 1) new_line();
    }
    // A one-line message at the message column, on a line of its own.
    void message_line(std::string_view text) {
        begin_line();
        tab(message_column);
        print_line(text);
    }
    // An empty line, "PRESS ANY KEY TO CONTINUE " at the message column,
    // and one key.
    void press_any_key() {
        new_line();
        tab(message_column);
        print("PRESS ANY KEY TO CONTINUE ");
        wait_key();
    }
    void locate(int row, int col) { screen.locate(row, col); }
    // Moves to a column of the current row (BASIC TAB): when the cursor is
    // already past it, to that column of the next row.
    void tab(int col);
    void color(int fg, int bg) { screen.color(fg, bg); }
    void clear() { screen.clear(); }
    void beep() { terminal.beep(); }
    // Shows the screen as it is now.
    void show() { terminal.show(screen); }

    // Waits for one key with the screen shown; function keys are not
    // handled here.
    Key wait_key();
    // Waits for a key, running function-key handlers that are enabled,
    // until another key comes.
    Key wait_key_with_function_keys();
    // Between two steps of work that waits for no key: shows the screen,
    // then takes the keys typed meanwhile, running the handler of each
    // function key that is live and keeping the others, in their order, for
    // the next wait (a function key that is not live is held back until it
    // is). Never blocks.
    void answer_live_keys();

    // --- the line input and its variants ---
    // Prints "? " and reads an answer with echo and editing.
    void line_input();
    // Line input, then int_value = the answer's value rounded; a value
    // outside 16 bits prints "VALUE MUST BE LESS THAN 32768 - REENTER" and
    // asks again.
    void integer_input();
    // The integer an answer gives (its value rounded), or nothing when that
    // is outside 16 bits: the rule of integer_input, for inputs that refuse
    // such a value in a place of their own.
    static std::optional<std::int16_t> integer_answer(std::string_view answer);
    // Line input, then double_value = the answer's value.
    void double_input();
    // Double input for an amount question: thousands commas are read
    // ("1,234.56"); an answer holding anything else after its number gives
    // no value (double_value 0), and the caller asks again with its message
    // (kAmountNotUnderstood).
    std::optional<double> amount_input();
    // Maximum length 1, then integer input.
    void single_key();
    // Prints "NUMBER", reads an answer and splits it.
    NumberList number_list(int third = -1);
    // The same without "NUMBER": the caller's prompt names the number.
    NumberList read_number_list(int third = -1);
    // The console's plain line input (no "? ", no function keys, no
    // automatic end): used where the system reads a bare line.
    std::string plain_line_input();

    // The cursor shape the line input shows for the answer so far.
    void show_input_cursor();

    // --- handler protocol of the function keys F1-F6 ---
    struct HandlerState {
        int row = 1, col = 1;  // col 81: past the last column
        std::string answer;
        int max_length = 0;
        Key last_key;
    };
    // On entry: remember cursor, answer and maximum length; disable all ten
    // function keys.
    HandlerState handler_entry();
    // On exit: restore them and the cursor shape, then let the program
    // enable its keys again (after_handler).
    void handler_exit(const HandlerState& state);
    std::function<void()> after_handler;

    // The closing screen of a normal end; the fatal path uses the second
    // half only (show_message false, clear false).
    void closing_screen(bool show_message);
    void closing_screen_tail();

  private:
    // Steps of the line input up to the key that ends the answer; false
    // when the query mode took over.
    bool read_answer();
    // Steps back over the character echoed last and blanks it.
    void erase_last_echo();
    int effective_max_ = 0;  // the limit in force during an input
    // Keys read by answer_live_keys and not answered there: the next waits
    // take them first.
    std::deque<Key> held_keys_;
};

}  // namespace tw
