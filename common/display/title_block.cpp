#include "common/display/title_block.h"

namespace tw {

namespace {

// The letters five cells high; '#' stands for a full block (code 219).
constexpr int kLetterRows = 5;
struct Letter {
    char name;
    std::array<std::string_view, kLetterRows> rows;
};
constexpr Letter kLetters[] = {
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'A', {" ### ", "#   #", "#####", "#   #", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#####"}},
    {'Y', {"#   #", " # # ", "  #  ", "  #  ", "  #  "}},
    {'W', {"#   #", "#   #", "# # #", "## ##", "#   #"}},
    {'I', {"#####", "  #  ", "  #  ", "  #  ", "#####"}},
    {'S', {" ####", "#    ", " ### ", "    #", "#### "}},
    {'E', {"#####", "#    ", "#### ", "#    ", "#####"}},
};

const Letter& letter(char name) {
    for (const Letter& l : kLetters) {
        if (l.name == name) return l;
    }
    return kLetters[0];
}

std::string padded(std::string line) {
    line.resize(kTitleBlockWidth, ' ');
    return line;
}

}  // namespace

std::array<std::string, 8> title_block_lines() {
    constexpr std::string_view kName = "TALLYWISE";
    std::array<std::string, 8> lines;
    lines[0] = padded("");
    for (int r = 0; r < kLetterRows; ++r) {
        std::string line = "  ";
        for (std::size_t i = 0; i < kName.size(); ++i) {
            if (i > 0) line += "  ";
            for (char c : letter(kName[i]).rows[r]) line += c == '#' ? '\xDB' : ' ';
        }
        lines[1 + r] = padded(line);
    }
    lines[6] = padded("");
    lines[7] = padded(std::string(15, ' ') + "Version 2.20");
    return lines;
}

void show_title_block(ScreenService& service, Screen& screen,
                      std::initializer_list<TitleLine> subtitle) {
    std::string text;
    for (const std::string& line : title_block_lines()) text += line;
    service.write_block(kTitleBlockWidth, text, kTitleBlockRow, kTitleBlockColumn, 0);
    for (const TitleLine& line : subtitle) screen.put_text(line.row, line.col, line.text);
}

}  // namespace tw
