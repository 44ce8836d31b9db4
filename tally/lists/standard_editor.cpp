#include "tally/lists/standard_editor.h"

#include "common/display/show_help_text.h"
#include "common/errors/save_retry.h"
#include "common/files/file_size_limit.h"
#include "common/files/over_limit.h"
#include "common/files/standard_transactions.h"
#include "common/files/transaction.h"
#include "tally/command_screen/accounting_screen.h"
#include "tally/command_screen/help_lists.h"
#include "tally/entry/transaction_delete.h"
#include "tally/entry/transaction_edit.h"
#include "tally/entry/transaction_entry.h"
#include "tally/listings/listing_commands.h"
#include "tally/months/month_loader.h"
#include "tally/months/saving.h"
#include "tally/screen/help_window.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr const char* kTitle = "EDIT STANDARD TRANSACTIONS";

// The explanation shown before a list is edited: records 24 to 28 of
// EDATA220.
constexpr int kExplanationFirst = 24, kExplanationLast = 28;

// What the editor puts aside of the month when it starts, and puts back
// when the user leaves at the list selection. The transaction table itself
// is not touched before a list is chosen.
struct SavedMonth {
    std::string transaction_file_name;
    bool changed = false;
};

// The list chosen at "ENTER SELECTION  [QUIT]"; nullptr when the user quit.
const StandardList* choose_list(Tally& t) {
    Console& c = t.console;
    for (;;) {
        c.clear();
        c.locate(4, 27);
        c.print_line(kTitle);
        c.new_line();
        c.tab(12);
        c.print_line("1 - CHECKS,    2 - BUDGET,    3 - OTHER TRANSACTIONS");
        c.new_line();
        c.tab(27);
        c.print("ENTER SELECTION  [QUIT]");
        c.single_key();
        c.locate(12, 10);
        if (c.int_value == 0) return nullptr;
        if (const StandardList* list = standard_list(c.int_value)) return list;
    }
}

// The month in memory is about to make room for the list: its account
// names stay for the commands, its transactions are read again the next
// time the accounting screen is entered, and a closed month does not stop
// the changes to the list.
void make_room_for_list(Tally& t) {
    if (!t.accounts_read) read_accounts_only(t);
    t.files_loaded = false;
    t.accounts.closed = false;
}

// Reads the chosen list before anything of the month is put aside: false
// when it is damaged (reported; the editor ends as at the list selection).
// `list` stays empty when the file is missing.
bool read_list(Tally& t, const std::string& name, std::optional<Loaded<TransactionTable>>& list) {
    try {
        const auto bytes =
            read_data_file(t.machine.files, name, kLargestListFile, Where::ReadStandardList);
        if (bytes) list = read_standard_list(*bytes, name, t.transactions.capacity());
    } catch (const ProgramFailure& damaged) {
        if (damaged.where() != Where::ReadStandardList) throw;
        damaged_file_message(t, damaged);
        return false;
    }
    return true;
}

// Puts the list read into the transaction table; a missing list is created
// holding the count 0 and edited as an empty list.
void load_list(Tally& t, const std::string& name, std::optional<Loaded<TransactionTable>> list) {
    Console& c = t.console;
    t.transaction_file_name = name;
    t.changed = false;
    t.closed_period_changed = false;
    if (!list) {
        c.print_line("FILE '" + name + "' IS MISSING" + " - CREATING ONE");
        t.machine.files.write(name, new_standard_list_bytes(), Where::WriteStandardList);
        t.transactions.clear();
        return;
    }
    t.transactions = std::move(list->table);
    if (list->cut) over_limit_warning(t, kTransactionWord, t.transactions.capacity());
}

// Q and X: the list written back when it changed, and PAYEES with it when
// a payee was added while it was edited, in one commit: the list's payee
// numbers point into PAYEES, so a payee that a list entry names must not be
// left unwritten when TALLY ends at the main menu.
// When they cannot be written, the edits stay in memory while the user
// frees the disk and saves again, or gives them up: the list file then stays
// as it was, and payees added meanwhile wait for the next save of the
// accounting data.
void save_list(Tally& t) {
    t.console.fkeys.disable(9);
    t.console.fkeys.disable(10);
    auto save = [&t] {
        CommitSet set(t.machine.files);
        if (t.list_changed) add_payee_file(t, set);
        if (t.changed) {
            t.console.message_line(kSavingTransactionData);
            set.add(t.transaction_file_name, standard_list_bytes(t.transactions),
                    Where::WriteStandardList);
        }
        set.commit();
        if (t.list_changed) t.payee_numbering.written();
        t.list_changed = false;
    };
    // The reports stay above the command rows.
    auto clear_area = [&t] {
        t.console.service.clear_window(0, 1, 1, t.command_row - 3);
        t.console.locate(1, 1);
    };
    save_with_retry(t.console, "DO YOU WANT TO SAVE YOUR STANDARD TRANSACTION DATA?  [Y]", save,
                    clear_area);
    t.changed = false;
}

