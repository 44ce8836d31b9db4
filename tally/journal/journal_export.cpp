/*
 * Turns the account and transaction files of a run of months into one double-entry journal text in
 * UTF-8. run_journal_export checks the arguments and calls export_journal, which builds the whole
 * text in one string, so a failed export prints nothing of it. The running balances link the
 * steps: balance_entry sets them to the opening figures of a month, the transactions then move
 * them, and a second balance_entry compares them with the month's closing figures. The months must
 * therefore be handled in calendar order, each in that sequence. A needed file that is missing or
 * damaged ends the work with JournalFailure, which becomes a message and exit status 1.
 */
#include "tally/journal/journal_export.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>

#include "common/console/cp437.h"
#include "common/dates/day_number.h"
#include "common/errors/failure.h"
#include "common/files/account.h"
#include "common/files/commit_set.h"
#include "common/files/file_size_limit.h"
#include "common/files/number_text.h"
#include "common/files/program_parameters.h"
#include "common/files/search_code_list.h"
#include "common/files/transaction.h"

namespace tw {

namespace {

// Takes the other side of the first month's opening entry only. Later differences go to
// kAdjustmentAccount, so that disagreements between the files stay apart from the starting
// balances.
constexpr const char* kOpeningAccount = "Equity:Opening Balances";
constexpr const char* kAdjustmentAccount = "Equity:Adjustments";

std::string utf8_of_cp437(std::string_view text) {
    std::string out;
    // The loop variable is unsigned so that bytes from 128 up reach the conversion as 128 to 255
    // and not as negative numbers.
    for (unsigned char c : text) append_utf8(out, c < 128 ? char32_t(c) : cp437_to_unicode(c));
    return out;
}

// The text with CP437 turned into UTF-8, tabs and line ends as blanks, and
// blanks at either end removed, added to `out`.
void append_journal_text(std::string& out, std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\t' || c == '\r' || c == '\n')
            out += ' ';
        else if (u < 128)
            out += c;
        else
            append_utf8(out, cp437_to_unicode(u));
    }
}

std::string journal_text(std::string_view text) {
    std::string out;
    append_journal_text(out, text);
    return out;
}

// An amount in cents as the journal writes it, added to `out`: "$1234.50",
// "$-10.00".
void append_journal_amount(std::string& out, double value) {
    // The second rounding is needed because a rounded amount times 100 need not be whole: 1.15 *
    // 100 gives 114.99999999999999, which the cast below would cut to 114 cents.
    double cents = std::round(RoundCents(value) * 100);
    if (cents == 0) cents = 0;  // no "-0.00"
    char buffer[64];
    // Below 10^15 cents the value divided by 100 prints as the whole
    // number of cents with its point put in: its digits straight away.
    if (std::fabs(cents) < 1e15) {
        const auto whole = static_cast<long long>(cents);
        // The sign is taken off in unsigned arithmetic and written separately. For -10.00, whole
        // is -1000 and magnitude 1000, which gives "$-10.00".
        const unsigned long long magnitude =
            whole < 0 ? 0ULL - static_cast<unsigned long long>(whole)
                      : static_cast<unsigned long long>(whole);
        char* p = buffer;
        *p++ = '$';
        if (whole < 0) *p++ = '-';
        // The digits before the point come from the division, the two after it from remainders:
        // 123450 cents give 1234, then 50 / 10 = 5, then 0, so "$1234.50".
        p = std::to_chars(p, buffer + sizeof buffer, magnitude / 100).ptr;
        *p++ = '.';
        *p++ = static_cast<char>('0' + magnitude % 100 / 10);
        *p++ = static_cast<char>('0' + magnitude % 10);
        out.append(buffer, static_cast<std::size_t>(p - buffer));
        return;
    }
    // Amounts of 10^15 cents or more come here, and so does a value that is not a number, since
    // its comparison fails; the cast to long long never sees them. snprintf returns the length it
    // wanted, which may exceed the buffer, so the length appended is held to the 63 characters
    // that fit.
    const int n = std::snprintf(buffer, sizeof buffer, "$%.2f", cents / 100);
    out.append(buffer, n > 0 ? std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1) : 0);
}

