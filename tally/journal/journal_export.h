#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/month_files.h"
#include "common/platform/file_system.h"

namespace tw {

// A month of the export's command line: "MM.YY" (or "M.YY"); a two-digit
// year above 76 is 19yy, otherwise 20yy, as the many-months dialogue reads
// it. A four-digit year is taken as it stands. Nothing for anything else.
std::optional<MonthYear> parse_journal_month(std::string_view text);

// The journal name of an account: bank accounts 61-75 "Assets:Bank:<name>",
// asset accounts 1-60 "Budget:<name>", "Account <n>" for an empty name.
// Names are made safe for the journal syntax: CP437 turned into UTF-8, each
// of : ; ( ) [ ] { } * ! @ = " | and the tab turned into "-", runs of blanks
// into one blank, blanks at either end removed.
std::string journal_account_name(int number, std::string_view name);

// A failure of the export: what went wrong and in which file.
struct JournalFailure {
    std::string message;
};

// The journal of the months from `from` to `to` (inclusive), read from the
// month files of the data directory that CONTROL names. Nothing is written
// to any file. Throws JournalFailure for a missing CONTROL, a missing or
// damaged month file, or a range that runs backwards.
std::string export_journal(FileSystem& fs, MonthYear from, MonthYear to);

// `tally --journal FROM [TO]`: the journal on `out`, status 0; a message on
// `err` and status 1 when a file is missing or damaged, 2 for a wrong
// command line. The terminal is never touched.
int run_journal_export(FileSystem& fs, const std::vector<std::string>& args, std::ostream& out,
                       std::ostream& err);

}  // namespace tw
