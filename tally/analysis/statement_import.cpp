/*
 * Reconciles a bank account from a statement file: it pairs the file's lines with the account's
 * transactions over a range of months, offers to enter the lines left over, writes the changes and
 * shows what became of each line. Import holds the state of one run, and its steps must go in the
 * order of reconcile_from_statement_file, as each works on what the earlier ones filled. Changes
 * are made in memory, in MonthBooks, and reach the files only in write_all. LineState ties a
 * statement line to the transaction it cleared or made, by month index and number.
 */
#include "tally/analysis/statement_import.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/checks/picture_format.h"
#include "common/dates/day_number.h"
#include "common/display/upper_case.h"
#include "common/files/commit_set.h"
#include "common/files/file_size_limit.h"
#include "common/files/number_text.h"
#include "tally/accounts/account_pages.h"
#include "tally/accounts/posting.h"
#include "tally/analysis/adjustments.h"
#include "tally/analysis/csv_dialogue.h"
#include "tally/analysis/import_records.h"
#include "tally/analysis/month_passes.h"
#include "tally/analysis/month_range.h"
#include "tally/analysis/month_scan.h"
#include "tally/analysis/ofx_statement.h"
#include "tally/analysis/statement.h"
#include "tally/analysis/statement_matcher.h"
#include "tally/analysis/statement_questions.h"
#include "tally/analysis/statement_reconcile.h"
#include "tally/listings/transaction_line.h"
#include "tally/output/directed_output.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr int kMargin = 12;
constexpr int kLabelWidth = 16;
constexpr std::size_t kCommentLength = 60;
// Larger than any statement a bank hands out; a file beyond it is no
// statement.
constexpr std::uintmax_t kLargestStatementFile = 64ull << 20;
constexpr const char* kAmountPicture = "#########,.##";

// What became of a statement line, as the review shows it. New is the starting value and also the
// final one of a line that was offered and not entered.
enum class Outcome {
    AlreadyImported,
    OutsideMonths,
    NoAmount,
    Cleared,        // 6 points or more
    ClearedBefore,  // the transaction it fits was cleared already
    ClearedAsked,   // 1 to 5 points, and the user said it is the same
    New,
    Entered,
    Closed,  // new, in a closed month
};

// With no default case a compiler can point out an outcome added without its text; the last return
// serves only a value outside the enum.
const char* outcome_text(Outcome o) {
    switch (o) {
        case Outcome::AlreadyImported:
            return "SKIPPED, ALREADY IMPORTED";
        case Outcome::OutsideMonths:
            return "SKIPPED, OUTSIDE THE MONTHS";
        case Outcome::NoAmount:
            return "SKIPPED, NO AMOUNT";
        case Outcome::Cleared:
            return "CLEARED";
        case Outcome::ClearedBefore:
            return "CLEARED BEFORE";
        case Outcome::ClearedAsked:
            return "CLEARED, ASKED";
        case Outcome::New:
            return "NEW";
        case Outcome::Entered:
            return "ENTERED";
        case Outcome::Closed:
            return "NEW, PERIOD CLOSED";
    }
    return "";
}

// One month of the range as the import holds it: its transaction file
// whole, and its account file once a line is entered into it.
struct MonthBooks {
    MonthYear month;
    MonthFileNames names;
    bool present = false;
    TransactionTable table{kMaxTableCapacity};
    std::optional<AccountTable> accounts;
    bool accounts_missing = false;
    // `changed` has the transaction file written, `entered` the account file too. Clearing a
    // transaction sets only the first, since it posts nothing to the accounts.
    bool changed = false;
    bool entered = false;
    bool closed_shown = false;
};

struct LineState {
    Outcome outcome = Outcome::New;
    // It stays -1 for a line without a transaction, and write_all then records no id for it.
    int month = -1;  // index into the months of the transaction it cleared or made
    int number = 0;
};

// The place in the books of a MatchCandidate, kept at the same index as the candidate in a second
// vector, because ranked_pairs answers with indexes.
struct Candidate {
    int month = 0;  // index into the months
    int number = 0;
};

std::string month_text(MonthYear m) {
    return upper_case(month_full_name(m.month)) + " " + std::to_string(m.year);
}

MonthYear month_of_day(int day) {
    const CalendarDate d = date_of_day(day);
    return {d.month, d.year};
}

