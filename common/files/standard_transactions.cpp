/*
 * Picks one of the fixed lists by number and passes list files through the transaction reader and
 * writer, so both kinds of file share one record layout.
 */
#include "common/files/standard_transactions.h"

#include "common/files/text_pair_list.h"

namespace tw {

const StandardList* standard_list(int selection) {
    if (selection < 1 || selection > static_cast<int>(kStandardLists.size())) return nullptr;
    return &kStandardLists[static_cast<std::size_t>(selection - 1)];
}

Loaded<TransactionTable> read_standard_list(std::string_view bytes, const std::string& file_name,
                                            int capacity) {
    return read_transactions(bytes, file_name, capacity, Where::ReadStandardList);
}

std::string standard_list_bytes(const TransactionTable& table) {
    return transaction_file_bytes(table);
}

std::string new_standard_list_bytes() {
    // Padded with blanks, unlike the count line transaction_file_bytes writes for an empty table.
    return padded_count_line(0) + "\r\n";
}

}  // namespace tw
