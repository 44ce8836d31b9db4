#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/files/month_files.h"
#include "tally/analysis/csv_statement.h"

namespace tw {

// What the statement import keeps beside CONTROL, in the item format of the
// other files (CR LF lines, texts in double quotes):
//
// BANKIDS: which bank account (61-75) a statement's account id belongs to.
//   A count line, then one line per id: "<account id>",<account>.
// CSV<nn> (CSV61 ... CSV75): the columns of the bank's CSV downloads for
//   account nn, one line: date, amount, debit, credit, description and
//   check-number columns (0 none), 1 for day/month/year (0 month/day/
//   year), the decimal mark as a text, 1 when the first line is a heading.
// FITID<nn>: every statement line imported for account nn, by the bank's
//   id, with the month, year and number of the transaction it matched or
//   made. A count line, then "<id>",<month>,<year>,<number> per line.

inline constexpr const char* kBankIdsFile = "BANKIDS";
std::string csv_columns_file(int account);
std::string fitid_file(int account);

using BankIds = std::map<std::string, int>;

// Each reader takes the bytes of a file that exists; a damaged one throws
// ProgramFailure naming the file and the line (Where::ReadImportRecords).
BankIds read_bank_ids(std::string_view bytes);
std::string bank_ids_bytes(const BankIds& ids);

CsvColumns read_csv_columns(std::string_view bytes, const std::string& file_name);
std::string csv_columns_bytes(const CsvColumns& c);

// The transaction a statement line cleared or made.
struct ImportedAs {
    MonthYear month;
    int number = 0;
    bool operator==(const ImportedAs&) const = default;
};
using ImportedIds = std::map<std::string, ImportedAs>;

ImportedIds read_imported_ids(std::string_view bytes, const std::string& file_name);
std::string imported_ids_bytes(const ImportedIds& ids);

}  // namespace tw
