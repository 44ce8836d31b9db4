/*
 * Draws a printed job as a PDF with libharu and returns the file's bytes. make_pdf sorts the cells
 * by page, then a PageWriter draws each page: the grid if wanted, then shapes, underlines and
 * characters. libharu calls are not tested one by one: the error handler keeps the first error
 * code in Document, and Document::check throws it at set points. Cells are measured in inches down
 * from the paper's top edge, PDF points upwards from the bottom, so px and py convert between
 * them.
 */
#include "common/printing/pdf_document.h"

#include <hpdf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/errors/failure.h"
#include "common/printing/pdf_glyph.h"

namespace tw {
namespace {

constexpr double kPoints = 72;         // to the inch
constexpr double kFontSize = 12;       // Courier 12 point: 10 to the inch
// 7.2 points, a tenth of an inch. A cell's width over this is the horizontal scale of its text:
// 7/120 inch is 4.2 points, a scale of about 0.58.
constexpr double kCourierAdvance = 0.6 * kFontSize;
// Fixed whatever the line spacing; at 1/6 inch (12 points) it leaves 3 points for descenders.
constexpr double kBaseline = 9;        // points below the top of the line

void record_error(HPDF_STATUS error, HPDF_STATUS detail, void* data) {
    auto* first = static_cast<HPDF_STATUS*>(data);
    // Later errors do not replace the first, so the one reported is where the trouble began.
    if (*first == 0) *first = error != 0 ? error : detail;
}

// One libharu document, freed on every way out.
class Document {
  public:
    Document() : pdf_(HPDF_New(record_error, &error_)) {
        // The destructor does not run when a constructor throws, but here there is no document to
        // free.
        if (!pdf_) fail();
    }
    ~Document() { HPDF_Free(pdf_); }
    // A copy would free the same document twice.
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    HPDF_Doc get() const { return pdf_; }
    void check() const {
        if (error_ != 0) fail();
    }

  private:
    [[noreturn]] void fail() const {
        char code[16];
        std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(error_));
        throw ProgramFailure(FailureKind::Other, Where::Printer,
                             std::string("cannot make the PDF (libharu error ") + code + ")");
    }
    // Must stay declared before pdf_: members are initialised in this order, and HPDF_New is
    // handed this one's address.
    HPDF_STATUS error_ = 0;
    HPDF_Doc pdf_;
};

// Draws on one page. The page and the fonts belong to the libharu document, so a writer must not
// outlive it.
class PageWriter {
  public:
    PageWriter(HPDF_Doc pdf, HPDF_Page page, const PaperSize& paper)
        : page_(page), height_(paper.height * kPoints) {
        courier_ = HPDF_GetFont(pdf, "Courier", "WinAnsiEncoding");
        courier_bold_ = HPDF_GetFont(pdf, "Courier-Bold", "WinAnsiEncoding");
        symbol_ = HPDF_GetFont(pdf, "Symbol", nullptr);
        labels_ = HPDF_GetFont(pdf, "Helvetica", "WinAnsiEncoding");
    }

    // PDF coordinates of a point given in inches from the top-left corner.
    double px(double inches) const { return inches * kPoints; }
    // On 11-inch paper a point 1 inch down is at 792 - 72 = 720.
    double py(double inches) const { return height_ - inches * kPoints; }

    void text(HPDF_Font font, double size, double x, double baseline, double scale,
              const std::string& s) {
        HPDF_Page_BeginText(page_);
        // Font and scaling stay in force on a page from one text to the next, so each call sets
        // both afresh; a scale of 1 is 100 percent.
        HPDF_Page_SetFontAndSize(page_, font, static_cast<HPDF_REAL>(size));
        HPDF_Page_SetHorizontalScalling(page_, static_cast<HPDF_REAL>(scale * 100));
        HPDF_Page_TextOut(page_, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(baseline),
                          s.c_str());
        HPDF_Page_EndText(page_);
    }

    // Only adds to the current path: nothing shows until the caller strokes it, and width and grey
    // must be set before the first line.
    void line(double x0, double y0, double x1, double y1) {
        HPDF_Page_MoveTo(page_, static_cast<HPDF_REAL>(x0), static_cast<HPDF_REAL>(y0));
        HPDF_Page_LineTo(page_, static_cast<HPDF_REAL>(x1), static_cast<HPDF_REAL>(y1));
    }

