#pragma once
#include "common/console/console.h"
#include "common/platform/printer.h"

namespace tw {

// What the printer says of the job it printed last (the PDF printer names
// the control codes it left out), on rows 24 and 25 from column 10 with
// "PRESS ANY KEY TO CONTINUE"; after one key the screen is as it was.
// Nothing happens when the printer has nothing to say.
void show_printer_message(Console& console, Printer& printer);

}  // namespace tw
