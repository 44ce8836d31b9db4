/*
 * Carries on the dialogue with the user: text goes to the screen object, which is shown whenever a
 * key is awaited, and typed keys are echoed and gathered in the shared answer. read_answer()
 * collects the keys, line_input() adds the hook, the "~" answer and the line end around it, and
 * the numeric inputs convert the answer afterwards. The length limit is used up by a completed
 * input, so code that asks again has to set it again. A function-key handler can run in the middle
 * of an input and use the same fields, which is why handler_entry() and handler_exit() must
 * bracket it.
 */
#include "common/console/console.h"

#include <algorithm>
#include <cmath>

#include "common/files/number_text.h"

namespace tw {

namespace {

// Stands in for "no limit" when max_length is 0 or Enter is always needed; an answer still ends by
// itself at this length.
constexpr int kNoLimit = 4000;

bool is_separator(char c) {
    return c == ',' || c == '/' || c == '-' || c == ' ';
}

// One number of a number list: separators dropped from the front, then the
// text up to the first comma, else slash, else minus, else blank.
struct ListItem {
    bool present = false;
    double value = 0;
    bool separator_found = false;
    std::string rest;  // the text after the separator found
};

// Takes one number off the front and leaves the remainder for the next call: "9/16/88" gives 9
// with rest "16/88". Text that is empty or only separators gives an item that is not present and
// has no separator.
ListItem take_list_item(std::string_view text) {
    ListItem item;
    std::size_t start = 0;
    while (start < text.size() && is_separator(text[start])) ++start;
    std::string_view s = text.substr(start);
    if (s.empty()) return item;
    item.present = true;
    std::size_t cut = std::string_view::npos;
    // The kind of separator decides, not its position: in "5-10,3" the cut is at the comma, so the
    // number text is "5-10" and the rest "3".
    for (char sep : {',', '/', '-', ' '}) {
        cut = s.find(sep);
        if (cut != std::string_view::npos) break;
    }
    std::string_view number = s;
    if (cut != std::string_view::npos) {
        item.separator_found = true;
        number = s.substr(0, cut);
        item.rest = std::string(s.substr(cut + 1));
    }
    item.value = numeric_value(number);
    return item;
}

// Rounds a list number to an integer; below 1 gives 0. False on overflow.
bool list_value(double v, int& out) {
    double r = std::nearbyint(v);
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(r >= -32768 && r <= 32767)) return false;
    out = r < 1 ? 0 : static_cast<int>(r);
    return true;
}

}  // namespace

// "5-10" gives first 5, second 10, last 10; a lone "7" gives first and last 7 and leaves second 0.
// On overflow first and last go back to 0, but second keeps what was already read, so the overflow
// flag has to be looked at before the numbers.
NumberList parse_number_list(std::string_view answer, int third) {
    NumberList result;
    result.third = third;
    ListItem first = take_list_item(answer);
    if (first.present && !list_value(first.value, result.first)) {
        result.overflow = true;
        result.first = result.last = 0;
        return result;
    }
    if (!first.separator_found) {
        result.last = result.first;
        return result;
    }
    ListItem second = take_list_item(first.rest);
    if (second.present && !list_value(second.value, result.second)) {
        result.overflow = true;
        result.first = result.last = 0;
        return result;
    }
    // The larger number counts as last, so "10-5" gives 10, and "5-" gives 5 because the absent
    // second number is 0.
    result.last = std::max(result.first, result.second);
    if (second.separator_found) {
        ListItem third_item = take_list_item(second.rest);
        if (third_item.present) {
            int v = 0;
            if (!list_value(third_item.value, v)) {
                result.overflow = true;
                result.first = result.last = 0;
                return result;
            }
            result.third = v;
        }
    }
    return result;
}

// The terminal is held by reference and must outlive the console.
Console::Console(Terminal& t) : terminal(t) {}

// Moves by printing blanks, so whatever stood in the columns passed over is wiped.
void Console::tab(int col) {
    if (screen.col() > col) new_line();
    while (screen.col() < col) print(" ");
}

// Held keys were typed earlier than those still in the terminal, so they are handed out first to
// keep the typing order.
Key Console::wait_key() {
    show();
    if (!held_keys_.empty()) {
        const Key k = held_keys_.front();
        held_keys_.pop_front();
        return k;
    }
    return terminal.read_key();
}

void Console::answer_live_keys() {
    show();
    // Keys held back before come first: a function key that is live now is
    // answered, and the first key that is not stops the round.
    while (!held_keys_.empty()) {
        const int f = function_key_number(held_keys_.front());
        if (!fkeys.live(f)) return;
        // Taken off the queue before the handler runs: a handler that waits for a key would
        // otherwise be given this same key again.
        held_keys_.pop_front();
        fkeys.press(f);
        show();
    }
    while (terminal.key_waiting()) {
        const Key k = terminal.read_key();
        const int f = function_key_number(k);
        if (!fkeys.live(f)) {
            // Stopping here leaves later keys in the terminal, behind this one, so their order is
            // kept.
            held_keys_.push_back(k);
            return;
        }
        fkeys.press(f);
        show();
    }
}