    void grid(const PrintedJob& job, const PdfOptions::Grid& g, const PaperSize& paper) {
        const double pitch = job.first_pitch;
        const double spacing = job.first_spacing;
        // The 0.05 inch keeps the grid off the right edge. Paper 8.5 inches wide, left 0.3 and
        // pitch 0.1 give 81.5, so 81 whole columns.
        const int columns = static_cast<int>(std::floor((paper.width - g.left - 0.05) / pitch));
        const int rows = job.first_page_lines;
        if (columns < 1 || rows < 1) return;
        const double left = px(g.left), right = px(g.left + columns * pitch);
        const double top = py(g.top), bottom = py(g.top + rows * spacing);
        // Saved and restored so that the grid's greys and thin lines do not carry over to the
        // cells.
        HPDF_Page_GSave(page_);
        HPDF_Page_SetLineWidth(page_, 0.2f);
        // One stroke paints its whole path in one grey, so each shade needs a pass; the darker
        // lines come second and lie on top where they cross.
        for (int pass = 0; pass < 2; ++pass) {  // light lines, then every fifth darker
            HPDF_Page_SetGrayStroke(page_, pass == 0 ? 0.85f : 0.6f);
            for (int c = 0; c <= columns; ++c)
                if ((c % 5 == 0) == (pass == 1)) line(px(g.left + c * pitch), top, px(g.left + c * pitch), bottom);
            for (int r = 0; r <= rows; ++r)
                if ((r % 5 == 0) == (pass == 1)) line(left, py(g.top + r * spacing), right, py(g.top + r * spacing));
            HPDF_Page_Stroke(page_);
        }
        HPDF_Page_SetGrayFill(page_, 0.4f);
        const double size = std::min(5.0, spacing * kPoints * 0.8);
        for (int r = 1; r <= rows; ++r) {
            const std::string n = std::to_string(r);
            // Set before measuring, since HPDF_Page_TextWidth uses the page's current font.
            HPDF_Page_SetFontAndSize(page_, labels_, static_cast<HPDF_REAL>(size));
            const double w = HPDF_Page_TextWidth(page_, n.c_str());
            // Numbers end 1.5 points left of the grid. The y given to py is the row's bottom edge,
            // and the last term centres the number in the row's height.
            text(labels_, size, left - 1.5 - w, py(g.top + r * spacing) + (spacing * kPoints - size) / 2, 1, n);
        }
        for (int c = 1; c <= columns; ++c) {
            if (c != 1 && c % 5 != 0) continue;
            const std::string n = std::to_string(c);
            HPDF_Page_SetFontAndSize(page_, labels_, static_cast<HPDF_REAL>(size));
            const double w = HPDF_Page_TextWidth(page_, n.c_str());
            // c - 0.5 is the middle of column c, and half the label's width centres it there.
            text(labels_, size, px(g.left + (c - 0.5) * pitch) - w / 2, top + 1.5, 1, n);
        }
        HPDF_Page_GRestore(page_);
    }

    void cells(const std::vector<const PrintedCell*>& cells) {
        // Later drawing covers earlier, so shapes come first and text stays readable over them.
        drawings(cells);
        underlines(cells);
        characters(cells);
    }

