/*
 * Borrows the bottom screen row through the printer's wait callback: the start of a wait copies
 * the row's cells and writes the message, the end writes the cells back.
 */
#include "common/console/printer_wait_notice.h"

#include <string>

namespace tw {

namespace {
constexpr int kNoticeRow = 25;
}  // namespace

PrinterWaitNotice::PrinterWaitNotice(Console& console, Printer& printer)
    : console_(console), printer_(printer) {
    printer_.on_wait = [this](bool waiting, const std::string& what) { show(waiting, what); };
}

PrinterWaitNotice::~PrinterWaitNotice() {
    // The callback captured this object's pointer, so it must not outlive the object.
    printer_.on_wait = nullptr;
}

void PrinterWaitNotice::show(bool waiting, const std::string& what) {
    Screen& s = console_.screen;
    if (waiting) {
        for (int c = 1; c <= kCols; ++c)
            row_[static_cast<std::size_t>(c - 1)] = s.at(kNoticeRow, c);
        std::string text = "WAITING FOR " + what;
        // Padding to 80 columns covers the whole row, leaving no old text beside the message.
        text.resize(kCols, ' ');
        s.put_text(kNoticeRow, 1, text);
    } else {
        for (int c = 1; c <= kCols; ++c)
            s.at(kNoticeRow, c) = row_[static_cast<std::size_t>(c - 1)];
    }
    console_.show();
}

}  // namespace tw
