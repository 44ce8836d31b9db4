/*
 * Prints one sample check from a layout named on the command line and turns the outcome into an
 * exit status. The name is checked first, then the layout is loaded and refused if it cannot print
 * its amount; only then is a check filled in and sent to the printer. An exception from loading or
 * printing becomes a message and status 1.
 */
#include "tally/preview/print_preview.h"

#include <cctype>
#include <exception>

#include "common/checks/check_layout.h"
#include "common/checks/check_print.h"
#include "common/files/number_text.h"
#include "common/platform/pdf_printer.h"

namespace tw {
namespace {

constexpr int kPreviewCheckNumber = 1234;  // the test check's number
constexpr const char* kSamplePayee = "SAMPLE PAYEE";
constexpr const char* kSampleMemo = "SAMPLE MEMO";

}  // namespace

std::optional<int> preview_account(const std::string& name) {
    if (name.size() != 7) return std::nullopt;
    // The length test above makes indexes 0 to 6 valid here and below.
    for (std::size_t i = 0; i < 5; ++i)
        if (std::toupper(static_cast<unsigned char>(name[i])) != "CHECK"[i]) return std::nullopt;
    if (!std::isdigit(static_cast<unsigned char>(name[5])) ||
        !std::isdigit(static_cast<unsigned char>(name[6])))
        return std::nullopt;
    // Both characters are known to be digits, so the conversion cannot throw; "check61" gives 61,
    // while "CHECK07" gives 7 and fails the range test.
    const int account = std::stoi(name.substr(5));
    if (account < kFirstCheckingAccount || account > 75) return std::nullopt;
    return account;
}

int run_print_preview(FileSystem& fs, Clock& clock, Printer& printer,
                      const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The count is tested before args[1] is read; a wrong count and a bad name both end in the
    // same message.
    const std::optional<int> account = args.size() == 2 ? preview_account(args[1]) : std::nullopt;
    if (!account) {
        err << "tally: --print-preview takes one layout, CHECK61 to CHECK75 (try tally --help)\n";
        return 2;
    }
    const std::string name = check_layout_file_name(*account);
    try {
        const LoadedCheckLayout loaded = load_check_layout(fs, *account);
        if (!loaded.found) {
            err << "tally: there is no check layout " << name << " here\n";
            return 1;
        }
        if (amount_picture_missing(loaded.layout)) {
            err << "tally: " << name
                << " prints the numeric amount without a format for it (choose one in "
                   "tly_edit, 3 - PRINTER SETUP DATA)\n";
            return 1;
        }
        CheckContent check;
        check.amount = RoundCents(numeric_value(loaded.layout.amount_sample));
        check.date = clock.today();
        check.payee = kSamplePayee;
        check.memo = kSampleMemo;
        check.check_number = kPreviewCheckNumber;
        std::string kind = "preview-" + name;
        for (char& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        print_job(printer, kind, check_print_bytes(loaded.layout, check));
        // Other printer types give a null pointer here, so no file name is written for them.
        if (const auto* pdf = dynamic_cast<const PdfPrinter*>(&printer))
            if (!pdf->last_file().empty()) out << pdf->last_file() << "\n";
        // A printer message is passed on but leaves the status at 0.
        if (const std::string message = printer.take_message(); !message.empty())
            err << "tally: " << message << "\n";
        return 0;
    } catch (const std::exception& e) {
        err << "tally: " << name << ": " << e.what() << "\n";
        return 1;
    }
}

}  // namespace tw
