#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "common/console/console.h"
#include "common/console/printer_wait_notice.h"
#include "common/dates/date_prompt.h"
#include "common/display/help_text.h"
#include "common/files/account.h"
#include "common/files/payee_list.h"
#include "common/files/payee_numbering.h"
#include "common/files/program_parameters.h"
#include "common/files/search_code_list.h"
#include "common/files/transaction.h"
#include "common/platform/machine.h"
#include "common/platform/watched_file_system.h"
#include "tally/checks/check_state.h"
#include "tally/command_screen/command_table.h"
#include "tally/entry/entry_state.h"
#include "tally/listings/listings_state.h"
#include "tally/output/output_state.h"
#include "tally/screen/help_window_state.h"
#include "tally/screen/list_window_state.h"

namespace tw {

// Everything TALLY keeps for its whole run. Routines take it by reference.
struct Tally {
    explicit Tally(Machine& machine);

    // Every file goes through the watch: a file changed by another
    // program since it was read here is not written over unnoticed.
    WatchedFileSystem watched_files;
    Machine machine;
    Console console;
    // Row 25 tells what a slow printer command keeps the program waiting for.
    PrinterWaitNotice printer_wait{console, machine.printer};
    ProgramParameters params;
    HelpTexts help;

    // --- start-up values ---
    std::string version_text = kTallyVersion;
    std::string version_and_date = std::string(kTallyVersion) + "   9/16/88";
    std::string adapter = "COLOR";
    // On a screen without colours (NO_COLOR) the month is worked in 7 on 0;
    // the colours CONTROL holds stay in it until F6 chooses others.
    std::optional<std::pair<int, int>> colours_in_control;
    char delimiter = '|';
    // Full names of the month's files (data directory + bare name).
    std::string account_file_name;
    std::string transaction_file_name;
    int loaded_month = 1;
    int loaded_year = 1977;
    int today = 0;  // day number of the system date
    // The default date of new transactions; today at start-up.
    int working_date = 0;
    // The date prompt and the year it carries from one date to the next.
    DatePrompt dates;
    int command_row = 12;

    // --- tables (sized at start-up from the limits in CONTROL) ---
    AccountTable accounts;
    TransactionTable transactions{320};
    PayeeList payees{300};
    SearchCodeList search_codes{300};
    bool list_changed = false;  // payee list changed since written
    // The payees' numbers against those the standard lists on disk use,
    // while the payee editor's deletes and sorts are not yet written.
    PayeeNumbering payee_numbering;
    bool search_codes_changed = false;  // search-code list changed since written
    // The recovery file whose work was taken back; removed by the next
    // save, in the same commit.
    std::string recovery_to_forget;
    // A standard-transaction list taken back from a recovery file: its
    // file and bytes, written by the next save of the month.
    std::string restored_list_name;
    std::string restored_list_bytes;
    // A pass outside the accounting screen whose changes to a month are
    // not written yet (the reconcile's cleared flags) sets this while they
    // wait: it gives the month and its transaction file's bytes as they
    // would be written, so that a hang-up keeps them aside.
    struct UnwrittenMonth {
        int month = 0;
        int year = 0;
        std::string transaction_file;
        std::string bytes;
    };
    std::function<UnwrittenMonth()> unwritten_pass;
    // A list file that could not be read at start-up: the run goes on with
    // an empty list, and the file is never written over while it runs.
    bool payees_damaged = false;
    bool search_codes_damaged = false;

    // --- flags ---
    int selection = 0;  // the main-menu selection running; 0 at the menu
    bool files_loaded = false;
    bool accounts_read = false;
    bool changed = false;
    bool closed_period_changed = false;
    bool missing_file = false;
    // The transaction file read last could not be read as it stands.
    bool transactions_damaged = false;
    bool skip_pause = false;
    bool status_line = true;
    char output_direction = ' ';  // ' ' screen, 'P' printer, 'F' ACTLIST, 'S' 123.PRN
    OutputState output;           // the destination of the listing running

    // --- accounting screen ---
    CommandTable commands;  // the routine of each letter (the accounting commands)
    HelpWindow help_window;
    int command_index = 0;    // 1-26: the command running, or the last one run
    int lines_used = 0;       // how far the last command's output went (2 at the prompt)
    int listed_count = 0;     // transactions shown by the last listing
    double listed_total = 0;  // and the sum of their amounts
    ListingsState listings;   // what the listing commands keep (J's default account)

    // --- transaction entry (I, B) and the list windows it shows ---
    EntryState entry;
    ListWindows list_windows;

    // --- check printing (the check step, P) ---
    CheckState checks;

    // The screen attribute of the user's colours.
    std::uint8_t screen_attribute() const {
        return make_attribute(params.foreground, params.background);
    }
};

// Runs TALLY from start-up to its end; returns the exit status.
int run_tally(Machine& machine);
// The same on a state made by the caller (tests replace commands in it).
// Every failure that the operations do not handle themselves ends here:
// its message, then the fatal path with the save offer; a save that fails
// again shows its failure and offers the save once more.
int run_tally(Tally& t);

// The fatal path's offer to save the accounting data: while the accounting
// selection runs with unsaved changes, "DO YOU WANT TO SAVE YOUR
// ACCOUNTING DATA?  [Y]" until Enter, "Y" or "N"; "Y" saves as Q does.
void offer_save(Tally& t);

// The parameters in memory as CONTROL stores them (the colours it holds
// while the screen shows none).
ProgramParameters parameters_to_store(const Tally& t);

// The same with the month names CONTROL holds on disk.
ProgramParameters control_as_named(Tally& t);

// Writes CONTROL from memory, still naming the month it named.
void write_control(Tally& t);

// "PRESS ANY KEY TO CONTINUE" at row 25, column 40; skipped once when the
// skip-pause flag is set.
void pause(Tally& t);

// A one-line message at the cursor, the pause, then the message blanked
// and the cursor back where the message began.
void message_pause_erase(Tally& t, const std::string& message);

// "FILE '<name>' IS MISSING" with the pause and erase.
void missing_file_message(Tally& t, const std::string& name);

// A list or month file that cannot be read as it stands: the failure's
// explanation (file, line, item within the line, what is wrong) at the
// cursor, wrapped onto further rows when it is longer than the row, the
// pause, then the rows blanked and the cursor back where the message began.
// The caller then ends its operation as for a missing file.
void damaged_file_message(Tally& t, const ProgramFailure& failure);

// The warning for a file with more records than its table holds (the
// caller has read as many as the table holds), with its pause.
void over_limit_warning(Tally& t, const char* word, int capacity);

// The end of that warning and of the full-table message: how to allow more
// records, then "PRESS ANY KEY TO CONTINUE " and one key.
void increase_limit_pause(Tally& t);

}  // namespace tw
