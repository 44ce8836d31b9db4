/*
 * Turns a byte stream written for a dot-matrix printer into character cells placed on pages. run
 * walks the stream once: an ESC byte hands over to escape, which changes the state or skips the
 * sequence, and other bytes go to control_or_character, which prints a cell or moves the position.
 * All of them work on one shared set of members for position, style and spacing. A cell copies the
 * values in force when it is printed, so a later code never alters an earlier cell. An object
 * serves one job, as run moves the result out.
 */
#include "common/printing/character_printer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tw {
namespace {

constexpr char kEsc = 27;
// Slack for sums of fractions such as 1/6 that a double cannot hold exactly: without it a line
// that just fits could go to the next page, or a tab from a stop could stay on that stop.
constexpr double kEpsilon = 1e-9;

// Bytes that follow an ESC sequence's command byte, for the sequences this
// printer skips (their length is fixed, counted or ends at a NUL).
std::size_t skipped_length(char command, std::string_view rest) {
    // Bytes past the end count as 0, so a sequence cut short still gives a length; take in escape
    // then holds it to the stream's end.
    auto byte = [&](std::size_t i) -> std::size_t {
        return i < rest.size() ? static_cast<unsigned char>(rest[i]) : 0;
    };
    // The NUL belongs to the sequence, hence the + 1. Without one, all that is left is skipped.
    auto until_nul = [&](std::size_t from) {
        const auto nul = rest.find('\0', from);
        return nul == std::string_view::npos ? rest.size() : nul + 1;
    };
    switch (command) {
        case '4': case '5': case '6': case '7': case '8': case '9': case '<': case '=':
        case '>': case '#': case 'O': case 'T': case 'g':
            return 0;
        case 'S': case 'U': case 'x': case 'k': case 'p': case 'l': case 'Q': case 'N':
        case 'R': case 't': case 'j': case 'a': case 'q': case 'w': case 'r': case 'I':
        case 'i': case 's': case '/': case 'm': case '%': case '+': case 'h':
            return 1;
        case 'c': case 'e': case 'f': case '\\': case '?':
            return 2;
        case 'X': case ':':
            return 3;
        case 'K': case 'L': case 'Y': case 'Z':  // bit images: n1 n2, then n1 + 256 n2 bytes
            // With n1 = 44 and n2 = 1 this is 2 + 44 + 256 = 302 bytes; a shorter skip would print
            // image data as text.
            return 2 + byte(0) + 256 * byte(1);
        case '*': {  // ESC * m n1 n2: columns of 1, 3 or 6 bytes
            // With m = 33, n1 = 10 and n2 = 0 this gives 3 + 3 * 10 = 33 bytes.
            const std::size_t m = byte(0);
            const std::size_t per_column = m >= 71 ? 6 : m >= 32 ? 3 : 1;
            return 3 + per_column * (byte(1) + 256 * byte(2));
        }
        case '^':  // ESC ^ m n1 n2: 9-pin columns of 2 bytes
            return 3 + 2 * (byte(1) + 256 * byte(2));
        case '(':  // ESC ( c nL nH, then nL + 256 nH bytes
            return 3 + byte(1) + 256 * byte(2);
        case 'D': case 'B':  // tab stops up to a NUL
            return until_nul(0);
        case 'b':  // ESC b channel, then stops up to a NUL
            return until_nul(1);
        // An unknown command is taken to have no arguments: what follows it is read as ordinary
        // stream.
        default:
            return 0;
    }
}

std::string code_name(char command) {
    const auto c = static_cast<unsigned char>(command);
    if (c > 32 && c < 127) return std::string("ESC ") + command;
    return "ESC " + std::to_string(c);
}

class CharacterPrinter {
  public:
    // first_top serves the first page alone; new_page goes to top. reset must run here to take the
    // page length from the area.
    explicit CharacterPrinter(const PrintArea& area) : area_(area), y_(area.first_top) { reset(); }

    PrintedJob run(std::string_view stream) {
        std::size_t i = 0;
        while (i < stream.size()) {
            const char c = stream[i++];
            if (c == kEsc) {
                i = escape(stream, i);
                continue;
            }
            control_or_character(c);
        }
        // A job without a line end or form feed has not noted its pitch and spacing yet.
        if (!first_line_ended_) note_first_line();
        job_.pages = 1;
        // Counted from the cells, not from page_, which a closing form feed raises too. A blank
        // page between printed ones does count.
        for (const PrintedCell& cell : job_.cells) job_.pages = std::max(job_.pages, cell.page + 1);
        return std::move(job_);
    }

  private:
    // Styles, spacing and page length only: the position and the page stay as they are.
    void reset() {
        elite_ = false;
        condensed_ = false;
        wide_ = false;
        line_wide_ = false;
        bold_ = false;
        strike_ = false;
        underline_ = false;
        spacing_ = 1.0 / 6;
        page_length_ = area_.page_length;
    }

    double pitch() const {
        // Condensed from 10 to the inch is 120/7, about 17.14, so a cell is 7/120 inch wide.
        const double cpi = condensed_ ? (elite_ ? 20.0 : 120.0 / 7) : (elite_ ? 12.0 : 10.0);
        return 1.0 / cpi;
    }
    // Either flag doubles the width; both together do not double it twice.
    double width() const { return pitch() * ((wide_ || line_wide_) ? 2 : 1); }

    void print(unsigned char code) {
        PrintedCell cell;
        cell.page = page_;
        cell.x = area_.left + x_;
        cell.y = y_;
        cell.width = width();
        cell.height = spacing_;
        cell.code = code;
        // A cell has no flag for double strike, so it shows as bold. The two states are kept apart
        // so that ESC F does not end what ESC G began.
        cell.bold = bold_ || strike_;
        cell.underline = underline_;
        job_.cells.push_back(cell);
        x_ += cell.width;
    }

