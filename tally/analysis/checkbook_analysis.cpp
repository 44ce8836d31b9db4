/*
 * Runs the checkbook analysis from menu choice to final balance. The choice of a bank statement
 * file goes its own way after the title; the other two offer instructions, ask for a bank account
 * and a month range, and meet in run_analysis. There the opening balance comes from the start
 * month's account file, and each month's transactions are read into the shared tables of Tally
 * before that month is worked through. The console's message column is shared state as well, so
 * the functions here set it before others print by it.
 */
#include "tally/analysis/checkbook_analysis.h"

#include <cstring>
#include <optional>

#include "common/checks/picture_format.h"
#include "common/display/show_help_text.h"
#include "common/files/account.h"
#include "tally/analysis/adjustments.h"
#include "tally/analysis/month_passes.h"
#include "tally/analysis/month_range.h"
#include "tally/analysis/month_scan.h"
#include "tally/analysis/statement_import.h"
#include "tally/analysis/statement_questions.h"
#include "tally/analysis/statement_reconcile.h"
#include "tally/listings/account_search.h"
#include "tally/output/directed_output.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr int kAnalysisMargin = 12;
constexpr int kAccountMargin = 26;

enum class Analysis { Reconcile = 1, Verify = 2, FromStatementFile = 3 };

// The record numbers are used by offer_instructions, which the statement file choice does not
// reach; its 0, 0 therefore stands for no instructions.
struct AnalysisText {
    const char* title;
    int first_record, last_record;  // the instructions in EDATA220
};

AnalysisText text_of(Analysis a) {
    if (a == Analysis::Reconcile) return {"RECONCILE A CHECK STATEMENT", 1, 13};
    if (a == Analysis::FromStatementFile) return {"RECONCILE FROM A BANK STATEMENT FILE", 0, 0};
    return {"VERIFY CHECKBOOK ARITHMETIC", 15, 22};
}

// The choice; nothing for 0 (back to the main menu).
std::optional<Analysis> choose_analysis(Tally& t) {
    Console& c = t.console;
    // Any number other than 0 to 3 draws the menu again.
    for (;;) {
        c.clear();
        c.new_line();
        c.tab(30);
        c.print_line("CHECKBOOK ANALYSIS");
        c.new_line();
        c.tab(20);
        c.print_line(std::string("1 - ") + text_of(Analysis::Reconcile).title);
        c.tab(20);
        c.print_line(std::string("2 - ") + text_of(Analysis::Verify).title);
        c.tab(20);
        c.print(std::string("3 - ") + text_of(Analysis::FromStatementFile).title + "  [QUIT]");
        c.single_key();
        if (c.int_value == 0) return std::nullopt;
        if (c.int_value == 1) return Analysis::Reconcile;
        if (c.int_value == 2) return Analysis::Verify;
        if (c.int_value == 3) return Analysis::FromStatementFile;
    }
}

// The title and the offer of instructions; false when the user chose not
// to go on after reading them.
void show_title(Tally& t, const AnalysisText& text) {
    Console& c = t.console;
    const std::string title = text.title;
    c.new_line();
    // Centres the title on 80 columns: the 27 characters of "RECONCILE A CHECK STATEMENT" start at
    // column 26. The subtraction is unsigned, so a title must not be longer than 80 characters.
    c.tab(static_cast<int>((80 - title.size()) / 2));
    c.print_line(title);
}

bool offer_instructions(Tally& t, const AnalysisText& text) {
    Console& c = t.console;
    const std::string title = text.title;
    show_title(t, text);
    c.new_line();
    c.tab(26);
    c.print("DO YOU WANT INSTRUCTIONS  [N]");
    c.single_key();
    // Anything but Y skips the instructions and goes straight on. The second question comes after
    // reading them, and there anything but N goes on.
    if (c.answer != "Y" && c.answer != "y") return true;
    c.clear();
    show_help_text(c, t.help, text.first_record, text.last_record, HelpPlace::Window,
                   [&t] { offer_save(t); });
    c.locate(21, 20);
    c.print("DO YOU WANT TO " + title + "  [Y]");
    c.single_key();
    return c.answer != "N" && c.answer != "n";
}