void label_line(Console& c, const std::string& label, const std::string& value) {
    c.begin_line();
    c.tab(kMargin);
    std::string l = label;
    // Short labels are padded so that the values stand below each other: ACCOUNT ID grows from 10
    // to 16 characters. An empty label gives a row that goes on in the value column.
    l.resize(kLabelWidth, ' ');
    c.print_line((l + value).substr(0, 68));
}

// A message that names the file and the line, wrapped onto further rows,
// then the pause.
void show_failure(Tally& t, const std::string& text) {
    Console& c = t.console;
    c.begin_line();
    c.new_line();
    // Cut by length and not at words: a text of 150 characters takes rows of 68, 68 and 14.
    for (std::size_t at = 0; at < text.size(); at += 68) {
        c.tab(kMargin);
        c.print_line(text.substr(at, 68));
    }
    c.tab(kMargin);
    c.print_line("NOTHING WAS WRITTEN");
    pause(t);
}

// An empty answer takes the [Y] of the question; whatever is not Y counts as no.
bool yes(const std::string& a) {
    return a.empty() || a == "Y" || a == "y";
}

struct Import {
    explicit Import(Tally& tally) : t(tally) {}
    Tally& t;
    std::string path;
    BankStatement statement;
    std::vector<CsvRecord> records;  // a CSV file's
    int account = 0;
    BankIds bank_ids;
    bool bank_ids_changed = false;
    // Set only when the columns answered differ from those kept, so that write_all leaves an
    // unchanged columns file alone.
    std::optional<CsvColumns> columns_to_keep;
    ImportedIds imported;
    MonthRange range;
    std::vector<MonthBooks> months;
    // One for each statement line, at the same index as in statement.lines; match() fills it.
    std::vector<LineState> states;

    Console& c() { return t.console; }

    // The messages of a file that is missing or damaged, on a line of their own.
    void missing(const std::string& name) {
        c().begin_line();
        c().tab(kMargin);
        missing_file_message(t, name);
    }
    void damaged(const ProgramFailure& f) {
        c().begin_line();
        damaged_file_message(t, f);
    }

    // A file the import keeps beside CONTROL: read, `absent` when there is
    // none, nothing (after its message) when it is damaged.
    template <class Kept, class Reader>
    std::optional<Kept> read_kept(const std::string& name, Reader reader, Kept absent) {
        // The reader runs inside the try as well, so damage it finds in the content ends like a
        // read that failed. Callers stop on the empty optional.
        try {
            const auto bytes = t.machine.files.read(name);
            return bytes ? reader(*bytes, name) : absent;
        } catch (const ProgramFailure& f) {
            damaged(f);
            return std::nullopt;
        }
    }

    // --- reading ---

    std::optional<std::string> ask_path() {
        Console& con = c();
        for (;;) {
            con.begin_line();
            con.new_line();
            con.tab(kMargin);
            con.print_line("THE BANK'S STATEMENT FILE (.OFX, .QFX OR .CSV)");
            con.tab(kMargin);
            con.print("ENTER ITS PATH  [QUIT]");
            con.new_line();
            con.tab(kMargin);
            con.max_length = 66;
            con.line_input();
            if (con.answer.empty()) return std::nullopt;
            const std::string name = con.answer;
            // Only a file: a device or a pipe named here would be read
            // without end.
            if (!t.machine.files.size(name)) {
                missing(name);
                continue;
            }
            try {
                const auto bytes = read_data_file(t.machine.files, name, kLargestStatementFile,
                                                  Where::ReadStatementFile);
                if (bytes) {
                    // Set only once the bytes are there; the messages, the CSV reading and the
                    // review name the file by it.
                    path = name;
                    return bytes;
                }
                // The file can vanish between the test of its size and the read, which then gives
                // nothing; the path is asked again.
                missing(name);
            } catch (const ProgramFailure& f) {
                // Too large, or not to be read: another path may do.
                c().begin_line();
                c().tab(kMargin);
                damaged_file_message(t, f);
            }
        }
    }

    // "WHICH BANK ACCOUNT IS THIS STATEMENT FOR" until a bank account.
    int ask_account(int offered) {
        Console& con = c();
        for (;;) {
            con.begin_line();
            con.new_line();
            con.tab(kMargin);
            con.print("WHICH BANK ACCOUNT IS THIS STATEMENT FOR");
            if (offered > 0) con.print("  [" + std::to_string(offered) + "]");
            con.max_length = 2;
            con.integer_input();
            // With nothing offered an empty answer gives 0, which is no bank account, so the
            // question comes again. With 63 offered it gives 63.
            const int a = con.answer.empty() ? offered : con.int_value;
            if (is_bank_account(a)) return a;
            con.begin_line();
            con.tab(kMargin);
            con.print("THE ACCOUNT NUMBER MUST BE A BANK ACCOUNT NUMBER  61-75");
            con.wait_key();
        }
    }

