/*
 * Sets up the simulated machine on which tests run the programs, with files held in memory. The
 * help texts come from the source tree, while CONTROL is generated from parameters that a test may
 * adjust first.
 */
#include "support/headless_machine.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/files/books_lock.h"

namespace tw::test {

HeadlessMachine::HeadlessMachine() {
    files.uncounted.insert(kBooksLockFile);
}

std::string source_file(const std::string& relative_path) {
    std::ifstream in(std::string(TALLYWISE_SOURCE_DIR) + "/" + relative_path, std::ios::binary);
    // Throwing here stops a test at the missing resource instead of letting it run on with empty
    // contents.
    if (!in) throw std::runtime_error("missing source file " + relative_path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void HeadlessMachine::install_help_texts() {
    files.put("EDATA220", source_file("resources/EDATA220"));
}

void HeadlessMachine::install_control(const ProgramParameters& p) {
    files.put("CONTROL", control_bytes(p));
    // TLY_INIT creates the lists together with CONTROL.
    if (!files.has("PAYEES")) files.put("PAYEES", "0\r\n");
    if (!files.has("SRHCODES")) files.put("SRHCODES", "0\r\n");
}

ProgramParameters default_parameters() {
    ProgramParameters p;
    // These names match the month files that install_september_1988 puts in place.
    p.account_file = "A09.88";
    p.transaction_file = "T09.88";
    p.foreground = 7;
    p.background = 0;
    p.slot(20) = 8192;
    p.slot(22) = 124;
    p.slot(28) = 320;
    p.slot(29) = 300;
    p.slot(30) = 300;
    return p;
}

}  // namespace tw::test
