/*
 * Chooses the printer from a setting: PdfPrinter::target_of() is asked first, and a text it does
 * not recognise, or no setting at all, goes to SystemPrinter.
 */
#include "common/platform/printer_setting.h"

#include <cstdlib>

#include "common/platform/pdf_printer.h"
#include "common/platform/system_printer.h"

namespace tw {

std::unique_ptr<Printer> printer_from_setting(const std::optional<std::string>& setting,
                                              Clock& clock) {
    if (setting) {
        if (auto target = PdfPrinter::target_of(*setting))
            return std::make_unique<PdfPrinter>(*target, check_stock_from_environment(), clock);
    }
    return std::make_unique<SystemPrinter>(setting);
}

std::unique_ptr<Printer> printer_from_environment(Clock& clock) {
    const char* value = std::getenv(SystemPrinter::kVariable);
    // An unset variable becomes nullopt, while one set to nothing stays an empty string.
    return printer_from_setting(value ? std::optional<std::string>(value) : std::nullopt, clock);
}

}  // namespace tw