    void show_found() {
        label_line(c(), "FORMAT", format_name(statement.format));
        if (!statement.account_id.empty()) label_line(c(), "ACCOUNT ID", statement.account_id);
        if (statement.other_accounts) label_line(c(), "", "THE FILE'S OTHER ACCOUNTS ARE LEFT OUT");
        if (statement.first_date > 0)
            label_line(c(), "PERIOD",
                       short_date(statement.first_date) + " TO " + short_date(statement.last_date));
        label_line(c(), "LINES", std::to_string(statement.lines.size()));
        if (statement.ending_balance) {
            std::string b = FormatPicture("$$#########,.##", *statement.ending_balance);
            // The picture fills up with blanks on the left; without them the amount starts where
            // the other values do.
            b.erase(0, b.find_first_not_of(' '));
            if (statement.balance_date > 0) b += " ON " + short_date(statement.balance_date);
            label_line(c(), "ENDING BALANCE", b);
        }
    }

    // The columns of a CSV file: those kept for the account, or asked.
    bool read_csv() {
        const std::string kept_name = csv_columns_file(account);
        const auto read = read_kept(
            kept_name,
            [](std::string_view b, const std::string& name) {
                return std::optional<CsvColumns>(read_csv_columns(b, name));
            },
            std::optional<CsvColumns>{});
        // Two optionals lie in each other here: the outer one is empty when the columns file is
        // damaged, the inner one when no columns were kept, which only means that they must be
        // asked.
        if (!read) return false;
        const std::optional<CsvColumns> kept = *read;
        bool ask = !kept;
        if (kept) {
            Console& con = c();
            label_line(con, "COLUMNS", "AS KEPT IN " + kept_name);
            con.tab(kMargin);
            con.print("CHANGE THE COLUMNS  [N]");
            con.single_key();
            ask = con.answer == "Y" || con.answer == "y";
        }
        CsvColumns columns = kept.value_or(CsvColumns{});
        if (ask) {
            const auto answered = ask_csv_columns(t, records, path, columns);
            if (!answered) return false;
            columns = *answered;
            // A comparison with an empty optional is unequal, so the first columns answered for an
            // account are kept, and later ones only when they differ.
            if (columns != kept) columns_to_keep = columns;
        }
        statement = read_csv_statement(records, path, columns);
        return true;
    }

    bool read_statement(const std::string& bytes) {
        Console& con = c();
        con.clear();
        con.new_line();
        // Read before the statement, because both kinds of file are looked up here: an OFX file by
        // its account id, a CSV file by csv_identity of its records.
        auto kept = read_kept(
            kBankIdsFile, [](std::string_view b, const std::string&) { return read_bank_ids(b); },
            BankIds{});
        if (!kept) return false;
        bank_ids = std::move(*kept);
        try {
            if (looks_like_ofx(bytes)) {
                statement = read_ofx_statement(bytes, path);
                show_found();
                // A known id settles the bank account without a question. A new one is asked and
                // put into the map, which reaches its file only in write_all.
                const auto known = bank_ids.find(statement.account_id);
                if (known != bank_ids.end()) {
                    account = known->second;
                    label_line(con, "BANK ACCOUNT", std::to_string(account));
                } else {
                    account = ask_account(0);
                    bank_ids[statement.account_id] = account;
                    bank_ids_changed = true;
                }
            } else {
                records = split_csv(bytes);
                // Thrown into the handler below, so that this refusal is shown like a failure
                // inside a statement, with the note that nothing was written.
                if (!is_csv(records, bytes))
                    throw StatementError(path, 1, "NEITHER AN OFX NOR A CSV FILE");
                label_line(con, "FORMAT", format_name(StatementFormat::Csv));
                const std::string identity = csv_identity(records);
                const auto known = bank_ids.find(identity);
                // Unlike an OFX id, a known identity only offers its account. Another answer
                // replaces it, and the same answer leaves the file of ids unwritten.
                account = ask_account(known != bank_ids.end() ? known->second : 0);
                if (known == bank_ids.end() || known->second != account) {
                    bank_ids[identity] = account;
                    bank_ids_changed = true;
                }
                if (!read_csv()) return false;
                con.clear();
                con.new_line();
                show_found();
            }
        } catch (const StatementError& e) {
            show_failure(t, e.what());
            return false;
        }
        return true;
    }

