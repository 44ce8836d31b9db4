#pragma once
#include <string>
#include <string_view>

#include "tally/analysis/bank_statement.h"

namespace tw {

// Reads an OFX 1.x (SGML), OFX 2.x (XML) or QFX download with libofx: the
// account id, each statement transaction's date posted, amount, FITID,
// check number, name and memo, the ledger balance and its date. libofx
// reads only from a path, so the bytes go to a private temporary file for
// the time of the reading. A file without a statement, or with a line
// whose date or amount the books cannot hold, throws StatementError
// naming `file_name` and the line.
BankStatement read_ofx_statement(std::string_view bytes, const std::string& file_name);

}  // namespace tw
