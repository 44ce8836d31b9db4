/*
 * Sends a complete job, naming it after begin(), which resets the kind.
 */
#include "common/platform/printer.h"

namespace tw {

void print_job(Printer& printer, std::string_view kind, std::string_view bytes) {
    printer.begin();
    printer.name_job(kind);
    printer.write(bytes);
    printer.end();
}

}  // namespace tw
