// The PDF printer: one PDF file per job, read back with poppler.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/errors/failure.h"
#include "common/platform/pdf_printer.h"
#include "common/platform/printer_setting.h"
#include "support/pdf_reading.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using test::read_pdf_layout;
using test::read_pdf_words;

// Each test prints short jobs through PdfPrinter into a temporary directory, then reads the
// resulting PDF back to check its name, bytes, page size, type and text. The printers are built
// from the fixture's directory, stock and clock. A printer follows later changes to the clock, so
// a test can move time between jobs. Stock is set before the printer is made.
struct PdfPrinterTest : ::testing::Test {
    test::TempDir dir;
    FixedClock clock{{1988, 9, 16}};  // 10:00:00
    CheckStock stock;

    PdfPrinter printer() { return PdfPrinter({dir.path, std::nullopt}, stock, clock); }
    // Prints one job and gives the file it made.
    std::string print(PdfPrinter& p, const std::string& kind, const std::string& bytes) {
        print_job(p, kind, bytes);
        return p.last_file();
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names = dir.names();
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(PdfPrinterTest, EachJobIsAFileNamedByTimeSequenceAndKind) {
    PdfPrinter p = printer();
    print(p, "check-1041", "CHECK\r\n");
    print(p, "listing", "LISTING\r\n");
    // 65 seconds take 10:00:00 to 10:01:05, and in that new second the sequence starts again at
    // 001.
    clock.advance(65);
    print(p, "", "PLAIN\r\n");
    p.begin();  // a job that prints nothing makes no file
    p.end();
    EXPECT_EQ(files(), (std::vector<std::string>{"19880916-100000-001-check-1041.pdf",
                                                 "19880916-100000-002-listing.pdf",
                                                 "19880916-100105-001.pdf"}));
    // Another program printing in the same second never overwrites a file.
    PdfPrinter other = printer();
    // 36000 seconds is 10 × 3600, so the clock is back at 10:00:00. The second printer has made no
    // files of its own, yet gets 003: a number counts as taken whatever kind follows it, since 002
    // belongs to a listing.
    clock.set_seconds(36000);
    EXPECT_EQ(print(other, "check-1041", "AGAIN\r\n"),
              dir.path + "/19880916-100000-003-check-1041.pdf");
    EXPECT_NE(read_pdf_layout(dir.path + "/19880916-100000-001-check-1041.pdf").find("CHECK"),
              std::string::npos);
}

TEST_F(PdfPrinterTest, TheSameJobGivesTheSameBytesDatedByTheClock) {
    PdfPrinter p = printer();
    // dir.read wants a name inside the directory, while print gives the full path; the extra 1
    // drops the slash.
    const std::string a = dir.read(print(p, "listing", "SAME\r\n").substr(dir.path.size() + 1));
    const std::string b = dir.read(print(p, "listing", "SAME\r\n").substr(dir.path.size() + 1));
    EXPECT_EQ(a.substr(0, 5), "%PDF-");
    // The two files have different sequence numbers, so nothing of the file name may enter the
    // bytes.
    EXPECT_EQ(a, b);
    EXPECT_NE(a.find("D:19880916100000"), std::string::npos);
}

TEST_F(PdfPrinterTest, PageSizeOfThePaper) {
    // Sizes are in points, 72 to the inch: letter is 8.5 × 72 = 612 wide, and A4 is 210 / 25.4 ×
    // 72 = 595.3.
    for (const auto& [paper, width, height] :
         {std::tuple{"letter", 612.0, 792.0}, std::tuple{"a4", 595.3, 841.9}}) {
        SCOPED_TRACE(paper);
        stock = parse_check_stock(std::string(paper), std::nullopt, std::nullopt);
        PdfPrinter p = printer();
        // The form feed ends the first page, so B falls on the second, which is page 1 counting
        // from 0.
        const auto text = read_pdf_words(print(p, "listing", "A\r\n\fB\r\n"));
        ASSERT_EQ(text.pages.size(), 2u);
        for (const auto& page : text.pages) {
            EXPECT_NEAR(page.width, width, 0.1);
            EXPECT_NEAR(page.height, height, 0.1);
        }
        EXPECT_EQ(text.find("B")->page, 1);
    }
}

TEST_F(PdfPrinterTest, CondensedTypeIsSeventeenToTheInch) {
    PdfPrinter p = printer();
    // \x0f turns condensed type on and \x12 turns it off, so only the C's are narrow.
    const auto text = read_pdf_words(print(
        p, "listing", "\x0f" + std::string(34, 'C') + "\x12\r\n" + std::string(10, 'P') + "\r\n"));
    const auto* condensed = text.find(std::string(34, 'C'));
    const auto* pica = text.find(std::string(10, 'P'));
    ASSERT_TRUE(condensed && pica);
    // Dividing points by 72 gives inches: 34 condensed characters take about 1.98, and ten pica
    // characters take exactly one.
    EXPECT_NEAR((condensed->x_max - condensed->x_min) / 72, 34 / 17.14, 0.01);
    EXPECT_NEAR((pica->x_max - pica->x_min) / 72, 1.0, 0.01);
    EXPECT_NEAR(condensed->x_min, 18, 0.01);  // a quarter inch in
}

TEST_F(PdfPrinterTest, CodesAbove127AreTheCharactersTheScreenShows) {
    PdfPrinter p = printer();
    // The literal is split after \x9c because a hex escape takes every hex digit that follows, and
    // would swallow the 5.
    const std::string text =
        read_pdf_layout(print(p, "listing", "caf\x82 \x9c" "5 \xe1\xe3\xe4\xf1 \xab\r\n"));
    EXPECT_NE(text.find("café £5 ßπΣ± ½"), std::string::npos) << text;
}

TEST_F(PdfPrinterTest, CodesLeftOutAreNamedOnceInTheMessage) {
    PdfPrinter p = printer();
    // Each code takes its parameter byte with it, so A and B end up side by side in the text.
    const std::string file = print(p, "listing", "\x1bx\x01" "A\x1bk\x02" "B\x1bx\x01\r\n");
    EXPECT_EQ(p.take_message(), "PRINTER CODES LEFT OUT OF THE PDF:  ESC x, ESC k");
    // Taking the message clears it, but the printer still remembers which codes it has named.
    EXPECT_EQ(p.take_message(), "");
    EXPECT_NE(read_pdf_layout(file).find("AB"), std::string::npos);
    // Named once in a run: the next job with them says nothing.
    print(p, "listing", "\x1bx\x01" "C\r\n");
    EXPECT_EQ(p.take_message(), "");
}

TEST_F(PdfPrinterTest, PdfCommandGetsEachJobsPdf) {
    PdfPrinter p({"", "cat > '" + dir.path + "/piped.pdf'"}, stock, clock);
    print_job(p, "listing", "PIPED\r\n");
    EXPECT_NE(read_pdf_layout(dir.path + "/piped.pdf").find("PIPED"), std::string::npos);
    // This command reads the whole job before it exits, so the failure comes from its exit status
    // and not from a broken pipe.
    PdfPrinter failing({"", "cat > /dev/null; exit 3"}, stock, clock);
    EXPECT_THROW(print_job(failing, "listing", "X\r\n"), ProgramFailure);
}

TEST(PrinterSetting, PdfFormsAndCheckStockSettings) {
    EXPECT_EQ(PdfPrinter::target_of("pdf:/tmp/checks")->directory, "/tmp/checks");
    EXPECT_EQ(PdfPrinter::target_of("pdf:")->directory, ".");
    EXPECT_EQ(*PdfPrinter::target_of("pdf|lp")->command, "lp");
    EXPECT_FALSE(PdfPrinter::target_of("|lp -o raw"));
    EXPECT_FALSE(PdfPrinter::target_of("/dev/usb/lp0"));

    // Paper names match in either case, and the two offsets may differ in unit: -2.54mm is -0.1
    // inch.
    const CheckStock stock = parse_check_stock(std::string("A4"), std::string("middle"),
                                               std::string("0.1in, -2.54mm"));
    EXPECT_NEAR(stock.paper.width, 8.27, 0.01);
    EXPECT_EQ(stock.position, CheckPosition::Middle);
    EXPECT_NEAR(stock.right, 0.1, 1e-9);
    EXPECT_NEAR(stock.down, -0.1, 1e-9);
    EXPECT_NEAR(parse_check_stock({}, {}, std::string("0.05,3mm")).down, 3 / 25.4, 1e-9);
    // Each row spoils one setting: an unknown paper, an unknown position, a lone offset, an
    // unknown unit, an offset too large, or no numbers.
    for (const auto& [paper, position, offset] :
         {std::tuple{"legal", "", ""}, std::tuple{"", "left", ""}, std::tuple{"", "", "0.1"},
          std::tuple{"", "", "1cm,0"}, std::tuple{"", "", "4in,0"}, std::tuple{"", "", "a,b"}}) {
        auto setting = [](const char* s) {
            return *s ? std::optional<std::string>(s) : std::nullopt;
        };
        EXPECT_THROW(parse_check_stock(setting(paper), setting(position), setting(offset)),
                     CheckStockError)
            << paper << position << offset;
    }
}

}  // namespace
}  // namespace tw