    void note_first_line() {
        first_line_ended_ = true;
        job_.first_pitch = pitch();
        job_.first_spacing = spacing_;
    }

    void feed(double inches) {
        // Noted before the move, and once only.
        if (!first_line_ended_) note_first_line();
        y_ += inches;
        // A line must fit whole. With top 0.25, length 10.75 and 1/6 inch spacing, 64 lines fit,
        // and the feed after the 64th starts a new page.
        if (y_ + spacing_ > area_.top + page_length_ + kEpsilon) new_page();
        // Tested after the page break, so the feed that leaves page 0 is not counted.
        if (page_ == 0) ++job_.first_page_lines;
    }

    void new_page() {
        ++page_;
        y_ = area_.top;
        x_ = 0;
    }

    void control_or_character(char c) {
        const auto code = static_cast<unsigned char>(c);
        switch (code) {
            case '\r':
                x_ = 0;
                return;
            case '\n':
            case 11:  // VT without vertical tab stops: one line
                line_wide_ = false;
                x_ = 0;
                feed(spacing_);
                return;
            case '\f':
                if (!first_line_ended_) note_first_line();
                line_wide_ = false;
                new_page();
                return;
            case '\b':
                // Goes back by the width now in force, not by that of the character last printed.
                x_ = std::max(0.0, x_ - width());
                return;
            case '\t': {
                // Stops follow the plain pitch, so double width does not move them. At 10 to the
                // inch, 0.3 goes to 0.8, and 0.8 to 1.6.
                const double stop = 8 * pitch();
                x_ = (std::floor(x_ / stop + kEpsilon) + 1) * stop;
                return;
            }
            case 14:  // SO
                line_wide_ = true;
                return;
            case 20:  // DC4
                // Ends the one-line double width only; that of ESC W stays on.
                line_wide_ = false;
                return;
            case 15:  // SI
                condensed_ = true;
                return;
            case 18:  // DC2
                condensed_ = false;
                return;
            default:
                if (code >= 32 && code != 127) print(code);
        }
    }

    static bool on(unsigned char n) { return n == 1 || n == '1'; }

    // Carries out the sequence whose command byte is at stream[i]; gives
    // the index after it.
    std::size_t escape(std::string_view s, std::size_t i) {
        if (i >= s.size()) return i;
        const char command = s[i++];
        // Arguments missing at the end of the stream read as 0, and take never gives an index
        // beyond it.
        auto arg = [&](std::size_t k) -> unsigned char {
            return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0;
        };
        auto take = [&](std::size_t n) { return std::min(s.size(), i + n); };
        switch (command) {
            case '@': reset(); return i;
            case '0': spacing_ = 1.0 / 8; return i;
            case '1': spacing_ = 7.0 / 72; return i;
            case '2': spacing_ = 1.0 / 6; return i;
            case '3': spacing_ = arg(0) / 216.0; return take(1);
            case 'A': spacing_ = arg(0) / 72.0; return take(1);
            case 'J': feed(arg(0) / 216.0); return take(1);
            case 'C':
                if (arg(0) != 0) {
                    // Turned into inches at the present spacing: 66 lines at 1/6 inch make 11
                    // inches, and a later spacing change leaves that alone.
                    page_length_ = arg(0) * spacing_;
                    return take(1);
                }
                if (arg(1) != 0) page_length_ = arg(1);
                return take(2);
            case 15: condensed_ = true; return i;
            case 14: line_wide_ = true; return i;
            case 'M': elite_ = true; return i;
            case 'P': elite_ = false; return i;
            case 'E': bold_ = true; return i;
            case 'F': bold_ = false; return i;
            case 'G': strike_ = true; return i;
            case 'H': strike_ = false; return i;
            case 'W': wide_ = on(arg(0)); return take(1);
            case '-': underline_ = on(arg(0)); return take(1);
            case '!': {
                const unsigned char n = arg(0);
                // Each style is set or cleared by its bit: n = 9 (8 + 1) turns on bold and elite
                // and turns the others off.
                elite_ = n & 1;
                condensed_ = n & 4;
                bold_ = n & 8;
                strike_ = n & 16;
                wide_ = n & 32;
                underline_ = n & 128;
                return take(1);
            }
            // n1 = 44 and n2 = 1 give 300 / 60 = 5 inches from column 1.
            case '$': x_ = (arg(0) + 256 * arg(1)) / 60.0; return take(2);
            default: {
                const std::string name = code_name(command);
                auto& skipped = job_.skipped_codes;
                if (std::find(skipped.begin(), skipped.end(), name) == skipped.end())
                    skipped.push_back(name);
                // i is already past the command byte, so the rest starts at the arguments.
                return take(skipped_length(command, s.substr(i)));
            }
        }
    }

    PrintArea area_;
    PrintedJob job_;
    int page_ = 0;
    double x_ = 0;  // from column 1
    double y_;      // top of the current line, from the paper's top edge
    bool first_line_ended_ = false;
    bool elite_ = false;
    bool condensed_ = false;
    bool wide_ = false;
    bool line_wide_ = false;
    bool bold_ = false;
    bool strike_ = false;
    bool underline_ = false;
    double spacing_ = 1.0 / 6;
    double page_length_ = 11;
};

}  // namespace

PrintedJob print_on_character_printer(std::string_view stream, const PrintArea& area) {
    return CharacterPrinter(area).run(stream);
}

}  // namespace tw
