// tally --print-preview CHECKnn: a layout's test check as a PDF, without a
// question.
#include "tally/preview/print_preview.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/checks/check_layout.h"
#include "common/checks/check_print.h"
#include "common/platform/memory_file_system.h"
#include "common/platform/pdf_printer.h"
#include "support/layout_files.h"
#include "support/pdf_reading.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

// One preview run on an in-memory file system and a clock fixed at September 16, 1988, so that
// dates in the output and in file names are predictable. The streams keep what each run writes, so
// a test that compares whole messages needs a fresh Preview for each run.
struct Preview {
    MemoryFileSystem files;
    FixedClock clock{{1988, 9, 16}};
    RecordingPrinter printer;
    std::ostringstream out, err;
    // The arguments come by value, so putting the option in front leaves the caller's list as it
    // was. With another printer given, the recording one gets no job.
    int run(std::vector<std::string> args, Printer* other = nullptr) {
        args.insert(args.begin(), "--print-preview");
        return run_print_preview(files, clock, other ? *other : printer, args, out, err);
    }
};

// The argument is typed in lower case but the file is stored as CHECK61, so this also covers the
// matching of names.
TEST(PrintPreview, PrintsTheTestCheckWithTheLargestAmountAndASamplePayee) {
    Preview p;
    p.files.put("CHECK61", test::example_layout_file());
    EXPECT_EQ(p.run({"check61"}), 0);
    const CheckLayout layout = parse_check_layout(test::example_layout_file(), "CHECK61");
    CheckContent check{99999.99, {1988, 9, 16}, "SAMPLE PAYEE", "SAMPLE MEMO", 1234};
    EXPECT_EQ(p.printer.output(), check_print_bytes(layout, check));
    EXPECT_EQ(p.printer.kinds(), std::vector<std::string>{"preview-check61"});
    EXPECT_EQ(p.err.str(), "");
    EXPECT_EQ(p.files.total_writes(), 0);
}

TEST(PrintPreview, WritesThePdfAndNamesIt) {
    Preview p;
    p.files.put("CHECK61", test::example_layout_file());
    test::TempDir dir;
    PdfPrinter pdf({dir.path, std::nullopt}, CheckStock{}, p.clock);
    EXPECT_EQ(p.run({"CHECK61"}, &pdf), 0);
    // The date in the name, 19880916, comes from the fixed clock.
    const std::string file = dir.path + "/19880916-100000-001-preview-check61.pdf";
    EXPECT_EQ(p.out.str(), file + "\n");
    const std::string text = test::read_pdf_layout(file);
    EXPECT_NE(text.find("SAMPLE PAYEE"), std::string::npos) << text;
    EXPECT_NE(text.find("99,999.99"), std::string::npos) << text;
    EXPECT_NE(text.find("9/16/88"), std::string::npos) << text;
}

// Status 2 goes with a wrong argument list, status 1 with a proper name whose layout is absent or
// cannot be printed.
TEST(PrintPreview, RefusesWhatItCannotPrint) {
    CheckLayout no_picture = parse_check_layout(test::example_layout_file(), "CHECK61");
    no_picture.numeric_picture() = "";
    const struct {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {{}, 2, "tally: --print-preview takes one layout, CHECK61 to CHECK75"},
        {{"CHECK60"}, 2, "tally: --print-preview takes one layout"},
        {{"CHECK61", "CHECK62"}, 2, "tally: --print-preview takes one layout"},
        {{"CHECK62"}, 1, "tally: there is no check layout CHECK62 here"},
        {{"CHECK63"}, 1, "tally: CHECK63: "},
        {{"CHECK64"}, 1, "tally: CHECK64 prints the numeric amount without a format"},
    };
    for (const auto& c : cases) {
        Preview p;
        p.files.put("CHECK63", "63,0,3,\r\n");
        // The account becomes 64 to agree with the file name, which leaves the empty picture as
        // the reason for refusal.
        p.files.put("CHECK64", check_layout_bytes([&] {
                        CheckLayout l = no_picture;
                        l.account = 64;
                        return l;
                    }()));
        // The first case has no arguments, so args[0] must not be read there.
        SCOPED_TRACE(c.args.empty() ? "" : c.args[0]);
        EXPECT_EQ(p.run(c.args), c.status);
        // rfind from position 0 gives 0 only when the error text begins with the message, so a
        // case may list just its opening words.
        EXPECT_EQ(p.err.str().rfind(c.message, 0), 0u) << p.err.str();
        EXPECT_EQ(p.printer.jobs(), 0);
    }
}

}  // namespace
}  // namespace tw
