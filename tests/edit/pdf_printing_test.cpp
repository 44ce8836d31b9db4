// The test check and the overlay lines printed to pdf:DIR, read back with
// poppler: every field where the layout puts it on the check stock.
#include <gtest/gtest.h>

#include <cmath>

#include "common/platform/pdf_printer.h"
#include "edit_rig.h"
#include "support/pdf_reading.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using test::EditRig;
using test::RunResult;

constexpr double kPoints = 72;
// pdftotext's box of a Courier 12 point character starts at its ascent,
// 0.629 of the size above the baseline, which stands 9 points below the
// top of the line.
constexpr double kAscentGap = 9 - 0.629 * 12;

// TLY_EDIT on the headless machine, printing through the PDF printer.
struct PdfEditRig : EditRig {
    test::TempDir dir;
    PdfPrinter pdf;
    Machine pdf_machine{terminal, clock, files, pdf, shell, launcher, memory, "", processes};

    explicit PdfEditRig(const CheckStock& stock = {})
        : pdf({dir.path, std::nullopt}, stock, clock) {}
    RunResult run_pdf(std::string_view keys) {
        terminal.type(keys);
        return test::run_edit_headless(pdf_machine);
    }
    test::PdfText printed() const { return test::read_pdf_words(pdf.last_file()); }
};

// The test check of 1,234.56 to payee 3 on the example layout.
constexpr const char* kTestCheck = "6151234.56<Enter>3<Enter>Yx";

struct Field {
    const char* word;
    int line, column;
};

// The example layout's fields as printed: lines 1/8 inch apart (its setup
// codes are ESC 0), columns 1/10 inch.
constexpr Field kExampleFields[] = {
    {"12/29/86", 1, 50}, {"1234", 1, 65}, {"PAYEE", 2, 10}, {"1,234.56", 2, 61}, {"One", 3, 6}};

void expect_fields_at(const test::PdfText& text, double left, double top) {
    for (const Field& f : kExampleFields) {
        SCOPED_TRACE(f.word);
        const test::PdfWord* w = text.find(f.word, 0);
        ASSERT_TRUE(w);
        EXPECT_NEAR(w->x_min, (left + (f.column - 1) * 0.1) * kPoints, 0.05);
        EXPECT_NEAR(w->y_min, (top + (f.line - 1) / 8.0) * kPoints + kAscentGap, 0.1);
    }
}

TEST(PdfTestCheck, EachFieldStandsAtItsLineAndColumnWhereverTheCheckIs) {
    const double third = 11.0 / 3, a4_third = 297 / 25.4 / 3;
    struct Case {
        const char* paper;
        const char* position;
        const char* offset;
        double left, top, height;  // inches
    } cases[] = {
        {"letter", "page", "", 0.25, 0.25, 11},
        {"letter", "top", "", 0.25, 0.25, 11},
        {"letter", "middle", "", 0.25, 0.25 + third, 11},
        {"letter", "bottom", "", 0.25, 0.25 + 2 * third, 11},
        {"letter", "page", "0.1in,-2mm", 0.35, 0.25 - 2 / 25.4, 11},
        {"letter", "bottom", "-1.5mm,0.05", 0.25 - 1.5 / 25.4, 0.3 + 2 * third, 11},
        {"a4", "middle", "", 0.25, 0.25 + a4_third, 297 / 25.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.paper) + " " + c.position + " " + c.offset);
        PdfEditRig m(
            parse_check_stock(std::string(c.paper), std::string(c.position),
                              *c.offset ? std::optional<std::string>(c.offset) : std::nullopt));
        m.put_layout(test::example_layout());
        m.put_payees(3);
        EXPECT_EQ(m.run_pdf(kTestCheck).end, RunResult::End::WaitingForKey);
        // One file for the job, named for its kind.
        ASSERT_EQ(m.dir.names(), std::vector<std::string>{"19861229-100000-001-test-check.pdf"});
        const test::PdfText text = m.printed();
        ASSERT_EQ(text.pages.size(), 1u);
        EXPECT_NEAR(text.pages[0].height, c.height * kPoints, 0.1);
        expect_fields_at(text, c.left, c.top);
        // No grid on a check.
        for (const test::PdfWord& w : text.words) EXPECT_GE(w.x_min, c.left * kPoints - 0.05);
    }
}

TEST(PdfTestCheck, CodesThePdfLeavesOutAreShownOnceAndTheScreenComesBack) {
    PdfEditRig m;
    CheckLayout layout = test::example_layout();
    layout.setup_codes = {27, 'x', 1, 27, 48};
    m.put_layout(layout);
    m.put_payees(3);
    m.record_screens();
    // The message over rows 24 and 25; a key, and the master menu is back.
    EXPECT_EQ(m.run_pdf(std::string(kTestCheck) + " ").end, RunResult::End::WaitingForKey);
    const std::string message = "         PRINTER CODES LEFT OUT OF THE PDF:  ESC x";
    EXPECT_TRUE(m.showed(message + std::string(80 - message.size(), ' ') + "\n" +
                         "         PRESS ANY KEY TO CONTINUE  "));
    EXPECT_EQ(m.text(18, 26, 16), "SELECT  [QUIT]? ");
    EXPECT_FALSE(m.shows("PRINTER CODES"));
    expect_fields_at(m.printed(), 0.25, 0.25);
    // Once in a run: the next test check with the codes says nothing.
    m.screens.clear();
    EXPECT_EQ(m.run_pdf(kTestCheck).end, RunResult::End::WaitingForKey);
    EXPECT_FALSE(m.showed("PRINTER CODES"));
    EXPECT_EQ(m.text(18, 26, 16), "SELECT  [QUIT]? ");
    EXPECT_EQ(m.dir.names().size(), 2u);
}

TEST(PdfOverlayLines, AGridNumberedByLineAndColumnLiesUnderTheLines) {
    PdfEditRig m(parse_check_stock(std::nullopt, std::string("middle"), std::nullopt));
    // Setup codes ESC 0 (eight lines to the inch), height 3, print.
    EXPECT_EQ(m.run_pdf("6121<Esc><Enter>48<Enter><Enter>33<Enter>4").end,
              RunResult::End::WaitingForKey);
    const test::PdfText text = m.printed();
    const double left = 0.25 * kPoints, top = (0.25 + 11.0 / 3) * kPoints, line = 9;
    // The overlay's own lines: the count on line 2, the numbered lines below.
    ASSERT_TRUE(text.find(std::string(32, '_')));
    EXPECT_NEAR(text.find(std::string(32, '_'))->y_min, top + 2 * line + kAscentGap, 0.1);
    // Line numbers left of column 1, one per line of the job.
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const test::PdfWord* label = nullptr;
        for (const test::PdfWord& w : text.words)
            if (w.text == std::to_string(n) && w.x_max <= left) label = &w;
        ASSERT_TRUE(label);
        const double middle = (label->y_min + label->y_max) / 2;
        EXPECT_GT(middle, top + (n - 1) * line);
        EXPECT_LT(middle, top + n * line);
    }
    // Column numbers above line 1: 1, then every fifth, centred on the column.
    for (int c : {1, 5, 10, 40, 80}) {
        SCOPED_TRACE(c);
        const test::PdfWord* label = nullptr;
        for (const test::PdfWord& w : text.words)
            if (w.text == std::to_string(c) && w.y_max <= top + 0.01) label = &w;
        ASSERT_TRUE(label);
        EXPECT_NEAR((label->x_min + label->x_max) / 2, left + (c - 0.5) * 7.2, 0.3);
    }
}

}  // namespace
}  // namespace tw