    // --- the months ---

    void choose_months() {
        Console& con = c();
        int first = 0, last = 0;
        // The lines need not come in date order, so the earliest and the latest are searched for.
        // `first` at 0 means that no line was seen yet.
        for (const StatementLine& l : statement.lines) {
            if (first == 0 || l.date < first) first = l.date;
            last = std::max(last, l.date);
        }
        // Without lines the range is the month of the balance date, and without that the month of
        // the working date.
        if (first == 0) first = last = statement.balance_date;
        if (first == 0) first = last = t.working_date;
        range = {month_of_day(first), month_of_day(last)};
        label_line(con, "MONTHS", month_text(range.start) + " TO " + month_text(range.final));
        con.tab(kMargin);
        con.print("CHANGE THE MONTHS  [N]");
        con.single_key();
        if (con.answer == "Y" || con.answer == "y") {
            // Put back after the questions, so that the messages that follow keep the column they
            // had.
            const int margin = con.message_column;
            range = ask_month_range(t);
            con.message_column = margin;
        }
    }

    // The months' transaction files (a missing one holds none) and the start
    // month's account file, whose opening balance the reconcile starts from;
    // false when one cannot be read.
    bool read_months() {
        // The test stands after the reading, so the start month is read even when it is the final
        // one too. March to May gives three MonthBooks, with the indexes 0 to 2.
        for (MonthYear m = range.start;; m = next_month(m)) {
            MonthBooks b;
            b.month = m;
            b.names = scan_file_names(t, m);
            try {
                const auto bytes = read_data_file(t.machine.files, b.names.transaction,
                                                  kLargestListFile, Where::ReadTransactions);
                if (bytes) {
                    // Read with the largest capacity, because write_all makes the whole file anew
                    // from this table: a record cut off here would be gone from the file.
                    b.table =
                        read_transactions(*bytes, b.names.transaction, kMaxTableCapacity).table;
                    b.present = true;
                } else {
                    // The month stays in the range with an empty table, so lines can still be
                    // entered into it.
                    missing(b.names.transaction);
                }
            } catch (const ProgramFailure& f) {
                damaged(f);
                return false;
            }
            months.push_back(std::move(b));
            if (!month_before(m, range.final)) break;
        }
        // Goes into t.accounts, where cleared_balance finds the opening balance and the review the
        // account's name.
        const ScanRead start = read_scan_accounts(t, range.start);
        if (start == ScanRead::Missing) {
            missing(scan_file_names(t, range.start).account);
        }
        // A damaged file has shown its message already. Either case ends the import, where a
        // missing transaction file does not: without the start month's accounts there is no
        // opening balance to count from.
        if (start != ScanRead::Read) return false;
        // Depends on the account chosen in read_statement, as each bank account has its own file
        // of imported ids.
        auto kept = read_kept(fitid_file(account), read_imported_ids, ImportedIds{});
        if (!kept) return false;
        imported = std::move(*kept);
        return true;
    }

    // Gives -1 for a month outside the range. match() uses this to skip lines and to pass over ids
    // recorded for other months.
    int month_index(MonthYear m) const {
        for (std::size_t k = 0; k < months.size(); ++k)
            if (months[k].month == m) return static_cast<int>(k);
        return -1;
    }

    // Only for a state that has its transaction: a month of -1 would be cast to an index far
    // beyond the vector.
    Transaction& transaction_of(const LineState& s) {
        return months[static_cast<std::size_t>(s.month)].table.at(s.number);
    }

    // --- matching ---

    void show_line(const StatementLine& l) {
        Console& con = c();
        con.begin_line();
        con.new_line();
        std::string text = l.name;
        if (!l.memo.empty() && l.memo != l.name) text += " " + l.memo;
        std::string row = "STATEMENT " + short_date(l.date) +
                          FormatPicture(kAmountPicture, l.amount) + "  " + text;
        if (l.check_number > 0) row += "  CHECK " + std::to_string(l.check_number);
        con.tab(kMargin);
        con.print_line(row.substr(0, 68));
    }