std::string journal_amount(double value) {
    std::string out;
    append_journal_amount(out, value);
    return out;
}

// yyyy/mm/dd added to `out`.
void append_journal_date(std::string& out, int year, int month, int day) {
    // The quick way below makes each digit by adding to '0', which gives a digit only while the
    // year has at most four places and month and day at most two. Anything else is left to
    // snprintf.
    if (year < 0 || year > 9999 || month < 0 || month > 99 || day < 0 || day > 99) {
        char buffer[48];
        const int n = std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d", year, month, day);
        out.append(buffer, static_cast<std::size_t>(std::max(n, 0)));
        return;
    }
    const char text[] = {static_cast<char>('0' + year / 1000),
                         static_cast<char>('0' + year / 100 % 10),
                         static_cast<char>('0' + year / 10 % 10),
                         static_cast<char>('0' + year % 10),
                         '/',
                         static_cast<char>('0' + month / 10),
                         static_cast<char>('0' + month % 10),
                         '/',
                         static_cast<char>('0' + day / 10),
                         static_cast<char>('0' + day % 10)};
    // The array has no closing zero, so its size is exactly the ten characters of the date.
    out.append(text, sizeof text);
}

std::string first_of_month(MonthYear m) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/01", m.year, m.month);
    return buffer;
}

std::string last_of_month(MonthYear m) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d", m.year, m.month,
                  days_in_month(m.month, m.year));
    return buffer;
}

MonthYear next_month(MonthYear m) {
    // December is followed by January of the next year: 12/1988 gives 1/1989.
    return m.month == 12 ? MonthYear{1, m.year + 1} : MonthYear{m.month + 1, m.year};
}

// Strict order: equal months are not before each other. The export relies on this to accept a
// single month and to include the final one in its loop.
bool before(MonthYear a, MonthYear b) {
    return a.year != b.year ? a.year < b.year : a.month < b.month;
}

std::string month_title(MonthYear m) {
    return std::string(month_full_name(m.month)) + " " + std::to_string(m.year);
}

// The journal balance of an account from its balance in the files: bank
// accounts keep their sign, asset accounts hold money allotted to a
// purpose, so their sign is turned round.
double journal_balance(int account, double balance) {
    // An asset account holding 250.00 stands at -250.00 here. With that sign, money put into an
    // asset account lowers its journal balance just as a withdrawal lowers a bank account's, so
    // the first account of a transaction is treated alike for both kinds.
    return is_bank_account(account) ? balance : -balance;
}

std::string read_file(FileSystem& fs, const std::string& name, const char* what) {
    // There are two ways to fail: the read throws, or it returns nothing for a missing file. Both
    // leave here as JournalFailure, with `what` telling the user which kind of file it was.
    std::optional<std::string> bytes;
    try {
        bytes = read_data_file(fs, name, kLargestListFile, Where::Unknown);
    } catch (const ProgramFailure& f) {
        throw JournalFailure{"cannot read " + std::string(what) + " '" + name + "': " + f.what()};
    }
    if (!bytes) throw JournalFailure{std::string(what) + " '" + name + "' is missing"};
    return *bytes;
}

// The names of accounts 1-75 in the journal, each name used once: an
// account whose safe name another account has too gets its number added.
std::array<std::string, kAccountCount + 1> journal_names(const AccountTable& accounts) {
    // One element more than there are accounts, so that account numbers index the array directly;
    // element 0 stays unused.
    std::array<std::string, kAccountCount + 1> names;
    std::map<std::string, int> uses;
    for (int n = 1; n <= kAccountCount; ++n) {
        names[n] = journal_account_name(n, accounts.at(n).name);
        ++uses[names[n]];
    }
    // A second pass is needed because a shared name is known only after all are counted, and its
    // first holder gets a number too: accounts 3 and 8, both "Food", become "Budget:Food 3" and
    // "Budget:Food 8".
    for (int n = 1; n <= kAccountCount; ++n)
        if (uses[names[n]] > 1) names[n] += " " + std::to_string(n);
    return names;
}

