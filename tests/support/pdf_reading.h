#pragma once
#include <string>
#include <vector>

namespace tw::test {

// A word of a PDF page as pdftotext finds it: its box in points from the
// page's top-left corner.
struct PdfWord {
    int page = 0;  // from 0
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
    std::string text;
};

struct PdfPageSize {
    double width = 0, height = 0;  // points
};

// A PDF file read back with poppler's pdftotext (-bbox): its pages' sizes
// and words.
struct PdfText {
    std::vector<PdfPageSize> pages;
    std::vector<PdfWord> words;
    // The first word with this text, or nullptr.
    const PdfWord* find(const std::string& text, int page = -1) const;
};
PdfText read_pdf_words(const std::string& path);

// pdftotext -layout of the file: the pages as text, split by form feeds.
std::string read_pdf_layout(const std::string& path);

}  // namespace tw::test