    bool ask_same(const StatementLine& l, const Candidate& k) {
        Console& con = c();
        show_line(l);
        const MonthBooks& b = months[static_cast<std::size_t>(k.month)];
        con.print_line(transaction_line(k.number, b.table.at(k.number)));
        con.tab(kMargin);
        con.print("IS THIS THE SAME  [Y]");
        con.single_key();
        return yes(con.answer);
    }

    // Settles the lines that need no matching, gathers the account's transactions as candidates,
    // then gives lines and candidates to each other along the ranked pairs. A line left without a
    // partner stays New for offer_new_lines.
    void match() {
        // Transactions that an earlier import tied to a statement line. They are no candidates, or
        // a second line of the same amount could claim one of them again.
        std::set<std::pair<int, int>> taken_before;  // (month index, number)
        for (const auto& [id, as] : imported) {
            const int m = month_index(as.month);
            if (m >= 0) taken_before.insert({m, as.number});
        }
        std::vector<StatementLine> open_lines;
        std::vector<int> open_index;
        states.assign(statement.lines.size(), {});
        for (std::size_t i = 0; i < statement.lines.size(); ++i) {
            const StatementLine& l = statement.lines[i];
            LineState& s = states[i];
            // Tested first, so a line imported before is reported as such even when its month is
            // outside the range or its amount is 0.
            if (imported.contains(l.id)) {
                s.outcome = Outcome::AlreadyImported;
            } else if (month_index(month_of_day(l.date)) < 0) {
                s.outcome = Outcome::OutsideMonths;
            } else if (l.amount == 0) {
                s.outcome = Outcome::NoAmount;
            } else {
                open_lines.push_back(l);
                open_index.push_back(static_cast<int>(i));
            }
        }
        std::vector<MatchCandidate> candidates;
        std::vector<Candidate> places;
        for (std::size_t m = 0; m < months.size(); ++m) {
            const TransactionTable& table = months[m].table;
            for (int j = 1; j <= table.count(); ++j) {
                const int side = bank_side(table.at(j), account);
                if (side == 0 || taken_before.contains({static_cast<int>(m), j})) continue;
                // Both vectors grow together, so one index finds the transaction with its side and
                // its place in the books.
                candidates.push_back({table.at(j), side});
                places.push_back({static_cast<int>(m), j});
            }
        }
        std::vector<bool> line_taken(open_lines.size()), candidate_taken(candidates.size());
        // Pairs are taken in the order ranked_pairs gives them. Once a line or a candidate is
        // used, its later pairs are passed over, so a transaction goes to one line at most.
        for (const ScoredPair& p : ranked_pairs(open_lines, candidates)) {
            const auto li = static_cast<std::size_t>(p.line),
                       ci = static_cast<std::size_t>(p.candidate);
            if (line_taken[li] || candidate_taken[ci]) continue;
            const bool sure = p.score >= kSureMatch;
            // A no marks neither as taken: the line may be asked about again with another
            // candidate, and the candidate with another line.
            if (!sure && !ask_same(open_lines[li], places[ci])) continue;
            line_taken[li] = candidate_taken[ci] = true;
            LineState& s = states[static_cast<std::size_t>(open_index[li])];
            s.month = places[ci].month;
            s.number = places[ci].number;
            Transaction& r = transaction_of(s);
            const int side = candidates[ci].side;
            // The transaction needs no change, so its month is not marked for writing. The state
            // still holds its place, and the line's id is recorded as imported.
            if (cleared_on(r, side)) {
                s.outcome = Outcome::ClearedBefore;
            } else {
                r.cleared = cleared_for(r, side);
                months[static_cast<std::size_t>(s.month)].changed = true;
                s.outcome = sure ? Outcome::Cleared : Outcome::ClearedAsked;
            }
        }
    }

    // --- new lines ---

    // The month's account file, read once; nothing when it is missing.
    AccountTable* accounts_of(MonthBooks& b) {
        if (!b.accounts && !b.accounts_missing) {
            try {
                const auto bytes = read_data_file(t.machine.files, b.names.account,
                                                  kLargestAccountFile, Where::ReadAccounts);
                if (bytes) {
                    b.accounts = read_accounts(*bytes, b.names.account);
                } else {
                    b.accounts_missing = true;
                    missing(b.names.account);
                }
            } catch (const ProgramFailure& f) {
                // A damaged file is marked like a missing one, so the month's further lines
                // neither read it again nor repeat its message.
                b.accounts_missing = true;
                damaged(f);
            }
        }
        // Points into the MonthBooks itself: postings made through it are what write_all saves. It
        // holds only while `months` does not grow, and read_months has filled that before.
        return b.accounts ? &*b.accounts : nullptr;
    }

