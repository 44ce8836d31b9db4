#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/platform/clock.h"
#include "common/platform/file_system.h"
#include "common/platform/printer.h"

namespace tw {

// The account of a layout named on the command line: CHECK61 to CHECK75
// (any case); nothing for anything else.
std::optional<int> preview_account(const std::string& name);

// `tally --print-preview CHECKnn`: the test check of that layout, as
// TLY_EDIT prints it (check number 1234, today's date), with the amount the
// layout's numeric picture takes at its largest (its amount sample) and a
// sample payee, printed as one job of the kind "preview-checknn" without a
// question; the file it made goes to `out` when the printer made one. A
// missing, damaged or unprintable layout, or a wrong command line: a
// message on `err` and status 1 (2 for the command line).
int run_print_preview(FileSystem& fs, Clock& clock, Printer& printer,
                      const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tw
