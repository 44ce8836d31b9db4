/*
 * Turns the bytes of an OFX or QFX download into a BankStatement. The format and the line numbers
 * come from the bytes themselves; the rest comes from libofx, which parses a temporary copy and
 * calls back into a Reading that gathers what it hands over. A bad date or amount is not thrown
 * through libofx: the first one is kept in the Reading and thrown after the context is freed. Once
 * an account id is known, what belongs to another account is passed over.
 */
#include "tally/analysis/ofx_statement.h"

#include <libofx/libofx.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>

#include "common/display/upper_case.h"

namespace tw {

namespace {

// The line each <STMTTRN> of the file starts on, in file order: libofx
// hands the transactions over in that order without their place.
std::vector<int> transaction_lines(std::string_view bytes) {
    const std::string u = upper_case(bytes);
    std::vector<int> lines;
    int line = 1;
    std::size_t counted = 0;
    for (std::size_t at = u.find("<STMTTRN>"); at != std::string::npos;
         at = u.find("<STMTTRN>", at + 1)) {
        line += static_cast<int>(std::count(u.begin() + static_cast<long>(counted),
                                            u.begin() + static_cast<long>(at), '\n'));
        counted = at;
        lines.push_back(line);
    }
    return lines;
}

StatementFormat ofx_format(std::string_view bytes, const std::string& file_name) {
    // The marks are looked for in the first 8192 bytes only. The QFX test goes first, so an XML
    // file with an INTU tag there is Qfx and not Ofx2.
    const std::string u = upper_case(bytes.substr(0, 8192));
    if (upper_case(file_name).ends_with(".QFX") || u.find("<INTU.") != std::string::npos)
        return StatementFormat::Qfx;
    if (u.find("<?XML") != std::string::npos || u.find("<?OFX") != std::string::npos)
        return StatementFormat::Ofx2;
    return StatementFormat::Ofx1;
}

// The calendar date libofx made of a date: it keeps dates in UTC.
std::tm utc_date(std::time_t t) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    return tm;
}

struct Reading {
    BankStatement statement;
    std::string file_name;
    std::vector<int> lines;
    bool statement_seen = false;
    bool account_seen = false;
    std::size_t transactions_seen = 0;
    std::optional<StatementError> failure;
};

// A file may hold the statements of several accounts: the first account
// is read, the others are left out (and named as left out).
bool of_the_account(Reading& r, int id_valid, const char* id) {
    // What comes without a valid account id, or before any account was seen, counts as the
    // account's own.
    if (!id_valid || !r.account_seen || r.statement.account_id == id) return true;
    r.statement.other_accounts = true;
    return false;
}

int on_account(const OfxAccountData data, void* user) {
    auto& r = *static_cast<Reading*>(user);
    if (!r.account_seen && data.account_id_valid) {
        r.statement.account_id = data.account_id;
        r.account_seen = true;
    }
    return 0;
}

int on_transaction(const OfxTransactionData data, void* user) {
    auto& r = *static_cast<Reading*>(user);
    // Counted before any return, so that a transaction left out still uses up its place in
    // `lines`.
    const std::size_t k = r.transactions_seen++;
    if (r.failure || !of_the_account(r, data.account_id_valid, data.account_id)) return 0;
    StatementLine l;
    // 0 stands for an unknown line, when libofx hands over more transactions than there were tags.
    l.source_line = k < r.lines.size() ? r.lines[k] : 0;
    try {
        if (!data.date_posted_valid) throw StatementError(r.file_name, l.source_line, "NO DATE");
        if (!data.amount_valid) throw StatementError(r.file_name, l.source_line, "NO AMOUNT");
        const std::tm d = utc_date(data.date_posted);
        // tm_year counts from 1900 and tm_mon from 0: 5 March 2024 arrives as 124, 2, 5.
        l.date = checked_statement_date(d.tm_year + 1900, d.tm_mon + 1, d.tm_mday, r.file_name,
                                        l.source_line);
        l.amount = checked_statement_amount(data.amount, r.file_name, l.source_line);
    } catch (const StatementError& e) {
        // Kept and not thrown on, so that no exception unwinds through libofx's own frames.
        r.failure = e;
        return 0;
    }
    if (data.fi_id_valid) l.id = data.fi_id;
    if (data.check_number_valid) l.check_number = std::atoi(data.check_number);
    // 0 means no check number, and a number outside the range becomes 0 as well: 1204 stays, 40000
    // gives 0.
    if (l.check_number < 0 || l.check_number > 32767) l.check_number = 0;
    if (data.name_valid) l.name = data.name;
    if (data.memo_valid) l.memo = data.memo;
    r.statement.lines.push_back(l);
    return 0;
}

int on_statement(const OfxStatementData data, void* user) {
    auto& r = *static_cast<Reading*>(user);
    if (r.statement_seen || !of_the_account(r, data.account_id_valid, data.account_id)) return 0;
    r.statement_seen = true;
    if (data.ledger_balance_valid) r.statement.ending_balance = data.ledger_balance;
    if (data.ledger_balance_date_valid) {
        const std::tm d = utc_date(data.ledger_balance_date);
        try {
            r.statement.balance_date =
                checked_statement_date(d.tm_year + 1900, d.tm_mon + 1, d.tm_mday, r.file_name, 0);
        } catch (const StatementError&) {
            // A balance date the books cannot hold is dropped, where a transaction's date would
            // fail the reading.
            r.statement.balance_date = 0;
        }
    }
    if (data.date_start_valid && data.date_end_valid) {
        const std::tm a = utc_date(data.date_start), b = utc_date(data.date_end);
        try {
            r.statement.first_date =
                checked_statement_date(a.tm_year + 1900, a.tm_mon + 1, a.tm_mday, r.file_name, 0);
            r.statement.last_date =
                checked_statement_date(b.tm_year + 1900, b.tm_mon + 1, b.tm_mday, r.file_name, 0);
        } catch (const StatementError&) {
            // Both ends or neither: the first date may be set already when the last one throws.
            r.statement.first_date = r.statement.last_date = 0;
        }
    }
    return 0;
}

// A file only this reading knows, removed when it ends.
class PrivateCopy {
  public:
    explicit PrivateCopy(std::string_view bytes) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tallywise-ofx-XXXXXX").string();
        const int fd = mkstemp(pattern.data());
        if (fd < 0) return;
        path_ = pattern;
        std::size_t done = 0;
        // write may take fewer bytes than asked, so the loop goes on from where it stopped. An
        // error leaves `done` short and the copy not whole.
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::close(fd);
        whole_ = done == bytes.size();
    }
    // Runs on a return and on an exception alike, so read_ofx_statement need not remove the file
    // itself.
    ~PrivateCopy() {
        if (!path_.empty()) std::remove(path_.c_str());
    }
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;
    bool whole() const { return whole_ && !path_.empty(); }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    bool whole_ = false;
};

