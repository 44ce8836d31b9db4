#pragma once

namespace tw {

struct Tally;

// Main-menu selection 5, CHECKBOOK ANALYSIS: one bank account followed
// through a range of months from its balance at the start of the start
// month (the start month's account file), either reconciling a bank
// statement (the uncleared transactions asked one by one, the answers
// marked in the months' transaction files) or verifying the checkbook
// arithmetic (every transaction with the running balance); then the final
// balance and the adjustments. F1 and F2 are off and the message column is
// 12 from here on; the working month is left as it was, and the month in
// memory is marked as not loaded.
void checkbook_analysis(Tally& t);

}  // namespace tw
