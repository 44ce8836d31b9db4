#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "common/errors/failure.h"
#include "common/files/bounded_table.h"
#include "common/platform/file_system.h"

namespace tw {

// One transaction: `amount` moves between the first and the second account
// (1 to 75) under the posting rule. `date` is a day number (0: no date),
// `number` the check or reference number (in a standard list: a payee
// number), `cleared` one of 'x' (both accounts), ' ' (neither), 'i' (the
// first), 'o' (the second).
struct Transaction {
    double amount = 0;
    int first_account = 0;
    int second_account = 0;
    std::int16_t date = 0;
    std::string comment;
    std::int16_t search_code = 0;
    std::int16_t number = 0;
    char cleared = ' ';
    bool operator==(const Transaction&) const = default;
};

// The month's transactions (or a standard list): entries 1 to count, at
// most the capacity (slot 28 of CONTROL).
using TransactionTable = BoundedTable<Transaction>;

// Shown at the message column while a transaction file is written.
inline constexpr const char* kSavingTransactionData = "SAVING TRANSACTION DATA";
// Shown, followed by the list's name, while a list's numbers are rewritten.
inline constexpr const char* kUpdatingFile = "UPDATING FILE ";
// The work file of the rewrite in place, in the current directory.
inline constexpr const char* kRewriteWorkFile = "TEMP.$$$";

// Parses a transaction file into a new table of the given capacity. A count
// above the capacity reads only the first `capacity` records and sets `cut`
// (the caller shows over_limit_lines(kTransactionWord, capacity)). Amounts
// are rounded to cents. A damaged file (a count that is negative, not whole
// or above 32767, fewer records than the count, a letter where a number
// belongs, an account outside 1 to 75, a date outside the day-number range,
// an unknown cleared flag) throws ProgramFailure (Other or PastEnd) naming
// `file_name` and the record; nothing is returned then.
Loaded<TransactionTable> read_transactions(std::string_view bytes, const std::string& file_name,
                                           int capacity, Where where = Where::ReadTransactions);

// The bytes of a transaction file: the count line ("0" for an empty table),
// then one line per record.
std::string transaction_file_bytes(const TransactionTable& table);

// Rewrites the number field of records of the list file `list_name` in
// place: the record at position p gets new_numbers[p], records not in the
// map are copied unchanged. The new list goes to TEMP.$$$ (written through
// FileSystem::write), which is then renamed over the list, so the list file
// exists at every moment and is left as it was when anything fails. A
// missing list throws ProgramFailure(FileNotFound); a damaged one throws as
// read_transactions does; every failure carries Where::RewriteStandardList.
void rewrite_numbers_in_place(FileSystem& fs, const std::string& list_name,
                              const std::map<int, std::int16_t>& new_numbers);

// The bytes of a list file with the number field of every record given by
// `renumber(position, number)` (positions from 1); everything else as the
// file's records hold it. A damaged list throws as read_transactions does,
// with the Where given.
std::string renumbered_list_bytes(
    std::string_view old_bytes, const std::string& list_name, Where where,
    const std::function<std::int16_t(int position, std::int16_t number)>& renumber);
// The same with the numbers of rewrite_numbers_in_place: the record at
// position p gets new_numbers[p], the others keep theirs.
std::string renumbered_list_bytes(std::string_view old_bytes, const std::string& list_name,
                                  Where where, const std::map<int, std::int16_t>& new_numbers);

}  // namespace tw
