#pragma once
#include <optional>
#include <string>

#include "common/platform/clock.h"
#include "common/printing/character_printer.h"

namespace tw {

// The paper, in inches.
struct PaperSize {
    double width = 8.5;
    double height = 11;
};

// What a PDF of a printed job carries beside its pages.
struct PdfOptions {
    PaperSize paper;
    // When it was made (the PDF's creation date): the day and the seconds
    // since midnight.
    CalendarDate date;
    int seconds = 0;
    std::string title;
    // An alignment grid on the first page: a light line around every
    // character cell of the job's first lines, from column 1 at `left` and
    // line 1 at `top` (inches from the paper's top-left corner), at the
    // pitch and line spacing of the job's first line, numbered by line at
    // the left and every fifth column above.
    struct Grid {
        double left = 0;
        double top = 0;
    };
    std::optional<Grid> grid;
};

// The PDF file of a printed job, made with libharu: one page of the paper's
// size for each page of the job, the characters in Courier (Courier-Bold
// for bold) at 12 point, stretched to their cell's width, Greek letters and
// signs in Symbol, box lines and blocks drawn. Throws
// ProgramFailure(Other, Where::Printer) when libharu fails.
std::string make_pdf(const PrintedJob& job, const PdfOptions& options);

}  // namespace tw
