#include "tally/analysis/month_passes.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "common/checks/picture_format.h"
#include "common/errors/save_retry.h"
#include "common/files/account.h"
#include "common/files/number_text.h"
#include "tally/analysis/month_scan.h"
#include "tally/listings/list_transaction.h"
#include "tally/listings/transaction_line.h"
#include "tally/output/directed_output.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr char kDoubleRule = '\xCD';
constexpr const char* kTotalPicture = "$$#########,.##";
constexpr int kRuleColumn = 11;
constexpr int kClearedQuestionColumn = 37;
constexpr int kContinueColumn = 47;
// "DIFFERENCE" ends where "TOTAL" ends, the amounts one under the other.
constexpr int kDifferenceColumn = 13;
// The prompt's 13 characters fill columns 47 to 59 and "? " takes 60 and 61, so the answer stands
// at 62.
constexpr int kContinueAnswerColumn = 62;

enum class Answer { Yes, No, Quit };

// A one-key answer that stays on its line, so that the "Y" Enter stands for
// can be written there before the line is ended.
void answer_on_the_line(Console& c) {
    // The previous mode is restored right after the key, so the caller must end the line itself.
    const int mode = c.no_newline_mode;
    c.no_newline_mode = 99;
    c.single_key();
    c.no_newline_mode = mode;
}

// The transaction and the running balance: the transaction line on the
// screen (and on the printer or in ACTLIST when they are the destination),
// then the double rule, "TOTAL" and the balance.
void show_transaction(Tally& t, int position, double balance) {
    Console& c = t.console;
    c.new_line();
    c.print_line(transaction_line(position, t.transactions.at(position)));
    if (output_destination(t) != OutputDestination::Screen) list_transaction(t, position);
    c.tab(kRuleColumn);
    c.print(std::string(7, kDoubleRule) + "TOTAL" + FormatPicture(kTotalPicture, balance));
}

// The question; with a statement balance the difference still open stands
// on the line under it, its amount under the running balance.
Answer ask_cleared(Tally& t, int side, std::optional<double> difference) {
    Console& c = t.console;
    c.tab(kClearedQuestionColumn);
    c.print(std::string("HAS THIS ") + (side == 1 ? "CHECK" : "DEPOSIT") +
            " CLEARED (Q=QUIT)  [Y]");
    int row = c.screen.row();
    const int col = c.screen.col();
    if (difference) {
        // The line end may scroll the question up by a row.
        c.new_line();
        c.tab(kDifferenceColumn);
        c.print("DIFFERENCE" + FormatPicture(kTotalPicture, *difference));
        row = c.screen.row() - 1;
        c.locate(row, col);
    }
    answer_on_the_line(c);
    // Where the answer goes, after the "? ".
    if (c.answer.empty()) c.screen.put_text(row, col + 2, "Y");
    if (difference) c.locate(row + 1, 1);
    c.new_line();
    const std::string& a = c.answer;
    if (a == "Q" || a == "q") return Answer::Quit;
    return a.empty() || a == "Y" || a == "y" ? Answer::Yes : Answer::No;
}

// Side 1 takes the amount out and side 2 brings it in: from 100.00, an amount of 25.50 leaves
// 74.50 on side 1 and 125.50 on side 2. Rounding at each step keeps the sum in whole cents.
void count_into(double& balance, const Transaction& r, int side) {
    balance = RoundCents(side == 1 ? balance - r.amount : balance + r.amount);
}

// The month's transaction file with the flags of the table. A month cut
// to the table's limit keeps its later records as the file has them.
std::string month_back_bytes(Tally& t, const std::string& name, bool cut) {
    const std::optional<std::string> old = cut ? t.machine.files.read(name) : std::nullopt;
    if (!old) return transaction_file_bytes(t.transactions);
    Loaded<TransactionTable> whole = read_transactions(*old, name, kMaxTableCapacity);
    const int count = std::min(t.transactions.count(), whole.table.count());
    for (int j = 1; j <= count; ++j) whole.table.at(j).cleared = t.transactions.at(j).cleared;
    return transaction_file_bytes(whole.table);
}