// A function key is used up here without asking live() first, unlike in answer_live_keys(), and is
// not returned.
Key Console::wait_key_with_function_keys() {
    for (;;) {
        Key k = wait_key();
        int f = function_key_number(k);
        if (f == 0) return k;
        fkeys.press(f);
    }
}

// The block shape announces that the next character fills the answer and ends it: with a limit of
// 5 it appears after 4 characters, with a limit of 1 at once.
void Console::show_input_cursor() {
    int limit = (max_length == 0 || auto_end_setting == 1) ? kNoLimit : max_length;
    screen.set_cursor_shape(static_cast<int>(answer.size()) == limit - 1 ? CursorShape::Block
                                                                         : CursorShape::Underline);
}

void Console::line_input() {
    // Kept because read_answer() replaces a 0 by kNoLimit, and an input made by the hook would
    // reset the limit.
    const int requested_length = max_length;
    for (;;) {
        if (!read_answer()) return;  // the query took over
        if (!answer_hook || !answer_hook()) break;
        // The hook answered the input itself: it starts again from "? ".
        max_length = requested_length;
    }
    // The answer is cleared after the version lines, so the caller sees an empty one, not "~".
    if (!answer_hook && !only_function_keys && answer == "~") {
        service.clear_window(0, 1, 1, 9);
        locate(2, 1);
        print_line(credit_line);
        tab(35);
        print("VERSION " + version_text);
        answer.clear();
    }
    max_length = 0;
    if (no_newline_mode != 99 || only_function_keys) new_line();
    screen.set_cursor_shape(CursorShape::Hidden);
}

bool Console::read_answer() {
    print("? ");
    answer.clear();
    if (max_length == 0 || auto_end_setting == 1) max_length = kNoLimit;
    bool done = false;
    // False skips the shape update for one turn, after an extended key or an ignored control
    // character.
    bool show_cursor = true;
    while (!done) {
        if (show_cursor) show_input_cursor();
        show_cursor = true;
        Key k = wait_key();
        last_key = k;
        if (k.extended) {
            int f = function_key_number(k);
            if (f != 0) {
                // The handler may run inputs of its own on this console; this loop relies on it to
                // put answer and max_length back before it returns.
                fkeys.press(f);
            } else if (only_function_keys) {
                // The companions ignore every other extended key.
            } else if (k.code == scan::AltU) {
                for (char& c : answer) {
                    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
                }
                // Print the answer again over itself.
                Screen::Position at = screen.position();
                // Steps back over the echo, across row ends if need be: with 10 characters and the
                // cursor at row 5, column 4, the column becomes -6, then 74 on row 4.
                at.col -= static_cast<int>(answer.size());
                while (at.col < 1 && at.row > 1) at.col += kCols, --at.row;
                at.col = std::max(at.col, 1);
                screen.set_position(at);
                print(answer);
            } else if (list_window_state != 0 && page_list_window &&
                       (k.code == scan::AltZ || k.code == scan::AltX || k.code == scan::AltA ||
                        k.code == scan::AltS)) {
                page_list_window(k.code);
            }
            show_cursor = false;
            continue;
        }
        std::uint8_t c = k.code;
        if (c == kEnter) break;
        if (c == kBackspace) {
            if (answer.empty()) {
                beep();
                continue;
            }
            erase_last_echo();
            // Removes one character, even when a translated key had added several at once.
            answer.pop_back();
            continue;
        }
        if (key_translation) {
            // Asked before the quote, query and control-character rules, so a translation can
            // claim such keys too; Enter and Backspace never get here. An empty text swallows the
            // key.
            if (std::optional<std::string> text = key_translation(c)) {
                for (char ch : *text) {
                    if (ch == '"') ch = '\'';
                    print(std::string_view(&ch, 1));
                    answer += ch;
                }
                // A translated text is appended whole and can pass the limit, so the test is >=
                // and not equality.
                if (static_cast<int>(answer.size()) >= max_length) done = true;
                continue;
            }
        }
        if (c == '"') c = '\'';
        // The key is not added, but what was typed before it stays in answer. Returning false
        // makes line_input() skip its hook, line end and reset.
        if (query_mode && !only_function_keys && (c == kEscape || c == '\\')) {
            // The query takes over at once: the cursor stays as it is, no
            // line end, and the maximum length is left to the caller.
            query_result = c == kEscape ? 2 : 1;
            return false;
        }
        if (c <= 31) {
            show_cursor = false;
            continue;
        }
        char ch = static_cast<char>(c);
        print(std::string_view(&ch, 1));
        answer += ch;
        // An answer ended by its length leaves the last character in last_key, not Enter.
        if (static_cast<int>(answer.size()) >= max_length) done = true;
    }
    return true;
}