// One line of a balance entry. The lines are collected first because the heading is written only
// when there is at least one.
struct Posting {
    int account;
    double amount;
};

// An entry that brings the journal's balances to the balances a month's
// account file holds, against `other`. Nothing when they agree.
void balance_entry(std::string& out, const std::string& date, const std::string& description,
                   const std::array<std::string, kAccountCount + 1>& names,
                   std::array<double, kAccountCount + 1>& running, const AccountTable& wanted,
                   bool opening, const char* other) {
    std::vector<Posting> postings;
    double sum = 0;
    for (int n = 1; n <= kAccountCount; ++n) {
        // `opening` chooses between the balance at the month's start and the one at its end, both
        // turned to the journal's sign before they are compared.
        const double target = journal_balance(n, opening ? wanted.at(n).opening : wanted.at(n).current);
        const double difference = RoundCents(target - running[n]);
        // Less than half a cent is only floating-point noise and counts as agreement.
        if (std::fabs(difference) < 0.005) continue;
        postings.push_back({n, difference});
        sum = RoundCents(sum + difference);
        // Taking over the file's balance keeps one difference from being reported again in every
        // later entry.
        running[n] = target;
    }
    if (postings.empty()) return;
    out += date + " " + description + "\n";
    for (const Posting& p : postings)
        out += "    " + names[p.account] + "  " + journal_amount(p.amount) + "\n";
    // The last line carries the negated sum so that the entry adds up to zero. With bank account
    // 61 opening at 500.00 and asset account 1 at 300.00, the differences are 500.00 and -300.00,
    // the sum is 200.00, and this line reads "$-200.00".
    out += "    " + std::string(other) + "  " + journal_amount(-sum) + "\n\n";
}

// Returns 0 for no mark; the caller then leaves out the blank before it as well.
char cleared_mark(char flag) {
    if (flag == 'x' || flag == 'X') return '*';
    if (flag == 'i' || flag == 'o') return '!';
    return 0;
}

}  // namespace

