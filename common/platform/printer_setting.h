#pragma once
#include <memory>
#include <optional>
#include <string>

#include "common/platform/clock.h"
#include "common/platform/printer.h"

namespace tw {

// The printer that TALLYWISE_PRINTER names: pdf:DIR and pdf|COMMAND the
// PDF printer (with the check stock of the environment, and `clock` for
// its file names and dates), anything else the SystemPrinter. Throws
// CheckStockError for a check-stock setting it cannot read, before
// anything is printed.
std::unique_ptr<Printer> printer_from_setting(const std::optional<std::string>& setting,
                                              Clock& clock);
std::unique_ptr<Printer> printer_from_environment(Clock& clock);

}  // namespace tw
