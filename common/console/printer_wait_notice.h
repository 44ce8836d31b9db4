#pragma once
#include <array>

#include "common/console/console.h"
#include "common/platform/printer.h"

namespace tw {

// While the printer keeps the program waiting (a slow printer command),
// row 25 says what for: "WAITING FOR " and what the printer names, shown
// at once; the row comes back as it was when the wait is over. Installed
// for the life of this object (a program's state holds one).
class PrinterWaitNotice {
  public:
    PrinterWaitNotice(Console& console, Printer& printer);
    ~PrinterWaitNotice();
    PrinterWaitNotice(const PrinterWaitNotice&) = delete;
    PrinterWaitNotice& operator=(const PrinterWaitNotice&) = delete;

  private:
    void show(bool waiting, const std::string& what);

    Console& console_;
    Printer& printer_;
    std::array<Cell, kCols> row_{};
};

}  // namespace tw