std::optional<MonthYear> parse_journal_month(std::string_view text) {
    const auto dot = text.find('.');
    // One or two characters must stand before the point: "9.88" and "09.88" pass, ".88" and
    // "123.88" do not.
    if (dot == std::string_view::npos || dot == 0 || dot > 2) return std::nullopt;
    const std::string_view month_text = text.substr(0, dot), year_text = text.substr(dot + 1);
    if (year_text.size() != 2 && year_text.size() != 4) return std::nullopt;
    for (char c : text.substr(0, dot))
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    // A second point is caught here: "1.2.88" leaves "2.88" as the year, which has the right
    // length but is not all digits.
    for (char c : year_text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    // By now both parts are one to four digits, so stoi can neither throw nor overflow.
    const int month = std::stoi(std::string(month_text));
    const int year = std::stoi(std::string(year_text));
    if (month < 1 || month > 12) return std::nullopt;
    return MonthYear{month, year_text.size() == 2 ? year_of_two_digits(year) : year};
}

std::string journal_account_name(int number, std::string_view name) {
    std::string safe;
    for (char c : name) {
        // These characters could be read as journal syntax inside an account name; a colon, for
        // one, would start another level of account.
        switch (c) {
        case ':': case ';': case '(': case ')': case '[': case ']': case '{': case '}':
        case '*': case '!': case '@': case '=': case '"': case '|': case '\t':
            safe += '-';
            break;
        case '\r': case '\n':
            safe += ' ';
            break;
        default:
            safe += c;
        }
    }
    // Two blanks part the account from the amount in a posting line, so a name must not hold two
    // in a row. "  Food   (home) " becomes "Food -home-".
    std::string collapsed;
    for (char c : safe) {
        if (c == ' ' && (collapsed.empty() || collapsed.back() == ' ')) continue;
        collapsed += c;
    }
    while (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
    // A name that was empty or all blanks still needs something to post to, so account 12 becomes
    // "Account 12".
    if (collapsed.empty()) collapsed = "Account " + std::to_string(number);
    return (is_bank_account(number) ? "Assets:Bank:" : "Budget:") + utf8_of_cp437(collapsed);
}

std::string export_journal(FileSystem& fs, MonthYear from, MonthYear to) {
    if (before(to, from)) throw JournalFailure{"the final month is before the start month"};
    // A save cut short leaves some of its files new and some old until the
    // next start of a program finishes it; the export writes nothing, so it
    // cannot finish it itself, and months read now could disagree.
    if (fs.exists(kCommitRecordFile))
        throw JournalFailure{"a save was cut short and is not finished (" +
                             std::string(kCommitRecordFile) +
                             " is there): start tally once to finish it"};
    ProgramParameters params;
    try {
        params = parse_control(read_file(fs, kControlFile, "the parameter file"));
    } catch (const ProgramFailure& f) {
        throw JournalFailure{"the parameter file 'CONTROL' is damaged: " + std::string(f.what())};
    }
    SearchCodeList codes{32767};
    // The search codes only add names to the journal, so a missing or damaged list does not stop
    // the export as the other files do.
    try {
        if (auto bytes = read_data_file(fs, kSearchCodesFile, kLargestListFile, Where::Unknown))
            codes = std::move(read_search_codes(*bytes, 32767).table);
    } catch (const ProgramFailure&) {
        codes = SearchCodeList{0};  // the codes are shown without names
    }

    // Every month's account file first: the journal's account names are
    // those of the last month, and nothing is printed unless all read.
    std::vector<std::pair<MonthYear, AccountTable>> months;
    for (MonthYear m = from; !before(to, m); m = next_month(m)) {
        const MonthFileNames names = month_file_names(params.data_directory, m.month, m.year);
        const std::string bytes = read_file(fs, names.account, "the account file");
        try {
            months.emplace_back(m, read_accounts(bytes, names.account));
        } catch (const ProgramFailure& f) {
            throw JournalFailure{"the account file '" + names.account + "' is damaged: " + f.what()};
        }
    }
    // The final month is not before the start month, so there is at least one entry and back() is
    // valid. One set of names for all months keeps an account renamed along the way a single
    // account in the journal.
    const auto names = journal_names(months.back().second);

    std::string out = "; TALLYWISE journal, " + month_title(from);
    if (before(from, to)) out += " to " + month_title(to);
    out += "\n; bank accounts keep their sign; asset accounts (Budget) have it turned round\n\n";

    // Starting from zero makes the first balance entry state the full opening balances.
    std::array<double, kAccountCount + 1> running{};
    // The journal texts of the search codes' names, as they are met.
    std::map<std::int16_t, std::string> code_names;
    bool first = true;
    for (const auto& [month, accounts] : months) {
        // After the first month, the running balances equal the closing balances of the month
        // before, so an entry appears here only when the two account files disagree.
        balance_entry(out, first_of_month(month),
                      first ? "Opening balances"
                            : "Balances carried into " + month_title(month) +
                                  " differ from the end of the month before",
                      names, running, accounts, true, first ? kOpeningAccount : kAdjustmentAccount);
        first = false;

        const MonthFileNames files = month_file_names(params.data_directory, month.month, month.year);
        const std::string bytes = read_file(fs, files.transaction, "the transaction file");
        TransactionTable transactions{0};
        try {
            transactions = std::move(read_transactions(bytes, files.transaction, 32767).table);
        } catch (const ProgramFailure& f) {
            throw JournalFailure{"the transaction file '" + files.transaction +
                                 "' is damaged: " + f.what()};
        }
        for (int i = 1; i <= transactions.count(); ++i) {
            const Transaction& t = transactions.at(i);
            // A transaction without a date is put on the first of its month and tagged as undated
            // below its heading.
            if (t.date > 0) {
                const CalendarDate d = date_of_day(t.date);
                append_journal_date(out, d.year, d.month, d.day);
            } else {
                append_journal_date(out, month.year, month.month, 1);
            }
            if (char mark = cleared_mark(t.cleared)) {
                out += ' ';
                out += mark;
            }
            if (t.number != 0) {
                char number[16];
                out += " (";
                out.append(number, std::to_chars(number, number + sizeof number, t.number).ptr);
                out += ')';
            }
            // Counts the blank added next. If the comment adds nothing after it, that blank is
            // taken off again.
            const std::size_t before_description = out.size() + 1;
            out += ' ';
            append_journal_text(out, t.comment);
            if (out.size() == before_description) out.pop_back();  // no description
            out += '\n';
            if (t.date <= 0) out += "    ; :undated:\n";
            if (t.search_code != 0) {
                char code[16];
                out += "    ; SearchCode: ";
                out.append(code, std::to_chars(code, code + sizeof code, t.search_code).ptr);
                // Each code's name is looked up and converted once; an empty name is kept too, so
                // codes without one are not searched for again.
                auto known = code_names.find(t.search_code);
                if (known == code_names.end())
                    known = code_names
                                .emplace(t.search_code,
                                         journal_text(search_code_name(codes, t.search_code)))
                                .first;
                const std::string& name = known->second;
                if (!name.empty()) {
                    out += ' ';
                    out += name;
                }
                out += '\n';
            }
            // The first account loses the amount in the journal's signs and
            // the second gains it, whatever kinds the two accounts are.
            out += "    ";
            out += names[t.first_account];
            out += "  ";
            append_journal_amount(out, -t.amount);
            out += "\n    ";
            out += names[t.second_account];
            out += "  ";
            append_journal_amount(out, t.amount);
            out += "\n\n";
            // Rounding at each step keeps floating-point error from building up over many
            // transactions until it looked like a difference. A deposit of 100.00 with asset
            // account 5 first and bank account 61 second takes 5 from 0 to -100.00 and 61 from
            // 500.00 to 600.00.
            running[t.first_account] = RoundCents(running[t.first_account] - t.amount);
            running[t.second_account] = RoundCents(running[t.second_account] + t.amount);
        }
        // Compares with the closing balances and takes them over, ready for the next month's
        // opening check.
        balance_entry(out, last_of_month(month),
                      "Balances of " + month_title(month) + " differ from its transactions", names,
                      running, accounts, false, kAdjustmentAccount);
        // Room for the whole journal at the rate of the first month, so that
        // it is not copied again and again as it grows.
        if (&month == &months.front().first)
            out.reserve(out.size() + out.size() * months.size() * 5 / 4 + 65536);
    }
    return out;
}

// Returns 0 when the journal was written, 1 when the export or the output failed, and 2 when the
// arguments are wrong.
int run_journal_export(FileSystem& fs, const std::vector<std::string>& args, std::ostream& out,
                       std::ostream& err) {
    // args: "--journal", FROM, [TO]
    if (args.size() < 2 || args.size() > 3) {
        err << "tally: --journal needs the months FROM [TO] as MM.YY (tally --journal 01.88 12.88)\n";
        return 2;
    }
    const auto from = parse_journal_month(args[1]);
    // With one month given, it is both start and end. A bad FROM is then copied as well, and the
    // check below stops both before they are used.
    const auto to = args.size() == 3 ? parse_journal_month(args[2]) : from;
    if (!from || !to) {
        err << "tally: a month is written MM.YY, for example 09.88 for September 1988\n";
        return 2;
    }
    try {
        const std::string journal = export_journal(fs, *from, *to);
        out << journal;
        // Flushing brings a write error, such as a full disk, into the stream's state before the
        // exit status is taken from it.
        out.flush();
        return out ? 0 : 1;
    } catch (const JournalFailure& f) {
        err << "tally: " << f.message << "; no journal written\n";
        return 1;
    }
}

}  // namespace tw
