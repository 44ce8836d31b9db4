#pragma once
#include "tally/entry/transaction_entry.h"

namespace tw {

struct Tally;

// The number typed after the command letter at the command prompt ("E12"
// when Enter ends the command key); 0 when there is none.
int number_after_command_letter(const Tally& t);

// "ENTER TRANSACTION " from the left margin and the number-list input; the
// first number of the answer (0 for none).
int ask_transaction_number(Tally& t);

// The edit command (E): changes single fields of one transaction, posting
// it again after a change of its amount or accounts in accounting work. In
// a closed month only fields 5 to 8 can be changed. In the standard-
// transaction editor nothing is posted and field 6 is the payee number.
void edit_transaction(Tally& t);
void edit_transaction(Tally& t, EntryPlace place);

// The start column of the amount on the edit form with the picture
// "#######,.##", so that its first digit stands in column 36.
int edit_form_amount_column(double amount);

}  // namespace tw
