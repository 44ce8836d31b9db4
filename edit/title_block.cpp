/*
 * Joins eight rows into one string of 520 characters and writes it as a single block: six rows of
 * letters, a blank one and the version. Nothing separates the rows in the string, so each must be
 * exactly kTitleWidth long or the rows after it would shift sideways.
 */
#include "edit/title_block.h"

#include <array>
#include <string>

namespace tw {

namespace {

constexpr int kTitleWidth = 65;

// TALLYWISE, six rows high; "#" stands for a full block.
constexpr std::array<const char*, 6> kLetters = {
    " ######  ####  ##     ##     ##  ## #    # ######  ##### ###### ",
    "   ##   ##  ## ##     ##     ##  ## #    #   ##   ##     ##     ",
    "   ##   ##  ## ##     ##      ####  # ## #   ##    ####  #####  ",
    "   ##   ###### ##     ##       ##   # ## #   ##       ## ##     ",
    "   ##   ##  ## ##     ##       ##   ######   ##       ## ##     ",
    "   ##   ##  ## ###### ######   ##   ##  ## ###### #####  ###### ",
};

// Fills a short line with blanks and cuts a long one, so the result has the full width either way.
std::string padded(std::string line) {
    line.resize(kTitleWidth, ' ');
    return line;
}

}  // namespace

void show_title_block(Console& console, std::uint8_t attribute) {
    constexpr char kFullBlock = '\xDB';
    std::string text;
    for (const char* row : kLetters) {
        std::string line = padded(row);
        for (char& ch : line) {
            if (ch == '#') ch = kFullBlock;
        }
        text += line;
    }
    text += padded("");
    text += padded(std::string(15, ' ') + "Version " + "2.20");
    console.service.write_block(kTitleWidth, text, 3, 8, attribute);
}

}  // namespace tw