    // Joins name and memo unless they differ only in case: DEPOSIT with the memo CASH gives
    // "DEPOSIT CASH", with the memo Deposit just "DEPOSIT". The text is cut to 60 characters, the
    // length the question allows too.
    static std::string offered_comment(const StatementLine& l) {
        std::string text = l.name;
        if (!l.memo.empty() && upper_case(l.memo) != upper_case(l.name))
            text += text.empty() ? l.memo : " " + l.memo;
        std::replace(text.begin(), text.end(), '"', '\'');
        return text.substr(0, kCommentLength);
    }

    // The other account, F1 and F2 showing the accounts of the line's
    // month; 0 when left.
    int ask_other_account(const AccountTable& accounts) {
        Console& con = c();
        // The pages are built from t.accounts, so the month's accounts are lent to it for that
        // call. The start month's must come back afterwards, since cleared_balance and the review
        // read them.
        const AccountTable start = t.accounts;
        t.accounts = accounts;
        build_account_pages(t);
        t.accounts = start;
        con.fkeys.enable(1);
        con.fkeys.enable(2);
        int other = 0;
        for (;;) {
            con.begin_line();
            con.tab(kMargin);
            con.print("ENTER THE OTHER ACCOUNT (F1 = ACCOUNTS)  [QUIT]");
            con.max_length = 2;
            con.integer_input();
            // Both an empty answer and 0 leave the question with `other` at 0, which enter_line
            // takes as the line being left.
            if (con.answer.empty() || con.int_value == 0) break;
            // The statement's own account is refused, as the transaction would have it on both
            // sides.
            if (is_account_number(con.int_value) && con.int_value != account) {
                other = con.int_value;
                break;
            }
            con.beep();
            con.begin_line();
            con.tab(kMargin);
            con.print_line("ACCOUNT NUMBER MUST BE 1 to 75.  REENTER");
        }
        // Each way out of the loop is a break, so the two keys are switched off whether an account
        // was given or not.
        con.fkeys.disable(1);
        con.fkeys.disable(2);
        return other;
    }

    // Asks for the new line's fields and posts it into its month; false when
    // the user left it.
    bool enter_line(const StatementLine& l, LineState& s, MonthBooks& b, AccountTable& accounts) {
        Console& con = c();
        const int other = ask_other_account(accounts);
        // The only question that can leave the line. Nothing has been changed yet, so the line
        // stays New and the month as it was.
        if (other == 0) return false;
        const std::string offer = offered_comment(l);
        con.begin_line();
        con.tab(kMargin);
        con.print_line("COMMENT  " + offer);
        con.tab(kMargin);
        con.print("ENTER A COMMENT  [AS SHOWN]");
        con.max_length = static_cast<int>(kCommentLength);
        con.line_input();
        const std::string comment = con.answer.empty() ? offer : con.answer;
        con.begin_line();
        con.tab(kMargin);
        con.print("ENTER THE CHECK NUMBER  [" + std::to_string(l.check_number) + "]");
        con.max_length = 5;
        con.integer_input();
        const int number = con.answer.empty() ? l.check_number : con.int_value;

        const int side = statement_side(l);
        Transaction r;
        // Amounts are stored without a sign, -25.00 as 25.00; the direction lies in the order of
        // the accounts. On side 1 the bank account comes first and cleared_balance subtracts the
        // amount, otherwise it comes second and the amount is added.
        r.amount = RoundCents(l.amount < 0 ? -l.amount : l.amount);
        r.first_account = side == 1 ? account : other;
        r.second_account = side == 1 ? other : account;
        r.date = static_cast<std::int16_t>(l.date);
        r.comment = comment;
        r.number = static_cast<std::int16_t>(number);
        // The line comes from the bank's statement, so its transaction is cleared on the bank's
        // side from the start and counts in cleared_balance.
        r.cleared = cleared_for(r, side);
        b.table.append(r);
        // Must go with the append: the month's account file is saved with its transaction file,
        // and its balances have to include the new record.
        apply_posting(accounts, r, +1);
        b.changed = b.entered = true;
        s.outcome = Outcome::Entered;
        s.month = month_index(b.month);
        // The record appended is the last one and numbers start at 1, so the count is its number.
        s.number = b.table.count();
        return true;
    }

