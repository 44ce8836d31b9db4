#include "tally/months/saving.h"

#include "common/files/account.h"
#include "common/files/file_size_limit.h"
#include "common/files/payee_list.h"
#include "common/files/search_code_list.h"
#include "common/files/standard_transactions.h"
#include "common/files/transaction.h"
#include "tally/months/recovery.h"
#include "tally/screen/closed_banner.h"

namespace tw {

namespace {

// True when the list file may be written; otherwise why not is shown.
bool list_file_writable(Tally& t, bool damaged, const char* name) {
    if (!damaged) return true;
    Console& c = t.console;
    c.begin_line();
    c.tab(c.message_column);
    message_pause_erase(t, "FILE '" + std::string(name) + "' IS DAMAGED - NOT WRITTEN");
    return false;
}

void add_search_code_file(Tally& t, CommitSet& set) {
    if (list_file_writable(t, t.search_codes_damaged, kSearchCodesFile))
        set.add(kSearchCodesFile, search_code_file_bytes(t.search_codes), Where::WriteSearchCodes);
}

// A closed month's files are never written again, but a check printed
// while it is shown moves its account's check numbers on: CONTROL takes
// them, still naming the month it named.
void add_check_numbers(Tally& t, CommitSet& set) {
    const ProgramParameters p = control_as_named(t);
    const auto on_disk = t.machine.files.read(kControlFile);
    const ProgramParameters old = on_disk ? parse_control(*on_disk) : ProgramParameters{};
    for (int n = 1; n <= 15; ++n) {
        if (p.slot(n) != old.slot(n)) {
            set.add(kControlFile, control_bytes(p), Where::WriteControl);
            return;
        }
    }
}

// The standard lists whose payee numbers follow the payees moved by the
// payee editor; a missing list names no payee, and one that cannot be read
// is named and left as it is.
void add_renumbered_standard_lists(Tally& t, CommitSet& set) {
    const Where where = Where::RewriteStandardList;
    for (const StandardList& list : kStandardLists) {
        bool renumbered = false;
        std::string bytes;
        try {
            const auto old =
                read_data_file(t.machine.files, list.file_name, kLargestListFile, where);
            if (!old) continue;
            bytes =
                renumbered_list_bytes(*old, list.file_name, where, [&](int, std::int16_t number) {
                    const std::int16_t now = t.payee_numbering.now(number);
                    renumbered = renumbered || now != number;
                    return now;
                });
        } catch (const ProgramFailure&) {
            Console& c = t.console;
            c.begin_line();
            c.tab(c.message_column);
            message_pause_erase(t, "FILE '" + std::string(list.file_name) +
                                       "' IS DAMAGED - ITS PAYEE NUMBERS NOT CHANGED");
            continue;
        }
        if (renumbered) set.add(list.file_name, std::move(bytes), Where::WriteStandardList);
    }
}

}  // namespace

void add_payee_file(Tally& t, CommitSet& set) {
    if (!list_file_writable(t, t.payees_damaged, kPayeesFile)) return;
    set.add(kPayeesFile, payee_file_bytes(t.payees), Where::WritePayees);
    if (t.payee_numbering.moved()) add_renumbered_standard_lists(t, set);
}

void write_payee_file(Tally& t) {
    CommitSet set(t.machine.files);
    add_payee_file(t, set);
    set.commit();
    t.payee_numbering.written();
}

void write_search_code_file(Tally& t) {
    CommitSet set(t.machine.files);
    add_search_code_file(t, set);
    set.commit();
}

void add_control_file(Tally& t, CommitSet& set) {
    set.add(kControlFile, control_bytes(parameters_to_store(t)), Where::WriteControl);
}

void add_account_file(Tally& t, CommitSet& set) {
    t.console.message_line(kSavingAccountData);
    set.add(t.account_file_name, account_file_bytes(t.accounts), Where::WriteAccounts);
}

void add_transaction_file(Tally& t, CommitSet& set) {
    t.console.message_line(kSavingTransactionData);
    set.add(t.transaction_file_name, transaction_file_bytes(t.transactions),
            Where::WriteTransactions);
}

void add_month_files(Tally& t, CommitSet& set) {
    add_control_file(t, set);
    add_account_file(t, set);
    add_transaction_file(t, set);
}

void write_account_file(Tally& t) {
    CommitSet set(t.machine.files);
    add_account_file(t, set);
    set.commit();
}

void write_transaction_file(Tally& t) {
    CommitSet set(t.machine.files);
    add_transaction_file(t, set);
    set.commit();
}

void write_month_files(Tally& t) {
    // Every file is made before anything is written: a value that cannot
    // go into a file leaves all of them as they were.
    CommitSet set(t.machine.files);
    add_month_files(t, set);
    set.commit();
}

void save_month(Tally& t) {
    CommitSet set(t.machine.files);
    if (t.closed_period_changed) add_transaction_file(t, set);
    if (t.list_changed) add_payee_file(t, set);
    // Search codes wait here only when they were taken back from a
    // recovery file.
    if (t.search_codes_changed) add_search_code_file(t, set);
    if (t.changed && !month_closed(t)) add_month_files(t, set);
    if (t.changed && month_closed(t)) add_check_numbers(t, set);
    // A standard list taken back goes with it, and the recovery file whose
    // work this save writes goes away in the same commit.
    add_restored_work(t, set);
    set.commit();
    if (t.list_changed) t.payee_numbering.written();
    t.list_changed = false;
    t.search_codes_changed = false;
    if (!set.empty()) restored_work_saved(t);
    t.console.new_line();
}

void update_files(Tally& t) {
    save_month(t);
    t.changed = false;
    t.closed_period_changed = false;
}

void save_and_exit(Tally& t) {
    t.console.fkeys.disable(9);
    t.console.fkeys.disable(10);
    save_month(t);
}

}  // namespace tw