// The range is tested after rounding: 32767.4 passes as 32767, while 32767.5 becomes 32768 and
// gives nothing.
std::optional<std::int16_t> Console::integer_answer(std::string_view answer) {
    const double v = std::nearbyint(numeric_value(answer));
    if (!(v >= -32768 && v <= 32767)) return std::nullopt;
    return static_cast<std::int16_t>(v);
}

void Console::integer_input() {
    // line_input() sets max_length to 0, so the limit is remembered for asking again.
    const int limit = max_length;
    for (;;) {
        line_input();
        if (const auto v = integer_answer(answer)) {
            int_value = *v;
            return;
        }
        // Needed when no_newline_mode 99 has left the cursor behind the answer.
        begin_line();
        print_line("VALUE MUST BE LESS THAN 32768 - REENTER");
        max_length = limit;
    }
}

void Console::double_input() {
    line_input();
    double_value = numeric_value(answer);
}

// double_value is 0 both for a typed zero and for a refused answer; only the returned optional
// tells them apart.
std::optional<double> Console::amount_input() {
    line_input();
    const std::optional<double> typed = typed_amount(answer);
    double_value = typed.value_or(0);
    return typed;
}

// One character ends the input without Enter, unless auto_end_setting is 1.
void Console::single_key() {
    max_length = 1;
    integer_input();
}

NumberList Console::number_list(int third) {
    print("NUMBER");
    return read_number_list(third);
}

// An overflow shows the message but does not ask again; the caller must check the flag and decide.
NumberList Console::read_number_list(int third) {
    line_input();
    NumberList result = parse_number_list(answer, third);
    if (result.overflow) {
        new_line();
        tab(35);
        const int fg = screen.foreground(), bg = screen.background();
        color(fg + 16, bg);
        print("INPUT ERROR");
        // Puts the caller's colours back, so text printed later does not take on those of the
        // message.
        color(fg, bg);
    }
    return result;
}

// Works on a local string, leaving answer, last_key and max_length alone, and has no length limit.
// Function keys are dropped like other extended keys.
std::string Console::plain_line_input() {
    std::string line;
    screen.set_cursor_shape(CursorShape::Underline);
    for (;;) {
        Key k = wait_key();
        if (k.extended) continue;
        if (k.code == kEnter) break;
        if (k.code == kBackspace) {
            if (line.empty()) continue;
            erase_last_echo();
            line.pop_back();
            continue;
        }
        if (k.code <= 31) continue;
        char ch = static_cast<char>(k.code == '"' ? '\'' : k.code);
        print(std::string_view(&ch, 1));
        line += ch;
    }
    new_line();
    screen.set_cursor_shape(CursorShape::Hidden);
    return line;
}

void Console::erase_last_echo() {
    // The cursor may be past the last column (the echo just filled the
    // row) or at the start of the row the echo wrapped onto.
    Screen::Position at = screen.position();
    // From column 81 this blanks column 80; from column 1 it goes to column 80 of the row above.
    // At the top left corner the position stays as it is.
    if (at.col > 1) {
        --at.col;
    } else if (at.row > 1) {
        --at.row;
        at.col = kCols;
    }
    screen.set_position(at);
    print(" ");
    // Printing the blank moved the cursor on, so it is set back for the next character.
    screen.set_position(at);
}

// Every call needs its handler_exit(), since the handler's own inputs overwrite the fields saved
// here. int_value and double_value are not among them. Disabling the keys keeps a second handler
// from starting inside the first.
Console::HandlerState Console::handler_entry() {
    HandlerState s;
    s.row = screen.row();
    s.col = screen.position().col;
    s.answer = answer;
    s.max_length = max_length;
    s.last_key = last_key;
    fkeys.disable_all();
    return s;
}

void Console::handler_exit(const HandlerState& s) {
    answer = s.answer;
    max_length = s.max_length;
    last_key = s.last_key;
    // Must follow the restored answer and max_length, from which the shape is worked out.
    show_input_cursor();
    screen.set_position({s.row, s.col});
    // Comes last, so that no function key is enabled before the interrupted input has its state
    // back.
    if (after_handler) after_handler();
}

// The screen is cleared in either case; show_message decides only about the text.
void Console::closing_screen(bool show_message) {
    color(7, 0);
    clear();
    locate(10, 17);
    if (show_message) print("     M A K E   I T   A   G O O D   D A Y     ");
    closing_screen_tail();
}

void Console::closing_screen_tail() {
    // Num Lock has no meaning on this platform.
    new_line();
    new_line();
    // No key is awaited after this, so the screen has to be shown explicitly.
    show();
}

}  // namespace tw
