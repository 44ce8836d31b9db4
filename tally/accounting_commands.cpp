#include "tally/accounting_commands.h"

#include "tally/accounts/account_commands.h"
#include "tally/accounts/account_listing.h"
#include "tally/accounts/account_pages.h"
#include "tally/accounts/status_data.h"
#include "tally/checks/print_command.h"
#include "tally/command_screen/accounting_screen.h"
#include "tally/command_screen/help_lists.h"
#include "tally/entry/standard_entry.h"
#include "tally/entry/transaction_delete.h"
#include "tally/entry/transaction_edit.h"
#include "tally/entry/transaction_entry.h"
#include "tally/listings/listing_commands.h"
#include "tally/months/exit_modes.h"
#include "tally/months/month_close.h"
#include "tally/months/saving.h"
#include "tally/output/directed_output.h"
#include "tally/screen/calendar.h"
#include "tally/screen/function_key_list.h"
#include "tally/screen/handler_keys.h"
#include "tally/screen/help_window.h"
#include "tally/screen/list_windows.h"
#include "tally/screen/status_line.h"
#include "tally/tally.h"

namespace tw {

CommandTable accounting_commands() {
    CommandTable table;
    auto slot = [&table](char capital) -> CommandRoutine& {
        return table[static_cast<std::size_t>(command_letter(capital) - 1)];
    };
    // One line per command. nullptr: not built yet, tidied by its class.
    slot('A') = display_accounts;                         // DISPLAY ACCOUNTS (account commands)
    slot('B') = enter_standard_transactions;              // BUDGET (transaction entry)
    slot('C') = change_date;                              // CHANGE DATE (account commands)
    slot('D') = [](Tally& t) { delete_transaction(t); };  // DELETE A TRANSACTION
    slot('E') = [](Tally& t) { edit_transaction(t); };    // EDIT A TRANSACTION
    slot('F') = find_account_transactions;  // FIND ALL TRANSACTIONS FOR AN ACT (displays)
    slot('G') = get_amount_transactions;    // GET ALL TRANSACTIONS FOR AN AMOUNT (displays)
    slot('H') = accounting_help_list;       // HELP, THIS INFORMATION (help lists)
    slot('I') = [](Tally& t) { insert_transactions(t); };  // INSERT TRANSACTIONS
    slot('J') = search_by_check_number;                    // SEARCH BY CHECK NUMBER (displays)
    slot('K') = invalid_key;
    slot('L') = show_transaction_count;      // LAST TRANSACTION NUMBER (displays)
    slot('M') = close_month;                 // MOVE & SAVE DATA FOR A NEW PERIOD (month close)
    slot('N') = name_account;                // NAME AN ACCOUNT (account commands)
    slot('O') = multiple_condition_query;    // MULTIPLE CONDITION QUERY
    slot('P') = print_check_command;         // PRINT A CHECK (check printing)
    slot('Q') = save_and_exit;               // QUIT, SAVE DATA AND EXIT; the loop then returns
    slot('R') = retrieve_code_transactions;  // RETRIEVE TRANSACTIONS FOR A CODE (displays)
    slot('S') = search_comments;             // SEARCH COMMENTS
    slot('T') = display_transactions;        // DISPLAY TRANSACTIONS (displays)
    slot('U') = update_files;                // UPDATE FILES (SAVE DATA) (saving)
    slot('V') = verify_totals;               // VERIFY TOTALS (account commands)
    slot('W') = nullptr;                     // REWRITE SCREEN: its class redraws rows 10 to 25
    slot('X') = save_and_exit;               // SAVE DATA AND EXIT, the same as Q
    slot('Y') = skip_line_or_page;           // SKIP LINE OR PAGE (displays)
    slot('Z') = display_status_data;         // DISPLAY STATUS DATA (account commands)
    return table;
}

void bind_function_keys(Tally& t) {
    FunctionKeys& keys = t.console.fkeys;
    keys.bind(1, [&t] { show_account_page(t, kFirstAccountPage); });
    keys.bind(2, [&t] { show_account_page(t, kSecondAccountPage); });
    keys.bind(3, [&t] { show_calendar(t); });
    keys.bind(4, [&t] { show_function_key_list(t); });
    keys.bind(5, [&t] { exit_modes(t); });
    keys.bind(7, [&t] { rotate_output_direction(t); });
    keys.bind(8, [&t] { toggle_status_line(t); });
    t.console.after_handler = [&t] { enable_keys_after_function_key(t); };
}

void enable_keys_after_function_key(Tally& t) {
    enable_keys_after_handler(t);
    // An open list window takes F9 and F10 in place of F7 and F8.
    list_window_keys_after_handler(t);
    if (help_window_current(t)) enable_help_scrolling(t);
}

}  // namespace tw