  private:
    void drawings(const std::vector<const PrintedCell*>& cells) {
        for (const PrintedCell* c : cells) {
            const PdfGlyph g = pdf_glyph(c->code);
            const double x = px(c->x), top = py(c->y), w = c->width * kPoints,
                         h = c->height * kPoints;
            if (g.kind == PdfGlyph::Kind::Block) {
                HPDF_Page_SetGrayFill(page_, static_cast<HPDF_REAL>(g.grey));
                // The glyph's corners are fractions of the cell with y counted downwards, while a
                // PDF rectangle starts at its lower left, hence y1. A block from 0.5 to 1 has its
                // corner at top - h and is h / 2 high.
                HPDF_Page_Rectangle(page_, static_cast<HPDF_REAL>(x + g.x0 * w),
                                    static_cast<HPDF_REAL>(top - g.y1 * h),
                                    static_cast<HPDF_REAL>((g.x1 - g.x0) * w),
                                    static_cast<HPDF_REAL>((g.y1 - g.y0) * h));
                HPDF_Page_Fill(page_);
            } else if (g.kind == PdfGlyph::Kind::Box) {
                box(g, x, top, w, h, c->bold);
            } else if (g.kind == PdfGlyph::Kind::ReversedNot) {
                HPDF_Page_SetLineWidth(page_, 0.7f);
                const double mid = top - h * 0.5;
                line(x + 0.85 * w, mid, x + 0.15 * w, mid);
                line(x + 0.15 * w, mid, x + 0.15 * w, mid - h * 0.2);
                HPDF_Page_Stroke(page_);
            }
        }
        // Blocks may leave a grey fill, and text is painted in the fill colour, so black is put
        // back for characters.
        HPDF_Page_SetGrayFill(page_, 0);
    }

    void box(const PdfGlyph& g, double x, double top, double w, double h, bool bold) {
        // Arms run from the cell's centre to its edges, so those of neighbouring cells meet. The
        // halves of a double line stand d to each side, 1.2 points in a 7.2-point cell; d comes
        // from the width in both directions, so the gaps match.
        const double cx = x + w / 2, cy = top - h / 2, d = w / 6;
        HPDF_Page_SetGrayStroke(page_, 0);
        HPDF_Page_SetLineWidth(page_, bold ? 1.0f : 0.6f);
        auto vertical = [&](int kind, double y_end) {
            if (kind == 1) line(cx, cy, cx, y_end);
            if (kind == 2) {
                line(cx - d, cy, cx - d, y_end);
                line(cx + d, cy, cx + d, y_end);
            }
        };
        auto horizontal = [&](int kind, double x_end) {
            if (kind == 1) line(cx, cy, x_end, cy);
            if (kind == 2) {
                line(cx, cy - d, x_end, cy - d);
                line(cx, cy + d, x_end, cy + d);
            }
        };
        vertical(g.up, top);
        vertical(g.down, top - h);
        horizontal(g.left, x);
        horizontal(g.right, x + w);
        HPDF_Page_Stroke(page_);
    }

    void underlines(const std::vector<const PrintedCell*>& cells) {
        HPDF_Page_SetGrayStroke(page_, 0);
        HPDF_Page_SetLineWidth(page_, 0.6f);
        // libharu reports an error for a stroke without a path, and check would then throw, so a
        // page without underlines must not stroke.
        bool any = false;
        for (const PrintedCell* c : cells) {
            if (!c->underline) continue;
            // 1.5 points below the baseline; each cell draws its own piece, and adjoining pieces
            // form one line.
            const double y = py(c->y) - kBaseline - 1.5;
            line(px(c->x), y, px(c->x + c->width), y);
            any = true;
        }
        if (any) HPDF_Page_Stroke(page_);
    }