    void offer_new_lines() {
        Console& con = c();
        for (std::size_t i = 0; i < statement.lines.size(); ++i) {
            LineState& s = states[i];
            if (s.outcome != Outcome::New) continue;
            const StatementLine& l = statement.lines[i];
            // The index needs no test here: match() has marked each line of a month outside the
            // range, so a line still New has its month in `months`.
            MonthBooks& b = months[static_cast<std::size_t>(month_index(month_of_day(l.date)))];
            show_line(l);
            AccountTable* accounts = accounts_of(b);
            // The line stays New and the loop goes on, as lines of other months may still be
            // entered.
            if (!accounts) continue;
            if (accounts->closed) {
                s.outcome = Outcome::Closed;
                con.begin_line();
                con.tab(kMargin);
                con.print_line("NEW:  THE PERIOD FOR " + month_text(b.month) + " IS CLOSED");
                // Once for each month; its other lines go to the review.
                if (!b.closed_shown) pause(t);
                b.closed_shown = true;
                continue;
            }
            // b.table may have room for more, but the working table t.transactions sets the limit:
            // a month with more records would be cut when it is read there.
            if (b.table.count() >= t.transactions.capacity()) {
                con.begin_line();
                con.tab(kMargin);
                con.print_line("NEW:  " + month_text(b.month) +
                               " HOLDS THE MAXIMUM NUMBER OF TRANSACTIONS");
                continue;
            }
            con.begin_line();
            con.tab(kMargin);
            con.print("NEW:  ENTER IT INTO " + month_text(b.month) + " (Q=QUIT)  [Y]");
            con.single_key();
            // Ends the offers and not the import: the lines that follow stay New, and those
            // entered so far are still written.
            if (con.answer == "Q" || con.answer == "q") break;
            if (!yes(con.answer)) continue;
            // The result is not needed, since a line that was left keeps its outcome New.
            enter_line(l, s, b, *accounts);
        }
    }

    // --- writing ---

    // Every changed file in one commit; false when nothing changed.
    bool write_all() {
        // Records the id of each line that has a transaction, cleared before or now, or entered. A
        // New or Closed line is left out, so the next import of the same statement offers it
        // again.
        for (std::size_t i = 0; i < statement.lines.size(); ++i) {
            const LineState& s = states[i];
            if (s.month < 0) continue;
            imported[statement.lines[i].id] = {months[static_cast<std::size_t>(s.month)].month,
                                               s.number};
        }
        CommitSet set(t.machine.files);
        bool lines_taken = false;
        // Without this test the file of ids would be written even when no line was taken, and the
        // review would then report an import.
        for (const LineState& s : states) lines_taken = lines_taken || s.month >= 0;
        for (const MonthBooks& b : months) {
            if (b.changed)
                set.add(b.names.transaction, transaction_file_bytes(b.table), Where::WriteImport);
            if (b.entered && b.accounts)
                set.add(b.names.account, account_file_bytes(*b.accounts), Where::WriteImport);
        }
        if (lines_taken)
            set.add(fitid_file(account), imported_ids_bytes(imported), Where::WriteImport);
        // Does not depend on the lines: the account answered for a new id is kept even when no
        // line was cleared or entered.
        if (bank_ids_changed) set.add(kBankIdsFile, bank_ids_bytes(bank_ids), Where::WriteImport);
        if (columns_to_keep)
            set.add(csv_columns_file(account), csv_columns_bytes(*columns_to_keep),
                    Where::WriteImport);
        // Returns before the saving message. The result is true for any file written, be it only
        // the bank ids or the columns.
        if (set.empty()) return false;
        c().message_line(kSavingTransactionData);
        set.commit();
        return true;
    }

    // --- the review ---

