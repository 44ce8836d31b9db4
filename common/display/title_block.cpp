/*
 * Builds the title as eight rows of equal width and writes them as one block. title_block_lines
 * turns the letter pattern into block characters, and show_title_block joins the rows without
 * separators, so only their equal width keeps them aligned.
 */
#include "common/display/title_block.h"

namespace tw {

namespace {

// TALLYWISE, six rows high; "#" stands for a full block (code 219).
constexpr std::array<const char*, 6> kLetters = {
    " ######  ####  ##     ##     ##  ## #    # ######  ##### ###### ",
    "   ##   ##  ## ##     ##     ##  ## #    #   ##   ##     ##     ",
    "   ##   ##  ## ##     ##      ####  # ## #   ##    ####  #####  ",
    "   ##   ###### ##     ##       ##   # ## #   ##       ## ##     ",
    "   ##   ##  ## ##     ##       ##   ######   ##       ## ##     ",
    "   ##   ##  ## ###### ######   ##   ##  ## ###### #####  ###### ",
};

std::string padded(std::string line) {
    // resize would also cut a row longer than 65 characters.
    line.resize(kTitleBlockWidth, ' ');
    return line;
}

}  // namespace

std::array<std::string, 8> title_block_lines() {
    constexpr char kFullBlock = '\xDB';
    std::array<std::string, 8> lines;
    for (std::size_t r = 0; r < kLetters.size(); ++r) {
        lines[r] = padded(kLetters[r]);
        for (char& ch : lines[r]) {
            if (ch == '#') ch = kFullBlock;
        }
    }
    lines[6] = padded("");
    lines[7] = padded(std::string(15, ' ') + "Version 2.20");
    return lines;
}

void show_title_block(Console& console, std::uint8_t attribute) {
    std::string text;
    // Eight rows of 65 make 520 characters; the width passed below tells where each row starts.
    for (const std::string& line : title_block_lines()) text += line;
    console.service.write_block(kTitleBlockWidth, text, kTitleBlockRow, kTitleBlockColumn,
                                attribute);
}

}  // namespace tw
