#include "init/creation_sequence.h"

#include <cmath>
#include <functional>
#include <string>

#include "common/files/commit_set.h"
#include "common/files/item_stream.h"
#include "common/files/month_files.h"
#include "common/files/number_text.h"
#include "common/files/payee_list.h"
#include "common/files/search_code_list.h"
#include "common/files/standard_transactions.h"
#include "init/path_entry.h"

namespace tw {

namespace {

// "FILE <name> ALREADY EXISTS." and the question; true for "Y".
bool delete_existing(Initializer& in, const std::string& name) {
    // Only asks; the old file is replaced by the caller's later write. Any reply but "Y" keeps it,
    // and a "Q" stays in the console's answer, where the main loop finds it and stops.
    Console& c = in.console;
    c.new_line();
    c.tab(10);
    c.print("FILE " + name + " ALREADY EXISTS.");
    c.tab(41);
    c.print("DO YOU WANT IT DELETED  [N]");
    c.single_key();
    return replied_yes(c);
}

// The reply ends the whole sequence and the program: nothing was written.
[[noreturn]] void end_at_once(Initializer& in) {
    in.console.show();
    throw ProgramEnd{0};
}

// The last two digits with a leading zero: 1986 gives "86" and 2005 gives "05". Adding 100 before
// the second remainder keeps a negative number in range, so -1 gives "99".
std::string two_digits(int n) {
    n = ((n % 100) + 100) % 100;
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

bool has_digit(const std::string& s) {
    return s.find_first_of("0123456789") != std::string::npos;
}

int ask_start_month(Initializer& in) {
    Console& c = in.console;
    for (;;) {
        c.new_line();
        c.tab(26);
        c.print("ENTER THE START MONTH NUMBER  [" + std::to_string(in.current_month) + "]");
        c.max_length = 2;
        c.integer_input();
        // An empty reply is handled before int_value is looked at, so the current month is taken
        // without a range check. "13" asks again.
        if (c.answer.empty()) return in.current_month;
        if (replied_quit(c)) end_at_once(in);
        if (c.int_value >= 1 && c.int_value <= 12) return c.int_value;
    }
}

int ask_start_year(Initializer& in, int default_year) {
    Console& c = in.console;
    for (;;) {
        c.new_line();
        c.tab(26);
        c.print("ENTER THE START YEAR  [" + two_digits(default_year) + "]");
        c.max_length = 4;
        c.integer_input();
        if (c.answer.empty()) return default_year;
        if (replied_quit(c)) end_at_once(in);
        // A reply without any digit is no year: asked again.
        if (!has_digit(c.answer)) continue;
        int year = c.int_value;
        // Years below 100 are taken as 19xx: "86" becomes 1986 and "5" becomes 1905, while 2005
        // must be typed in full.
        if (year < 100) year += 1900;
        return year;
    }
}

void create_control(Initializer& in) {
    Console& c = in.console;
    ProgramParameters& p = in.params;
    if (in.file_exists && !delete_existing(in, kControlFile)) return;
    for (const char* line :
         {"     THE CONTROL FILE CONTAINS THE NAMES OF THE CURRENT",
          "ACCOUNT AND TRANSACTION FILES, THE SCREEN COLOR CODES AND",
          "THE LAST CHECK NUMBER FOR EACH CHECKING ACCOUNT, AND", "OTHER PROGRAM PARAMETERS."}) {
        c.new_line();
        c.tab(10);
        c.print_line(line);
    }
    p.slot(28) = 320;
    p.slot(29) = 300;
    p.slot(30) = 300;

    const int month = ask_start_month(in);
    const int default_year = month > in.current_month ? in.current_year - 1 : in.current_year;
    const int year = ask_start_year(in, default_year);
    p.account_file = bare_account_file_name(month, year);
    p.transaction_file = bare_transaction_file_name(month, year);

    c.new_line();
    for (;;) {
        const PathEntry entry = path_entry(in, 10);
        if (entry.result != PathEntry::Result::Erroneous) break;
        blank_run(c.screen, entry.prompt_row - 1, 10, 300);
        c.screen.blank(23, 40, 30);
        c.locate(entry.prompt_row, 2);
    }

    c.clear();
    c.locate(5, 20);
    c.print("CREATING THE CONTROL FILE ");
    c.tab(51);
    c.print_line("'CONTROL'");
    c.show();
    p.slot(18) = static_cast<std::int16_t>(in.card_answer);
    p.slot(20) = 8192;
    p.slot(22) = 124;
    p.slot(24) = 1;
    write_control(in);
    // A press of F5 held back while CONTROL was written is answered now.
    c.answer_live_keys();
}

void path_error(Initializer& in) {
    Console& c = in.console;
    c.new_line();
    c.tab(10);
    c.print_line("PATH ERROR .  .  .  " + in.params.data_directory);
    c.beep();
    c.tab(10);
    c.print_line("CHANGE PATH IN PROGRAM PARAMETERS");
    c.tab(10);
    c.print_line("ACCOUNT AND TRANSACTION FILES NOT CREATED");
}

void create_month_pair(Initializer& in) {
    Console& c = in.console;
    FileSystem& fs = in.machine.files;
    // The screen shows what was done so far, and the live keys (F1, F2,
    // F5) are answered while the pause lasts.
    pause_seconds(in.machine.clock, 3, [&c] { c.answer_live_keys(); });
    const std::string account = in.account_file_name();
    const std::string transactions = in.transaction_file_name();
    if (!fs.directory_exists(in.params.data_directory)) {
        path_error(in);
        return;
    }
    if (fs.exists(account)) {
        if (!delete_existing(in, account)) return;
    } else if (fs.exists(transactions) && !delete_existing(in, transactions)) {
        // A transaction file left without its account file still holds the
        // month's entries: it is replaced only when the user says so.
        return;
    }

    // The pair is one commit: never an account file without its
    // transaction file.
    F5HeldBack held(c);
    CommitSet pair(fs);
    c.new_line();
    c.tab(20);
    c.print("CREATING THE ACCOUNT FILE ");
    c.tab(51);
    c.print_line("'" + account + "'");
    c.answer_live_keys();
    pair.add(account, account_file_bytes(new_account_table()), Where::WriteAccounts);
    c.new_line();
    c.tab(20);
    c.print("CREATING THE TRANSACTION FILE");
    c.tab(51);
    c.print_line("'" + transactions + "'");
    c.answer_live_keys();
    pair.add(transactions, empty_list_bytes(), Where::WriteTransactions);
    try {
        pair.commit();
    } catch (const ProgramFailure&) {
        // The directory cannot take the files (no permission, full disk).
        path_error(in);
    }
    held.release();
    // A press of F5 held back while the pair was written is answered now.
    c.answer_live_keys();
}

void create_list(Initializer& in, const std::string& name, Where where) {
    Console& c = in.console;
    FileSystem& fs = in.machine.files;
    if (fs.exists(name) && !delete_existing(in, name)) return;
    c.new_line();
    c.tab(20);
    c.print("CREATING THE FILE   ");
    c.tab(51);
    c.print_line("'" + name + "'");
    fs.write(name, empty_list_bytes(), where);
    c.answer_live_keys();
}

}  // namespace

// Names twelve accounts by number; the others keep what AccountTable gives them. The totals are
// recomputed last, from the finished table.
AccountTable new_account_table() {
    AccountTable table;
    static constexpr struct {
        int account;
        const char* name;
    } kNames[] = {
        {1, "CASH"},      {2, "MEDICAL"},    {3, "CAR"},         {4, "SAVINGS"},
        {5, "INSURANCE"}, {6, "HOUSE"},      {7, "CREDIT CARD"}, {8, " "},
        {9, " "},         {10, "UTILITIES"}, {61, "CHECKING"},   {62, "SAVING ACT"},
    };
    for (const auto& n : kNames) table.at(n.account).name = n.name;
    table.closed = false;
    table.recompute_totals();
    return table;
}

std::string empty_list_bytes() {
    ItemWriter out;
    out.number(0).end_line();
    return out.take();
}

void pause_seconds(Clock& clock, int seconds, const std::function<void()>& between) {
    constexpr long kDay = 86400;
    const long start = static_cast<long>(std::floor(clock.seconds_since_midnight()));
    for (;;) {
        const long now = static_cast<long>(std::floor(clock.seconds_since_midnight()));
        // Past midnight the seconds start again from 0; a clock set back
        // ends the pause too.
        const long elapsed = ((now - start) % kDay + kDay) % kDay;
        if (elapsed >= seconds) return;
        if (between) between();
        clock.idle();
    }
}

void creation_sequence(Initializer& in) {
    Console& c = in.console;
    c.clear();
    c.locate(1, 25);
    c.print_line("CREATE SYSTEM FILES   (Q=QUIT)");
    // The reply typed last counts: a file that asked nothing leaves it.
    c.answer.clear();
    // Steps 3 to 7 use this table at index file - 3, so its length and the loop's upper limit must
    // change together.
    const struct {
        const char* name;
        Where where;
    } kLists[] = {
        {kPayeesFile, Where::WritePayees},
        {kStandardLists[0].file_name, Where::WriteStandardList},
        {kStandardLists[1].file_name, Where::WriteStandardList},
        {kStandardLists[2].file_name, Where::WriteStandardList},
        {kSearchCodesFile, Where::WriteSearchCodes},
    };
    bool stopped = false;
    for (int file = 1; file <= 7 && !stopped; ++file) {
        if (file == 1)
            create_control(in);
        else if (file == 2)
            create_month_pair(in);
        else
            create_list(in, kLists[file - 3].name, kLists[file - 3].where);
        stopped = replied_quit(c);
    }
    c.new_line();
    c.tab(45);
    c.print("PRESS ANY KEY TO CONTINUE");
    c.wait_key_with_function_keys();
}

}  // namespace tw
