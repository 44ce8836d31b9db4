#include "tally/entry/standard_entry.h"

#include <map>

#include "common/files/bounded_table.h"
#include "common/files/commit_set.h"
#include "common/files/file_size_limit.h"
#include "common/files/number_text.h"
#include "common/files/standard_transactions.h"
#include "tally/entry/transaction_entry.h"
#include "tally/months/saving.h"
#include "tally/screen/closed_banner.h"
#include "tally/tally.h"

namespace tw {

namespace {

// The list chosen at "ENTER SELECTION  [QUIT]"; nullptr when the user quit.
const StandardList* choose_list(Tally& t) {
    Console& c = t.console;
    for (;;) {
        c.new_line();
        c.tab(c.message_column);
        c.print_line("1 - CHECKS,    2 - BUDGET,    3 - OTHER TRANSACTIONS");
        c.new_line();
        c.tab(27);
        c.print("ENTER SELECTION  [QUIT]");
        c.single_key();
        if (c.int_value == 0) return nullptr;
        if (const StandardList* list = standard_list(c.int_value)) return list;
        c.clear();
    }
}

// Offers every entry of the list for entry into the month; returns the
// entries handled.
std::vector<HandledEntry> offer_entries(Tally& t, const TransactionTable& list) {
    Console& c = t.console;
    EntryState& e = t.entry;
    std::vector<HandledEntry> handled;
    for (int k = 1; k <= list.count(); ++k) {
        if (t.transactions.full()) {
            c.clear();
            maximum_transactions_message(t);
            break;
        }
        // This empties the slot and its flags, so it has to run before the list entry is copied
        // in.
        begin_new_transaction(t);
        e.slot = list.at(k);
        e.slot.cleared = ' ';
        e.slot.date = static_cast<std::int16_t>(t.working_date);
        // A standard entry's number is a payee number.
        e.payee_read = e.payee_used = e.slot.number;
        // The payee number must not stay in the slot, since in the month this field holds a check
        // number.
        e.slot.number = 0;
        e.force_payee_question = false;

        c.clear();
        c.locate(3, c.message_column);
        c.print("ENTERING TRANSACTION #" + number_item(t.transactions.count() + 1));
        store_and_confirm(t);
        // Recorded whatever the answer was, refused and quit entries included, so that element k -
        // 1 of the result stays list entry k.
        handled.push_back({e.payee_read, e.payee_used});
        if (e.quit_automatic) {
            e.quit_automatic = false;
            break;
        }
        if (k < list.count()) c.service.clear_window(0, 8, 1, 25);
    }
    return handled;
}

}  // namespace

bool payees_changed(const std::vector<HandledEntry>& handled) {
    for (const HandledEntry& h : handled) {
        if (h.payee_used != h.payee_read) return true;
    }
    return false;
}

void rewrite_standard_list(Tally& t, const std::string& list_name,
                           const std::vector<HandledEntry>& handled) {
    Console& c = t.console;
    c.begin_line();
    c.new_line();
    c.tab(c.message_column);
    c.print_line(kUpdatingFile + list_name);
    c.show();
    std::map<int, std::int16_t> numbers;
    for (std::size_t k = 0; k < handled.size(); ++k) {
        numbers[static_cast<int>(k) + 1] = handled[k].payee_used;
    }
    if (!t.list_changed || t.payees_damaged) {
        rewrite_numbers_in_place(t.machine.files, list_name, numbers);
        return;
    }
    // A payee added here is not in PAYEES yet: the list names it by its
    // number, so both reach the disk together or neither does.
    const Where where = Where::RewriteStandardList;
    const auto old = read_data_file(t.machine.files, list_name, kLargestListFile, where);
    if (!old) throw ProgramFailure(FailureKind::FileNotFound, where, list_name + " is missing");
    CommitSet set(t.machine.files);
    add_payee_file(t, set);
    set.add(list_name, renumbered_list_bytes(*old, list_name, where, numbers),
            Where::WriteStandardList);
    set.commit();
    t.payee_numbering.written();
    t.list_changed = false;
}

void enter_standard_transactions(Tally& t) {
    Console& c = t.console;
    c.clear();
    if (month_closed(t)) {
        closed_period_banner(t);
        return;
    }
    const StandardList* chosen = choose_list(t);
    if (chosen == nullptr) return;
    const std::string name = chosen->file_name;
    const auto bytes = 
        read_data_file(t.machine.files, name, kLargestListFile, Where::ReadStandardList);
    if (!bytes) {
        missing_file_message(t, name);
        return;
    }
    // Every entry is offered however long the list is: the month's own
    // limit stops the entry when the table is full.
    Loaded<TransactionTable> loaded{TransactionTable(0)};
    try {
        loaded = read_standard_list(*bytes, name, kMaxTableCapacity);
    } catch (const ProgramFailure& damaged) {
        // As for a missing list: nothing is entered and nothing rewritten.
        damaged_file_message(t, damaged);
        return;
    }

    EntryState& e = t.entry;
    // Ends automatic mode on every way out, an exception included; otherwise the next typed
    // transaction would still offer A and Q.
    struct AutomaticScope {
        EntryState& e;
        ~AutomaticScope() {
            e.automatic = false;
            e.quit_automatic = false;
        }
    } scope{e};
    e.automatic = true;
    e.quit_automatic = false;

    const std::vector<HandledEntry> handled = offer_entries(t, loaded.table);
    if (payees_changed(handled)) rewrite_standard_list(t, name, handled);
}

}  // namespace tw