// F's account question until a bank account is given.
int ask_bank_account(Tally& t) {
    Console& c = t.console;
    // The wider margin holds while this question is repeated and is put back before the return,
    // because the later messages of the analysis use the column too.
    c.message_column = kAccountMargin;
    for (;;) {
        c.max_length = 2;
        const auto range = ask_account_range(t);
        // Just the first number of the range is used; an empty answer from the question and a
        // number that is no bank account both lead to the message and another round.
        if (range && is_bank_account(range->first)) {
            c.message_column = kAnalysisMargin;
            return range->first;
        }
        c.new_line();
        c.tab(c.message_column);
        c.print("THE ACCOUNT NUMBER MUST BE A BANK ACCOUNT NUMBER  61-75");
        c.wait_key();
        c.new_line();
    }
}

void run_analysis(Tally& t, Analysis analysis, int account, const MonthRange& range,
                  const StatementLimits& statement) {
    Console& c = t.console;
    open_output(t, OutputOptions{.inside_analysis = true});
    MonthYear m = range.start;
    bool cut = false;
    ScanRead accounts = ScanRead::Missing;
    // The account file is tried once the transactions have been read, so a failure of either
    // leaves `accounts` at something other than Read. The output is already open by then, which is
    // why the early return below closes it.
    if (read_scan_transactions(t, m, &cut)) {
        accounts = read_scan_accounts(t, m);
        if (accounts == ScanRead::Missing) missing_file_message(t, scan_file_names(t, m).account);
    }
    if (accounts != ScanRead::Read) {
        close_output(t);
        c.clear();
        return;
    }
    // The opening balance is taken once, from the start month. For later months the loop reads
    // transactions alone and carries this balance on.
    double balance = t.accounts.at(account).opening;
    c.clear();
    c.new_line();
    c.tab(c.message_column);
    c.print_line("THE STARTING BALANCE IS" + FormatPicture("#######,.##", balance));
    // The months the pass went through: a quit or a missing month ends it
    // early, and the finder looks no further than the balance counted.
    MonthRange passed{range.start, range.start};
    for (;;) {
        // Set before the month is worked through, and the next month is read after it. With a
        // range of January to March and no March transactions, `passed` ends at February.
        passed.final = m;
        const bool going_on = analysis == Analysis::Reconcile
                                  ? reconcile_month(t, account, m, cut, balance, statement)
                                  : verify_month(t, account, balance);
        if (!going_on || !month_before(m, range.final)) break;
        m = next_month(m);
        if (!read_scan_transactions(t, m, &cut)) break;
    }
    close_output(t);
    // The output is closed before either ending. With a statement balance the counted balance is
    // compared with it over the months passed; without one it is simply shown.
    if (statement.balance) {
        reconcile_to_statement(
            t, Statement{account, passed, statement.last_day, *statement.balance}, balance);
    } else {
        show_final_balance(t, balance);
    }
}

}  // namespace

void checkbook_analysis(Tally& t) {
    Console& c = t.console;
    c.fkeys.disable(1);
    c.fkeys.disable(2);
    c.message_column = kAnalysisMargin;
    const auto analysis = choose_analysis(t);
    if (!analysis) return;
    if (*analysis == Analysis::FromStatementFile) {
        show_title(t, text_of(*analysis));
        reconcile_from_statement_file(t);
        c.clear();
        return;
    }
    if (!offer_instructions(t, text_of(*analysis))) return;
    c.clear();
    c.new_line();
    const int account = ask_bank_account(t);
    const MonthRange range = ask_month_range(t);
    const StatementLimits statement =
        *analysis == Analysis::Reconcile ? ask_statement(t, range) : StatementLimits{};
    // The transaction and account tables hold other months from here on.
    t.files_loaded = false;
    // The month in memory is marked as not loaded before this call, since run_analysis may return
    // early when the tables have already been overwritten.
    run_analysis(t, *analysis, account, range, statement);
    c.clear();
}

}  // namespace tw
