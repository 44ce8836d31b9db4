#include "tally/months/recovery.h"

#include <cstdio>

#include "common/dates/day_number.h"
#include "common/files/file_size_limit.h"
#include "common/files/item_stream.h"
#include "common/files/month_files.h"
#include "common/files/over_limit.h"
#include "common/files/payee_list.h"
#include "common/files/search_code_list.h"
#include "tally/accounts/account_pages.h"
#include "tally/screen/closed_banner.h"

namespace tw {

namespace {

constexpr const char* kTitle = "TALLY RECOVERY";
constexpr const char* kEnd = "END";

// A block of bytes: a line with its tag and length, the bytes, a line end.
void put_block(std::string& out, const char* tag, const std::string& bytes) {
    out += std::string("\"") + tag + "\"," + std::to_string(bytes.size()) + "\r\n";
    out += bytes;
    out += "\r\n";
}

bool take_line(std::string_view& in, std::string_view& line) {
    const auto end = in.find("\r\n");
    if (end == std::string_view::npos) return false;
    line = in.substr(0, end);
    in.remove_prefix(end + 2);
    return true;
}

bool take_block(std::string_view& in, const char* tag, std::string& bytes) {
    std::string_view line;
    if (!take_line(in, line)) return false;
    ItemReader head(line, "recovery", Where::ReadRecovery);
    if (head.text() != tag) return false;
    const long long n = head.whole_number();
    if (n < 0 || static_cast<unsigned long long>(n) + 2 > in.size()) return false;
    bytes.assign(in.substr(0, static_cast<std::size_t>(n)));
    in.remove_prefix(static_cast<std::size_t>(n));
    return in.substr(0, 2) == "\r\n" && (in.remove_prefix(2), true);
}

std::string time_text(int seconds) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", (seconds / 3600) % 24, (seconds / 60) % 60);
    return buf;
}

// True when the file holds exactly these bytes.
bool same_as_on_disk(FileSystem& fs, const std::string& name, const std::string& bytes) {
    try {
        const std::optional<std::string> on_disk = fs.read(name);
        return on_disk && *on_disk == bytes;
    } catch (const ProgramFailure&) {
        return false;
    }
}

std::string trimmed(std::string s) {
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

}  // namespace

std::string recovery_bytes(const KeptWork& w) {
    ItemWriter head;
    head.text(kTitle).number(w.day).number(w.seconds).end_line();
    head.number(w.changed)
        .number(w.closed_period_changed)
        .number(w.list_changed)
        .number(w.search_codes_changed)
        .end_line();
    for (int n = 1; n <= 15; ++n) head.number(w.check_numbers[static_cast<std::size_t>(n)]);
    head.end_line();
    std::string out = head.take();
    put_block(out, "A", w.account_bytes);
    put_block(out, "T", w.transaction_bytes);
    put_block(out, "P", w.payee_bytes);
    put_block(out, "S", w.search_code_bytes);
    out += std::string("\"") + kEnd + "\"\r\n";
    return out;
}

std::optional<KeptWork> parse_recovery(std::string_view bytes) {
    KeptWork w;
    try {
        std::string_view in = bytes;
        std::string_view lines[3];
        for (auto& l : lines) {
            if (!take_line(in, l)) return std::nullopt;
        }
        ItemReader title(lines[0], "recovery", Where::ReadRecovery);
        if (title.text() != kTitle) return std::nullopt;
        w.day = title.integer16();
        w.seconds = static_cast<int>(title.whole_number());
        ItemReader flags(lines[1], "recovery", Where::ReadRecovery);
        w.changed = flags.whole_number() != 0;
        w.closed_period_changed = flags.whole_number() != 0;
        w.list_changed = flags.whole_number() != 0;
        w.search_codes_changed = flags.whole_number() != 0;
        ItemReader slots(lines[2], "recovery", Where::ReadRecovery);
        for (int n = 1; n <= 15; ++n)
            w.check_numbers[static_cast<std::size_t>(n)] = slots.integer16();
        if (!take_block(in, "A", w.account_bytes) || !take_block(in, "T", w.transaction_bytes) ||
            !take_block(in, "P", w.payee_bytes) || !take_block(in, "S", w.search_code_bytes))
            return std::nullopt;
        if (in != std::string("\"") + kEnd + "\"\r\n") return std::nullopt;
    } catch (const ProgramFailure&) {
        return std::nullopt;
    }
    return w;
}

std::string recovery_file_name(const Tally& t) {
    const std::string& bare = t.params.account_file;
    return data_file_name(t.params.data_directory, "R" + (bare.empty() ? bare : bare.substr(1)));
}

bool write_recovery(Tally& t) {
    FileSystem& fs = t.machine.files;
    KeptWork w;
    if (t.selection == 1 && t.files_loaded && (t.changed || t.closed_period_changed)) {
        w.account_bytes = account_file_bytes(t.accounts);
        w.transaction_bytes = transaction_file_bytes(t.transactions);
        // A closed month writes only its transaction file.
        const bool saved =
            same_as_on_disk(fs, t.transaction_file_name, w.transaction_bytes) &&
            (month_closed(t) ||
             (same_as_on_disk(fs, t.account_file_name, w.account_bytes) &&
              same_as_on_disk(fs, kControlFile, control_bytes(parameters_to_store(t)))));
        if (saved) {
            w.account_bytes.clear();
            w.transaction_bytes.clear();
        } else {
            w.changed = t.changed;
            w.closed_period_changed = t.closed_period_changed;
            for (int n = 1; n <= 15; ++n)
                w.check_numbers[static_cast<std::size_t>(n)] = t.params.slot(n);
        }
    }
    if (t.list_changed) {
        w.payee_bytes = payee_file_bytes(t.payees);
        w.list_changed = !same_as_on_disk(fs, kPayeesFile, w.payee_bytes);
        if (!w.list_changed) w.payee_bytes.clear();
    }
    if (t.search_codes_changed) {
        w.search_code_bytes = search_code_file_bytes(t.search_codes);
        w.search_codes_changed = !same_as_on_disk(fs, kSearchCodesFile, w.search_code_bytes);
        if (!w.search_codes_changed) w.search_code_bytes.clear();
    }
    if (!w.month_kept() && !w.list_changed && !w.search_codes_changed) return false;
    w.day = t.today;
    w.seconds = static_cast<int>(t.machine.clock.seconds_since_midnight());
    try {
        t.machine.files.write(recovery_file_name(t), recovery_bytes(w), Where::WriteRecovery);
    } catch (const ProgramFailure&) {
        return false;  // the program ends either way; nothing more can be done
    }
    return true;
}

void offer_recovery(Tally& t) {
    FileSystem& fs = t.machine.files;
    const std::string name = recovery_file_name(t);
    // Larger than the month and both lists at their largest: not ours.
    constexpr std::uintmax_t kLargest =
        kLargestControlFile + kLargestAccountFile + 3 * kLargestListFile;
    if (const auto size = fs.size(name); size && *size > kLargest) return;
    std::optional<std::string> bytes = fs.read(name);
    if (!bytes) return;
    std::optional<KeptWork> kept = parse_recovery(*bytes);
    if (!kept) return;  // not ours, or cut short: left alone
    Console& c = t.console;
    for (;;) {
        c.message_line("UNSAVED CHANGES OF " + trimmed(short_date(kept->day)) + " " +
                       time_text(kept->seconds) + " WERE FOUND");
        c.tab(c.message_column);
        c.print("RESTORE THEM (Y-N)  [Y]");
        c.single_key();
        const std::string& a = c.answer;
        if (a == "N" || a == "n") {
            fs.remove(name, Where::WriteRecovery);
            c.new_line();
            return;
        }
        if (a.empty() || a == "Y" || a == "y") break;
    }
    c.new_line();
    if (kept->month_kept()) {
        t.accounts = read_accounts(kept->account_bytes, name);
        build_account_pages(t);  // the totals and the F1 and F2 pages too
        auto kept_transactions =
            read_transactions(kept->transaction_bytes, name, t.transactions.capacity());
        t.transactions = std::move(kept_transactions.table);
        if (kept_transactions.cut)
            over_limit_warning(t, kTransactionWord, t.transactions.capacity());
        for (int n = 1; n <= 15; ++n)
            t.params.slot(n) = kept->check_numbers[static_cast<std::size_t>(n)];
        t.changed = kept->changed;
        t.closed_period_changed = kept->closed_period_changed;
    }
    if (kept->list_changed) {
        t.payees = read_payees(kept->payee_bytes, t.payees.capacity()).table;
        t.list_changed = true;
    }
    if (kept->search_codes_changed) {
        t.search_codes =
            read_search_codes(kept->search_code_bytes, t.search_codes.capacity()).table;
        t.search_codes_changed = true;
    }
    t.recovery_to_forget = name;
}

void forget_recovery(Tally& t) {
    if (t.recovery_to_forget.empty()) return;
    try {
        t.machine.files.remove(t.recovery_to_forget, Where::WriteRecovery);
    } catch (const ProgramFailure&) {
        return;  // asked about again next time
    }
    t.recovery_to_forget.clear();
}

}  // namespace tw