// While the flags answered are not written, a hang-up keeps them aside.
// The pass ended by the hang-up (or a failure) leaves the month for the
// program's end to keep: only a pass that ends normally takes it back.
struct UnwrittenFlags {
    Tally& t;
    int exceptions = std::uncaught_exceptions();
    UnwrittenFlags(Tally& tally, MonthYear m, bool cut) : t(tally) {
        t.unwritten_pass = [&tally, m, cut] {
            const std::string name = scan_file_names(tally, m).transaction;
            return Tally::UnwrittenMonth{m.month, m.year, name, month_back_bytes(tally, name, cut)};
        };
    }
    ~UnwrittenFlags() {
        if (std::uncaught_exceptions() == exceptions) t.unwritten_pass = nullptr;
    }
    UnwrittenFlags(const UnwrittenFlags&) = delete;
    UnwrittenFlags& operator=(const UnwrittenFlags&) = delete;
};

}  // namespace

void write_month_back(Tally& t, MonthYear m, bool cut) {
    const std::string name = scan_file_names(t, m).transaction;
    const std::string bytes = month_back_bytes(t, name, cut);
    t.console.message_line(kSavingTransactionData);
    // A file that cannot be written keeps the flags in memory while the
    // user frees the disk and saves again, or gives them up.
    save_with_retry(t.console, "DO YOU WANT TO SAVE YOUR RECONCILE DATA?  [Y]",
                    [&] { t.machine.files.write(name, bytes, Where::WriteTransactions); });
}

// The result is 1 when the account is the first of the record, 2 when it is the second and 0 when
// the record does not count. A record with the same account on both sides gives 0, as it would
// leave the balance unchanged.
int bank_side(const Transaction& r, int account) {
    if (r.first_account == r.second_account) return 0;
    if (r.first_account == account) return 1;
    if (r.second_account == account) return 2;
    return 0;
}

// An 'x' is cleared for either side, while 'i' covers side 1 only and 'o' side 2 only.
bool cleared_on(const Transaction& r, int side) {
    return r.cleared == 'x' || r.cleared == (side == 1 ? 'i' : 'o');
}

// A transfer between two bank accounts is cleared once on each side. From 61 to 62, reconciling 61
// sets 'i'; reconciling 62 later finds the 'i' and makes it 'x'. With only one bank account
// involved, a single answer settles the record, so it gets 'x' at once.
char cleared_for(const Transaction& r, int side) {
    if (!is_bank_account(r.first_account) || !is_bank_account(r.second_account)) return 'x';
    if (side == 1) return r.cleared == 'o' ? 'x' : 'i';
    return r.cleared == 'i' ? 'x' : 'o';
}

bool reconcile_month(Tally& t, int account, MonthYear m, bool cut, double& balance,
                     const StatementLimits& statement) {
    bool changed = false;
    bool going_on = true;
    const int count = t.transactions.count();
    const UnwrittenFlags unwritten(t, m, cut);
    for (int j = 1; j <= count; ++j) {
        Transaction& r = t.transactions.at(j);
        const int side = bank_side(r, account);
        if (side == 0 || after_statement(statement.last_day, r.date)) continue;
        if (cleared_on(r, side)) {
            count_into(balance, r, side);
            continue;
        }
        show_transaction(t, j, balance);
        std::optional<double> difference;
        if (statement.balance) difference = RoundCents(*statement.balance - balance);
        const Answer a = ask_cleared(t, side, difference);
        if (a == Answer::Quit) {
            going_on = false;
            break;
        }
        if (a == Answer::Yes) {
            r.cleared = cleared_for(r, side);
            changed = true;
            count_into(balance, r, side);
        }
    }
    if (changed) write_month_back(t, m, cut);
    return going_on;
}

bool verify_month(Tally& t, int account, double& balance) {
    Console& c = t.console;
    const int count = t.transactions.count();
    for (int j = 1; j <= count; ++j) {
        const Transaction& r = t.transactions.at(j);
        const int side = bank_side(r, account);
        if (side == 0) continue;
        // The cleared flag plays no part here, and the record is counted before it is shown, so
        // the total on the screen includes it.
        count_into(balance, r, side);
        show_transaction(t, j, balance);
        c.tab(kContinueColumn);
        c.print("CONTINUE  [Y]");
        const int row = c.screen.row();
        answer_on_the_line(c);
        if (c.answer.empty()) c.screen.put_text(row, kContinueAnswerColumn, "Y");
        c.new_line();
        const std::string& a = c.answer;
        // The record just shown stays in the balance when the user stops. Keys other than N and Q
        // go on.
        if (a == "N" || a == "n" || a == "Q" || a == "q") return false;
    }
    return true;
}

}  // namespace tw
