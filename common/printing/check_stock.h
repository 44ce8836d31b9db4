#pragma once
#include <optional>
#include <stdexcept>
#include <string>

#include "common/printing/character_printer.h"
#include "common/printing/pdf_document.h"

namespace tw {

// Where a check stands on the page: alone at the top of a page of its own,
// or at the top, middle or bottom third of a three-check sheet.
enum class CheckPosition { Page, Top, Middle, Bottom };

// The check stock and how the printer feeds it, from the environment:
//   TALLYWISE_PAPER           letter (the default) or a4;
//   TALLYWISE_CHECK_POSITION  page (the default), top, middle or bottom;
//   TALLYWISE_PRINT_OFFSET    RIGHT,DOWN: how far everything printed moves,
//                             each in inches (0.1in, 0.1) or millimetres
//                             (-2mm), for a printer that feeds off true.
struct CheckStock {
    PaperSize paper;
    CheckPosition position = CheckPosition::Page;
    double right = 0;  // inches
    double down = 0;
};

inline constexpr const char* kPaperVariable = "TALLYWISE_PAPER";
inline constexpr const char* kCheckPositionVariable = "TALLYWISE_CHECK_POSITION";
inline constexpr const char* kPrintOffsetVariable = "TALLYWISE_PRINT_OFFSET";

// A setting that cannot be read: the message names it and says what it takes.
struct CheckStockError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The check stock from the three settings' texts (nothing for one not
// set). Throws CheckStockError.
CheckStock parse_check_stock(const std::optional<std::string>& paper,
                             const std::optional<std::string>& position,
                             const std::optional<std::string>& offset);
CheckStock check_stock_from_environment();

// Where a job stands on the paper: a quarter inch in from the top and left
// edges (as far as laser and inkjet printers reach), moved by the offset;
// a check's first line at the top of its third of the sheet for the
// three-check positions.
PrintArea print_area(const CheckStock& stock, bool check);

}  // namespace tw
