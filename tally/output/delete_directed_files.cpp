/*
 * Asks which of the two report files to delete, removes it and tells whether it was there, until
 * the answer is empty.
 */
#include "tally/output/delete_directed_files.h"

#include <string>

#include "common/errors/failure.h"
#include "tally/output/directed_output.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr int kColumn = 17;

}  // namespace

void delete_directed_files(Tally& t) {
    Console& c = t.console;
    c.clear();
    for (;;) {
        c.new_line();
        c.tab(kColumn);
        c.print("DELETE:   1 - ACTLIST,   2 - 123.PRN   [QUIT]");
        c.single_key();
        if (c.answer.empty()) return;
        if (c.answer != "1" && c.answer != "2") continue;
        // The name comes from the same function that names the file for report output, so both
        // work on one file.
        const std::string name = report_file_name(c.answer == "1" ? 'F' : 'S');
        c.begin_line();
        c.tab(kColumn);
        c.print("FILE '" + name + "' ");
        const bool deleted = t.machine.files.remove(name, Where::ReportFile);
        c.print_line(deleted ? "DELETED" : "NOT FOUND");
    }
}

}  // namespace tw
