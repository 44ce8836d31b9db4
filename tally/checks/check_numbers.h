#pragma once

namespace tw {

struct Transaction;
struct Tally;

// Makes the account's check layout the one in memory (t.checks). Nothing is
// read when it already is. Otherwise the file "CHECK" + the account's
// digits is read from the current directory; the last check number in
// memory becomes the account's parameter slot (slots 1 to 15 for accounts
// 61 to 75). The account stays the one in memory whatever happens, so a
// layout that cannot be used prints nothing until another account's layout
// is read:
//   - no file: "FILE 'CHECK61' IS MISSING" with the pause, and the last
//     check number in memory is 0;
//   - a damaged file, or one that prints the numeric amount without a
//     picture for it: "FILE 'CHECK61' CANNOT BE USED" and what is wrong,
//     with the pause.
// In both cases t.checks.no_layout is set and the layout in memory prints
// nothing (it holds no feature).
void load_check_layout_of(Tally& t, int account);

// The check-number question: a blank line, then at the left margin "ENTER
// CHECK NUMBER  [" and the next number (the last one + 1) "]". Enter takes
// the next number; a number n continues the sequence from n; 0 records 0
// and leaves the sequence as it was; a negative number is asked again. The
// check number goes to t.checks.check_number and to the transaction's
// number field when there is one; the last number goes back to the
// account's parameter slot (written with CONTROL at the next save, for
// which the changed flag is set when the slot changes). A slot is never
// made 0 or less, which would take the account's checking mark away.
void ask_check_number(Tally& t, int account, Transaction* transaction);

}  // namespace tw
