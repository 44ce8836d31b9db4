/*
 * Gets a PDF's text by running pdftotext through the shell and taking all it prints. Both readers
 * go through command_output, which throws when the command cannot start or ends with a failure, so
 * a test never goes on with half a result. read_pdf_words then walks the -bbox markup with plain
 * string searches, in document order, and fills the page sizes and the words in one pass.
 */
#include "support/pdf_reading.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace tw::test {
namespace {

std::string command_output(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string out;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // The shell starts even when pdftotext is missing; that shows here as a non-zero status.
    if (pclose(pipe) != 0) throw std::runtime_error(command + " failed");
    return out;
}

double attribute(const std::string& tag, const std::string& name) {
    const auto at = tag.find(" " + name + "=\"");
    // The leading space makes the whole name match. The 3 added below skips that space, the equals
    // sign and the quote: for width="612.0" atof starts at the 6 and stops at the closing quote.
    if (at == std::string::npos) return 0;
    return std::atof(tag.c_str() + at + name.size() + 3);
}

// The XML entities pdftotext writes.
std::string unescape(std::string s) {
    const std::pair<const char*, const char*> entities[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}};
    for (const auto& [from, to] : entities)
        for (auto p = s.find(from); p != std::string::npos; p = s.find(from, p + 1))
            s.replace(p, std::string(from).size(), to);
    return s;
}

}  // namespace

const PdfWord* PdfText::find(const std::string& text, int page) const {
    for (const PdfWord& w : words)
        if (w.text == text && (page < 0 || w.page == page)) return &w;
    // A pointer that was returned leads into words, so it holds until that vector changes.
    return nullptr;
}

PdfText read_pdf_words(const std::string& path) {
    const std::string html = command_output("pdftotext -bbox '" + path + "' -");
    PdfText result;
    std::size_t at = 0;
    for (;;) {
        const auto page = html.find("<page ", at);
        const auto word = html.find("<word ", at);
        if (page == std::string::npos && word == std::string::npos) break;
        // The nearer tag goes first, so a page is counted before its words are met.
        if (page != std::string::npos && (word == std::string::npos || page < word)) {
            const std::string tag = html.substr(page, html.find('>', page) - page);
            result.pages.push_back({attribute(tag, "width"), attribute(tag, "height")});
            at = page + 1;
            continue;
        }
        const auto close = html.find('>', word);
        const std::string tag = html.substr(word, close - word);
        const auto end = html.find("</word>", close);
        PdfWord w;
        // The page a word belongs to is the last one pushed: after two page tags the index is 1.
        w.page = static_cast<int>(result.pages.size()) - 1;
        w.x_min = attribute(tag, "xMin");
        w.y_min = attribute(tag, "yMin");
        w.x_max = attribute(tag, "xMax");
        w.y_max = attribute(tag, "yMax");
        w.text = unescape(html.substr(close + 1, end - close - 1));
        result.words.push_back(w);
        at = end;
    }
    return result;
}

std::string read_pdf_layout(const std::string& path) {
    return command_output("pdftotext -layout '" + path + "' -");
}

}  // namespace tw::test
