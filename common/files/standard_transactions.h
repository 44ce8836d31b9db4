#pragma once
#include <array>
#include <string>
#include <string_view>

#include "common/files/transaction.h"

namespace tw {

// A standard (repeating) transaction: a Transaction whose number field holds
// the entry number of a payee in the payee list (0 for none). A list is
// held in a TransactionTable while it is edited or entered into a month.
using StandardTransaction = Transaction;

// The three standard-transaction lists, chosen by 1, 2 and 3.
struct StandardList {
    const char* file_name;
    const char* title;
};
inline constexpr std::array<StandardList, 3> kStandardLists{{
    {"TRANSCKS", "1 - CHECKS"},
    {"TRANSDIS", "2 - BUDGET"},
    {"TRANSOTR", "3 - OTHER TRANSACTIONS"},
}};

// The list of a selection 1 to 3; nullptr for any other number.
const StandardList* standard_list(int selection);

// Reads a list with the transaction-file reader (capacity: slot 28).
Loaded<TransactionTable> read_standard_list(std::string_view bytes, const std::string& file_name,
                                            int capacity);
// The bytes of a list as saving writes it (the transaction-file layout).
std::string standard_list_bytes(const TransactionTable& table);
// The bytes of a list created because it was missing: the single line " 0 ".
std::string new_standard_list_bytes();

}  // namespace tw