    // Courier characters go out in runs: neighbours on one line in one
    // style; the others one by one.
    void characters(const std::vector<const PrintedCell*>& cells) {
        std::string run;
        const PrintedCell* first = nullptr;
        double next_x = 0;
        // Writes the run with the place and style of its first cell, so it must come before first
        // changes, and once more after the loop for the last run.
        auto flush = [&] {
            if (first && !run.empty())
                text(first->bold ? courier_bold_ : courier_, kFontSize, px(first->x),
                     py(first->y) - kBaseline, first->width * kPoints / kCourierAdvance, run);
            run.clear();
            first = nullptr;
        };
        for (const PrintedCell* c : cells) {
            const PdfGlyph g = pdf_glyph(c->code);
            const double scale = c->width * kPoints / kCourierAdvance;
            const double baseline = py(c->y) - kBaseline;
            if (g.kind == PdfGlyph::Kind::Courier) {
                // next_x is where the run ends: a gap, a backspace, a new line or another width or
                // weight starts a new run. Positions are sums of doubles, hence the tolerance.
                const bool joins = first && std::abs(c->y - first->y) < 1e-9 &&
                                   std::abs(c->width - first->width) < 1e-9 &&
                                   c->bold == first->bold && std::abs(c->x - next_x) < 1e-9;
                if (!joins) flush();
                if (!first) first = c;
                run += static_cast<char>(g.code);
                next_x = c->x + c->width;
                continue;
            }
            if (g.kind == PdfGlyph::Kind::Symbol) {
                // Symbol is not of fixed pitch: a wide glyph is narrowed to
                // its cell, each one centred in it.
                const std::string glyph(1, static_cast<char>(g.code));
                HPDF_Page_SetFontAndSize(page_, symbol_, static_cast<HPDF_REAL>(kFontSize));
                HPDF_Page_SetHorizontalScalling(page_, 100);
                const double natural = HPDF_Page_TextWidth(page_, glyph.c_str());
                const double cell = c->width * kPoints;
                // Never widened. A glyph 9 points wide in a 7.2-point cell gets 0.9 * 7.2 / 9 =
                // 0.72, so it is drawn 6.48 points wide with 0.36 free on each side.
                const double fit = natural > 0 ? std::min(1.0, 0.9 * cell / natural) : 1.0;
                text(symbol_, kFontSize, px(c->x) + (cell - natural * fit) / 2, baseline, fit,
                     glyph);
            } else if (g.kind == PdfGlyph::Kind::Peseta) {
                // Two letters at half the scale fill one cell.
                text(courier_, kFontSize, px(c->x), baseline, scale / 2, "Pt");
            } else if (g.kind == PdfGlyph::Kind::SuperscriptN) {
                // At size 8 the advance is 4.8 points; times 1.5 it is 7.2 again, so the raised
                // letter still fills its cell.
                text(courier_, 8, px(c->x), baseline + 4, scale * 1.5, "n");
            }
        }
        flush();
    }

    HPDF_Page page_;
    double height_;
    HPDF_Font courier_ = nullptr;
    HPDF_Font courier_bold_ = nullptr;
    HPDF_Font symbol_ = nullptr;
    HPDF_Font labels_ = nullptr;
};

}  // namespace

std::string make_pdf(const PrintedJob& job, const PdfOptions& options) {
    Document doc;
    HPDF_Doc pdf = doc.get();
    HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
    HPDF_SetInfoAttr(pdf, HPDF_INFO_CREATOR, "TALLYWISE");
    if (!options.title.empty()) HPDF_SetInfoAttr(pdf, HPDF_INFO_TITLE, options.title.c_str());
    HPDF_Date made{};
    made.year = options.date.year;
    made.month = options.date.month;
    made.day = options.date.day;
    // Taken from the seconds of the day: 49530 gives 13:45:30.
    made.hour = options.seconds / 3600 % 24;
    made.minutes = options.seconds / 60 % 60;
    made.seconds = options.seconds % 60;
    // A blank here means that no offset from UTC is recorded.
    made.ind = ' ';
    HPDF_SetInfoDateAttr(pdf, HPDF_INFO_CREATION_DATE, made);
    doc.check();

    // One list for every page, so a page without cells still becomes a blank page. The lists point
    // into job.cells and keep its order, which characters needs to form runs.
    std::vector<std::vector<const PrintedCell*>> pages(static_cast<std::size_t>(job.pages));
    for (const PrintedCell& cell : job.cells)
        if (cell.page >= 0 && cell.page < job.pages)
            pages[static_cast<std::size_t>(cell.page)].push_back(&cell);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        HPDF_Page page = HPDF_AddPage(pdf);
        HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(options.paper.width * kPoints));
        HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(options.paper.height * kPoints));
        PageWriter writer(pdf, page, options.paper);
        // Drawn before the cells so that the print lies over it.
        if (p == 0 && options.grid) writer.grid(job, *options.grid, options.paper);
        writer.cells(pages[p]);
        doc.check();
    }

    HPDF_SaveToStream(pdf);
    // Checked before the stream is read, so a failed save throws instead of returning a broken
    // file.
    doc.check();
    std::string bytes(HPDF_GetStreamSize(pdf), '\0');
    // Goes in as the room available and comes back as the bytes read, hence the second resize.
    HPDF_UINT32 size = static_cast<HPDF_UINT32>(bytes.size());
    HPDF_ResetStream(pdf);
    HPDF_ReadFromStream(pdf, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    bytes.resize(size);
    doc.check();
    return bytes;
}

}  // namespace tw