// libofx writes its messages to the terminal unless told not to; the
// screen is ours.
void silence_libofx() {
    ofx_PARSER_msg = ofx_DEBUG_msg = ofx_DEBUG1_msg = ofx_DEBUG2_msg = ofx_DEBUG3_msg = 0;
    ofx_DEBUG4_msg = ofx_DEBUG5_msg = ofx_STATUS_msg = ofx_INFO_msg = 0;
    ofx_WARNING_msg = ofx_ERROR_msg = 0;
}

}  // namespace

BankStatement read_ofx_statement(std::string_view bytes, const std::string& file_name) {
    Reading r;
    r.file_name = file_name;
    r.statement.format = ofx_format(bytes, file_name);
    r.lines = transaction_lines(bytes);
    PrivateCopy copy(bytes);
    // Tested before the parse, as a copy cut short could pass for a shorter statement.
    if (!copy.whole()) throw StatementError(file_name, 0, "CANNOT BE READ");
    silence_libofx();
    LibofxContextPtr context = libofx_get_new_context();
    ofx_set_account_cb(context, on_account, &r);
    ofx_set_transaction_cb(context, on_transaction, &r);
    ofx_set_statement_cb(context, on_statement, &r);
    libofx_proc_file(context, copy.path().c_str(), OFX);
    libofx_free_context(context);
    if (r.failure) throw *r.failure;
    if (!r.statement_seen) throw StatementError(file_name, 0, "NO STATEMENT IN THIS OFX FILE");
    complete_statement(r.statement);
    // A member of a local object is copied on return unless it is moved.
    return std::move(r.statement);
}

}  // namespace tw