void standard_editor_help(Tally& t) {
    show_help_list(t, HelpScreen::StandardEditor, standard_editor_help_entries());
}

// The editing screen: the frame with this screen's help window, then the
// command loop until Q or X.
void editing_screen(Tally& t) {
    Console& c = t.console;
    // The help window belongs to this screen only while it runs; the
    // accounting screen's help switch is its own.
    struct LeaveScreen {
        Tally& t;
        bool hidden;
        ~LeaveScreen() {
            t.help_window.shown = false;
            t.help_window.hidden = hidden;
            t.console.fkeys.disable(9);
            t.console.fkeys.disable(10);
        }
    } leave{t, t.help_window.hidden};
    t.help_window.hidden = false;

    c.clear();
    reset_help_window(t.help_window, build_help_lines(standard_editor_help_entries()));
    draw_frame(t);
    run_command_loop(t, standard_editor_commands(), refused_in_standard_editor);
}

}  // namespace

const std::vector<std::string>& standard_editor_help_entries() {
    static const std::vector<std::string> entries = {
        std::string(27, ' ') + "EDIT STANDARD",
        " ",
        "D   DELETE A TRANSACTION",
        "E   EDIT A TRANSACTION",
        "F * FIND ALL TRANSACTIONS FOR AN ACT",
        "G * GET ALL TRANSACTIONS FOR AN AMOUNT",
        "H * HELP - THIS DISPLAY",
        "I   INSERT TRANSACTIONS",
        "L   LAST TRANSACTION NUMBER",
        " TRANSACTIONS",
        " ",
        "Q X SAVE DATA AND EXIT",
        "R * RETRIEVE TRANSACTIONS FOR A CODE",
        "S * SEARCH COMMENTS",
        "T * DISPLAY TRANSACTIONS",
        "W   REWRITE SCREEN",
        "Y * SKIP LINE OR PAGE",
        "  *     DIRECTED OUTPUT",
    };
    return entries;
}

CommandTable standard_editor_commands() {
    CommandTable table;
    auto slot = [&table](char capital) -> CommandRoutine& {
        return table[static_cast<std::size_t>(command_letter(capital) - 1)];
    };
    slot('D') = [](Tally& t) { delete_transaction(t, EntryPlace::StandardEditor); };
    slot('E') = [](Tally& t) { edit_transaction(t, EntryPlace::StandardEditor); };
    slot('F') = find_account_transactions;
    slot('G') = get_amount_transactions;
    slot('H') = standard_editor_help;
    slot('I') = [](Tally& t) { insert_transactions(t, EntryPlace::StandardEditor); };
    slot('L') = show_transaction_count;
    slot('Q') = save_list;
    slot('R') = retrieve_code_transactions;
    slot('S') = search_comments;
    slot('T') = display_transactions;
    slot('W') = nullptr;  // REWRITE SCREEN: its class redraws rows 10 to 25
    slot('X') = save_list;
    slot('Y') = skip_line_or_page;
    return table;
}

bool refused_in_standard_editor(int command_index) {
    switch (command_index) {
        case command_letter('D'):
        case command_letter('E'):
        case command_letter('F'):
        case command_letter('G'):
        case command_letter('H'):
        case command_letter('I'):
        case command_letter('L'):
        case command_letter('Q'):
        case command_letter('R'):
        case command_letter('S'):
        case command_letter('T'):
        case command_letter('W'):
        case command_letter('X'):
        case command_letter('Y'):
            return false;
        default:
            return true;
    }
}

void standard_transaction_editor(Tally& t) {
    Console& c = t.console;
    const SavedMonth saved{t.transaction_file_name, t.changed};
    c.fkeys.enable_range(1, 2);
    const StandardList* list = choose_list(t);
    std::optional<Loaded<TransactionTable>> read;
    if (list == nullptr || !read_list(t, list->file_name, read)) {
        t.transaction_file_name = saved.transaction_file_name;
        t.changed = saved.changed;
        return;
    }
    make_room_for_list(t);
    load_list(t, list->file_name, std::move(read));
    show_help_text(c, t.help, kExplanationFirst, kExplanationLast, HelpPlace::Window,
                   [&t] { offer_save(t); });
    pause(t);
    editing_screen(t);
}

}  // namespace tw
