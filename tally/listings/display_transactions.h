#pragma once
#include <optional>

namespace tw {

struct Tally;

// A range of transaction positions, first to last, inside the table.
struct TransactionRange {
    int first = 0;
    int last = 0;
};

// T's question, also asked by the delete command: "ENTER TRANSACTION
// NUMBER" with the number-list input, first and last lowered to the count
// of transactions. Nothing when first is 0 (an empty answer, an empty
// month, an answer that cannot be read, which shows "INPUT ERROR").
std::optional<TransactionRange> ask_transaction_range(Tally& t);

// Lists the transactions of the range in table order to the output open;
// no pause after the last one. False when the user quit at a pause.
bool list_transaction_range(Tally& t, const TransactionRange& range);

// T, display transactions: the question, then the range to the output
// chosen with F7.
void display_transactions(Tally& t);

}  // namespace tw
