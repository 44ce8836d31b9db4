/*
 * Reads the settings for paper, check position and print offset, and works out from them where a
 * job stands on the page. check_stock_from_environment fetches the texts, parse_check_stock turns
 * them into a CheckStock or throws at the first one it cannot read, and print_area derives the
 * printing area from that. A setting left out keeps its default.
 */
#include "common/printing/check_stock.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace tw {
namespace {

constexpr double kMargin = 0.25;
constexpr double kMillimetre = 1 / 25.4;
constexpr double kLargestOffset = 3;  // inches

// Trims spaces at both ends as well, but no tabs; a text of spaces alone becomes empty.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t b = s.find_first_not_of(' ');
    std::size_t e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

std::optional<double> length_in_inches(std::string text) {
    text = lower(text);
    double unit = 1;
    auto ends_with = [&](const std::string& suffix) {
        // The text must be longer than the suffix: a bare "mm" keeps its letters and then fails as
        // a number.
        return text.size() > suffix.size() &&
               text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    if (ends_with("mm")) {
        unit = kMillimetre;
        text.resize(text.size() - 2);
    } else if (ends_with("in")) {
        text.resize(text.size() - 2);
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The whole text must be a number, so "1x" is refused; isfinite is needed because strtod also
    // accepts "inf" and "nan".
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value * unit;
}

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as not set.
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

}  // namespace

CheckStock parse_check_stock(const std::optional<std::string>& paper,
                             const std::optional<std::string>& position,
                             const std::optional<std::string>& offset) {
    CheckStock stock;
    if (paper) {
        const std::string p = lower(*paper);
        if (p == "a4")
            stock.paper = {210 * kMillimetre, 297 * kMillimetre};
        else if (p != "letter")
            throw CheckStockError(std::string(kPaperVariable) + " is '" + *paper +
                                  "': it takes letter or a4");
    }
    if (position) {
        const std::string p = lower(*position);
        if (p == "top")
            stock.position = CheckPosition::Top;
        else if (p == "middle")
            stock.position = CheckPosition::Middle;
        else if (p == "bottom")
            stock.position = CheckPosition::Bottom;
        else if (p != "page")
            throw CheckStockError(std::string(kCheckPositionVariable) + " is '" + *position +
                                  "': it takes page, top, middle or bottom");
    }
    if (offset) {
        const auto comma = offset->find(',');
        std::optional<double> right, down;
        // Exactly one comma is allowed; otherwise both values stay empty and the error below is
        // thrown.
        if (comma != std::string::npos && offset->find(',', comma + 1) == std::string::npos) {
            right = length_in_inches(offset->substr(0, comma));
            down = length_in_inches(offset->substr(comma + 1));
        }
        if (!right || !down || std::abs(*right) > kLargestOffset ||
            std::abs(*down) > kLargestOffset)
            throw CheckStockError(std::string(kPrintOffsetVariable) + " is '" + *offset +
                                  "': it takes RIGHT,DOWN in inches or millimetres, up to 3 "
                                  "inches each way, such as 0.1in,-2mm");
        stock.right = *right;
        stock.down = *down;
    }
    return stock;
}

CheckStock check_stock_from_environment() {
    return parse_check_stock(environment(kPaperVariable), environment(kCheckPositionVariable),
                             environment(kPrintOffsetVariable));
}

PrintArea print_area(const CheckStock& stock, bool check) {
    PrintArea area;
    area.left = kMargin + stock.right;
    area.top = kMargin + stock.down;
    // The offset is left out: it moves the top, and the page's end with it, so a page holds the
    // same number of lines wherever it is moved.
    area.page_length = stock.paper.height - kMargin;
    double third = 0;
    if (check && stock.position == CheckPosition::Middle) third = 1;
    if (check && stock.position == CheckPosition::Bottom) third = 2;
    // On paper 11 inches high with no offset, the middle check starts at 0.25 + 11/3, about 3.92
    // inches, and the bottom one at about 7.58. Jobs that are not checks start at the top whatever
    // the position.
    area.first_top = area.top + third * stock.paper.height / 3;
    return area;
}

}  // namespace tw