    void review(bool written) {
        Console& con = c();
        con.clear();
        con.new_line();
        con.tab(kMargin);
        // Chooses between the two messages for a run that wrote nothing.
        const bool all_before = std::all_of(states.begin(), states.end(), [](const LineState& s) {
            return s.outcome == Outcome::AlreadyImported;
        });
        if (!written)
            con.print_line(all_before ? "EVERY LINE WAS IMPORTED BEFORE - NOTHING CHANGED"
                                      : "NOTHING CHANGED");
        else
            con.print_line("THE STATEMENT IS IMPORTED");
        open_output(t, OutputOptions{.paging = ScreenPaging::Plain, .inside_analysis = true});
        const bool screen = output_destination(t) == OutputDestination::Screen;
        output_line(t, "STATEMENT " + path.substr(0, 60));
        output_line(t,
                    "FOR ACCOUNT " + std::to_string(account) + " " + t.accounts.at(account).name);
        int shown = 0;
        for (std::size_t i = 0; i < statement.lines.size(); ++i) {
            const StatementLine& l = statement.lines[i];
            // Tested before a line is shown, so a statement of exactly 18 lines gets no empty
            // second screen. With 40 lines the pauses come after 18, after 36 and at the end.
            // Output to another destination runs on without them.
            if (screen && shown == 18) {
                pause(t);
                con.clear();
                shown = 0;
            }
            std::string text = l.name;
            if (!l.memo.empty() && l.memo != l.name) text += " " + l.memo;
            output_text(t, 1, short_date(l.date));
            output_text(t, 9, FormatPicture(kAmountPicture, l.amount));
            // Up to column 79: a line reaching column 80 would take two
            // rows of the screen.
            output_text(t, 24, text.substr(0, 28));
            // The text before it ends at column 51, 28 characters from 24. The longest outcome,
            // "SKIPPED, OUTSIDE THE MONTHS", has 27 characters and ends at 79.
            output_text(t, 53, outcome_text(states[i].outcome));
            // Leaves only the list of lines; the output is still closed below and finish()
            // follows.
            if (!end_output_line(t)) break;
            ++shown;
        }
        close_output(t);
        if (screen) pause(t);
    }

    // The difference against the statement's ending balance and the finder
    // of what explains it; the statement date and balance are asked when
    // the file gives none, and without a balance the reconcile's final
    // balance and adjustments stand alone.
    void finish() {
        StatementLimits limits;
        if (statement.ending_balance) {
            limits.balance = RoundCents(*statement.ending_balance);
            // Without a balance date the end of the statement's period is taken. When that is 0
            // too, no transaction counts as after the statement.
            limits.last_day =
                statement.balance_date > 0 ? statement.balance_date : statement.last_date;
        } else {
            c().clear();
            limits = ask_statement(t, range);
        }
        // Computed only now, because the day that limits it may have come from the questions just
        // asked.
        const double balance = cleared_balance(limits.last_day);
        if (limits.balance) {
            reconcile_to_statement(t, Statement{account, range, limits.last_day, *limits.balance},
                                   balance);
        } else {
            show_final_balance(t, balance);
        }
    }

    // The balance of the account's cleared transactions over the months up
    // to the statement date (0: all of them), from the start month's
    // opening balance.
    double cleared_balance(int last_day) const {
        // Works on the months in memory, so transactions cleared or entered in this run count at
        // once, those of the start month on top of that month's opening balance.
        double balance = t.accounts.at(account).opening;
        for (const MonthBooks& b : months) {
            for (const Transaction& r : b.table) {
                const int side = bank_side(r, account);
                if (side == 0 || !cleared_on(r, side) || after_statement(last_day, r.date))
                    continue;
                // An opening of 500.00 with 25.00 on side 1 gives 475.00, and 100.00 on the other
                // side then gives 575.00. Rounding at each step keeps binary fractions from adding
                // up over many transactions.
                balance = RoundCents(side == 1 ? balance - r.amount : balance + r.amount);
            }
        }
        return balance;
    }
};

}  // namespace

// Runs the steps of one import. Each return before write_all leaves the files as they were, since
// nothing is committed earlier. After it, the review and the reconcile follow even when nothing
// was written, so a statement imported before can be compared again.
void reconcile_from_statement_file(Tally& t) {
    Import import(t);
    const std::optional<std::string> bytes = import.ask_path();
    if (!bytes) return;
    if (!import.read_statement(*bytes)) return;
    import.choose_months();
    // The transaction and account tables hold other months from here on.
    t.files_loaded = false;
    // The messages have been shown where the reading failed, so there is nothing to add here.
    if (!import.read_months()) return;
    import.match();
    import.offer_new_lines();
    // Saved before the review and the reconcile, so what the user does in those no longer decides
    // whether the import is kept.
    const bool written = import.write_all();
    import.review(written);
    import.finish();
}

}  // namespace tw
