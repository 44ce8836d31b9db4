#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "common/files/transaction.h"

namespace tw {

// The quick way through a transaction file: the bytes are scanned in place,
// numbers are read without making texts of them, and nothing is allocated
// but the table's entries and comments too long to be kept inside them.
// It takes only files that are exactly as the item reader would take them
// and vouches for them field by field; for anything else (damage, unusual
// number forms such as exponents, more digits than a double holds exactly)
// it gives nothing, and the caller reads the file with the item reader,
// which gives the same table or names the damage.
std::optional<Loaded<TransactionTable>> read_well_formed_transactions(std::string_view bytes,
                                                                      int capacity);

// The quick way alone, into a table kept from one month to the next (the
// read-ahead of the month scans): true with the count the file announced,
// false for a file the item reader must look at (the table then holds
// some of it).
bool read_well_formed_transactions_into(TransactionTable& table, std::string_view bytes,
                                        int& announced);

// The item reader's way through a transaction file (what read_transactions
// does with a file the quick way does not take): the same table, or the
// failure that names the damage.
Loaded<TransactionTable> read_transactions_item_by_item(std::string_view bytes,
                                                        const std::string& file_name, int capacity,
                                                        Where where = Where::ReadTransactions);

// Reads a transaction file into a table kept from one month to the next
// (the scans through many months): the entries and their comments are
// reused, so a scan allocates nothing once its largest month is read. The
// table's capacity stays; the count the file announced is returned (above
// the capacity, only the first `capacity` records were read and the caller
// shows the over-limit warning). A damaged file throws as read_transactions
// does; the table is then empty.
int read_transactions_into(TransactionTable& table, std::string_view bytes,
                           const std::string& file_name, Where where = Where::ReadTransactions);

}  // namespace tw
