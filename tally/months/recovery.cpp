/*
 * Keeps unsaved work in a recovery file when the program ends, and gives it back when the month is
 * next read. write_recovery gathers into a KeptWork whatever differs from the disk: the month or a
 * reconcile pass, a standard list, payees and search codes, each with the fingerprint of the file
 * it came from. offer_recovery parses that file, warns through saved_since when an origin has
 * changed, and puts the work back into Tally as unsaved. The recovery file then stays until a
 * commit takes in add_restored_work; restored_work_saved must follow that commit.
 */
#include "tally/months/recovery.h"

#include "common/dates/day_number.h"
#include "common/files/file_size_limit.h"
#include "common/files/item_stream.h"
#include "common/files/month_files.h"
#include "common/files/over_limit.h"
#include "common/files/payee_list.h"
#include "common/files/search_code_list.h"
#include "common/files/standard_transactions.h"
#include "common/platform/watched_file_system.h"
#include "tally/accounts/account_pages.h"
#include "tally/screen/closed_banner.h"

namespace tw {

namespace {

constexpr const char* kTitle = "TALLY RECOVERY";
constexpr const char* kEnd = "END";
constexpr const char* kFrom = "FROM";
constexpr const char* kList = "LIST";

// A block of bytes: a line with its tag and length, the bytes, a line end.
void put_block(std::string& out, const char* tag, const std::string& bytes) {
    // Tag A with the bytes HELLO gives "A",5 and a line end, then HELLO and a line end. Because
    // the length is stated, the bytes may hold quotes and line ends of their own.
    out += std::string("\"") + tag + "\"," + std::to_string(bytes.size()) + "\r\n";
    out += bytes;
    out += "\r\n";
}

// Moves `in` past the line end and leaves it alone when there is none. `line` points into the same
// buffer, which must outlive it.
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
    // The 2 is the closing line end: a block of 5 bytes needs 7 still unread. The sign is tested
    // first, since a negative length would turn into a huge unsigned one.
    if (n < 0 || static_cast<unsigned long long>(n) + 2 > in.size()) return false;
    bytes.assign(in.substr(0, static_cast<std::size_t>(n)));
    in.remove_prefix(static_cast<std::size_t>(n));
    return in.substr(0, 2) == "\r\n" && (in.remove_prefix(2), true);
}

// The closing quote is part of the comparison, so the tag L does not match a line that starts with
// "LIST".
bool line_starts_with(std::string_view in, const char* tag) {
    const std::string head = std::string("\"") + tag + "\"";
    return in.substr(0, head.size()) == head;
}

// True when the file holds exactly these bytes.
bool same_as_on_disk(FileSystem& fs, const std::string& name, const std::string& bytes) {
    // A missing or unreadable file counts as different, so in doubt the work is kept.
    try {
        const std::optional<std::string> on_disk = fs.read(name);
        return on_disk && *on_disk == bytes;
    } catch (const ProgramFailure&) {
        return false;
    }
}

}  // namespace

// The order written here is the order parse_recovery reads in, so the two must change together:
// title, flags, check numbers, origins, list name, five blocks, end mark.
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
    // The count comes first because the number of pairs varies. write_recovery adds five at most,
    // well under the 16 that parse_recovery accepts.
    head.text(kFrom).number(static_cast<double>(w.origins.size()));
    for (const auto& [name, fingerprint] : w.origins) head.text(name).text(fingerprint);
    head.end_line();
    head.text(kList).text(w.standard_list_name).end_line();
    std::string out = head.take();
    put_block(out, "A", w.account_bytes);
    put_block(out, "T", w.transaction_bytes);
    put_block(out, "P", w.payee_bytes);
    put_block(out, "S", w.search_code_bytes);
    put_block(out, "L", w.standard_list_bytes);
    // The end mark is what tells a complete file from one cut short after its last block.
    out += std::string("\"") + kEnd + "\"\r\n";
    return out;
}

// Gives a KeptWork only when the whole text fits the layout. A failure thrown by an ItemReader
// ends in nullopt like any other mismatch, so the caller has one case to handle and Tally is not
// touched.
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
        // The origins and the standard list: not in files of an earlier
        // version.
        std::string_view line;
        if (line_starts_with(in, kFrom)) {
            if (!take_line(in, line)) return std::nullopt;
            ItemReader from(line, "recovery", Where::ReadRecovery);
            from.text();
            const long long n = from.whole_number();
            if (n < 0 || n > 16) return std::nullopt;
            for (long long i = 0; i < n; ++i) {
                std::string name = from.text();
                // The name is read in a statement of its own: two reads as arguments of one call
                // could run in either order and swap name and fingerprint.
                w.origins.emplace_back(std::move(name), from.text());
            }
        }
        if (line_starts_with(in, kList)) {
            if (!take_line(in, line)) return std::nullopt;
            ItemReader list(line, "recovery", Where::ReadRecovery);
            list.text();
            w.standard_list_name = list.text();
        }
        if (!take_block(in, "A", w.account_bytes) || !take_block(in, "T", w.transaction_bytes) ||
            !take_block(in, "P", w.payee_bytes) || !take_block(in, "S", w.search_code_bytes))
            return std::nullopt;
        if (line_starts_with(in, "L") && !take_block(in, "L", w.standard_list_bytes))
            return std::nullopt;
        // Whatever is left must be the end mark exactly; extra bytes after it refuse the file too.
        if (in != std::string("\"") + kEnd + "\"\r\n") return std::nullopt;
    } catch (const ProgramFailure&) {
        return std::nullopt;
    }
    return w;
}

// The first character of the bare account file name gives way to R: XABC becomes RABC. The name
// follows the month whose file names were built last, so each month has a recovery file of its
// own.
std::string recovery_file_name(const Tally& t) {
    const std::string& bare = t.params.account_file;
    return data_file_name(t.params.data_directory, "R" + (bare.empty() ? bare : bare.substr(1)));
}

// The same name made from a month and year, for a reconcile pass, whose month need not be the one
// in t.params. Both forms must agree, or offer_recovery would not find the file.
std::string recovery_file_name(const Tally& t, int month, int year) {
    const MonthFileNames names = month_file_names(t.params.data_directory, month, year);
    return data_file_name(t.params.data_directory, "R" + names.bare_account.substr(1));
}

namespace {

// The fingerprint of a file as this run read it (or, never read, as it is
// now).
std::string origin_of(Tally& t, const std::string& name) {
    // The known fingerprint goes before a fresh one: a change made to the file since it was read
    // must still show as a difference in saved_since.
    if (auto known = t.watched_files.known_fingerprint(name)) return *known;
    try {
        return file_fingerprint(t.machine.files.read(name));
    } catch (const ProgramFailure&) {
        // An unreadable file is treated as a missing one, here and in saved_since, so the same
        // state gives the same fingerprint both times.
        return file_fingerprint(std::nullopt);
    }
}

// The month in memory at the accounting screen, when it has unsaved
// changes; false when it has none or they are all on disk.
bool keep_month(Tally& t, KeptWork& w) {
    // Only selection 1 has the month's accounts and transactions in the tables; selection 3, for
    // one, uses the transaction table for a standard list.
    if (t.selection != 1 || !t.files_loaded || !(t.changed || t.closed_period_changed))
        return false;
    FileSystem& fs = t.machine.files;
    w.account_bytes = account_file_bytes(t.accounts);
    w.transaction_bytes = transaction_file_bytes(t.transactions);
    // A closed month writes only its transaction file.
    const bool saved = same_as_on_disk(fs, t.transaction_file_name, w.transaction_bytes) &&
                       (month_closed(t) ||
                        (same_as_on_disk(fs, t.account_file_name, w.account_bytes) &&
                         same_as_on_disk(fs, kControlFile, control_bytes(parameters_to_store(t)))));
    if (saved) {
        w.account_bytes.clear();
        w.transaction_bytes.clear();
        return false;
    }
    w.changed = t.changed;
    w.closed_period_changed = t.closed_period_changed;
    w.origins.emplace_back(t.account_file_name, origin_of(t, t.account_file_name));
    w.origins.emplace_back(t.transaction_file_name, origin_of(t, t.transaction_file_name));
    return true;
}

// The flags a reconcile pass has set and not written: the month's
// transactions alone, saved as a closed month's edits are. The name of
// the month's recovery file; empty when there is nothing.
std::string keep_pass(Tally& t, KeptWork& w) {
    // An unset callback means that there is no pass to keep.
    if (!t.unwritten_pass) return {};
    const Tally::UnwrittenMonth u = t.unwritten_pass();
    if (same_as_on_disk(t.machine.files, u.transaction_file, u.bytes)) return {};
    // account_bytes stays empty, which offer_recovery takes as the sign to leave the accounts
    // alone.
    w.closed_period_changed = true;
    w.transaction_bytes = u.bytes;
    w.origins.emplace_back(u.transaction_file, origin_of(t, u.transaction_file));
    return recovery_file_name(t, u.month, u.year);
}

// A standard-transaction list changed in its editor, or taken back and not
// saved yet.
void keep_standard_list(Tally& t, KeptWork& w) {
    // In the editor the transaction table holds the list and transaction_file_name its file.
    if (t.selection == 3 && t.changed) {
        w.standard_list_name = t.transaction_file_name;
        w.standard_list_bytes = standard_list_bytes(t.transactions);
    } else if (!t.restored_list_name.empty()) {
        w.standard_list_name = t.restored_list_name;
        w.standard_list_bytes = t.restored_list_bytes;
    } else {
        return;
    }
    if (same_as_on_disk(t.machine.files, w.standard_list_name, w.standard_list_bytes)) {
        // An empty name is how write_recovery and offer_recovery know that there is no list, so
        // the name must go along with the bytes.
        w.standard_list_name.clear();
        w.standard_list_bytes.clear();
        return;
    }
    w.origins.emplace_back(w.standard_list_name, origin_of(t, w.standard_list_name));
}

}  // namespace

// True only when a recovery file was written; false both when there is nothing to keep and when
// the write failed.
bool write_recovery(Tally& t) {
    FileSystem& fs = t.machine.files;
    KeptWork w;
    std::string name = recovery_file_name(t);
    if (!keep_month(t, w)) {
        // A pass is looked for only when the month itself is not kept, as both use the same
        // transaction block. Its file name replaces the default because its month may be another
        // one.
        const std::string pass_file = keep_pass(t, w);
        if (!pass_file.empty()) name = pass_file;
    }
    if (w.month_kept()) {
        for (int n = 1; n <= 15; ++n)
            w.check_numbers[static_cast<std::size_t>(n)] = t.params.slot(n);
    }
    keep_standard_list(t, w);
    if (t.list_changed) {
        w.payee_bytes = payee_file_bytes(t.payees);
        // The flag in the file means "differs from the disk", not just "was edited": a list edited
        // and already saved is dropped, and its block is written with length 0.
        w.list_changed = !same_as_on_disk(fs, kPayeesFile, w.payee_bytes);
        if (!w.list_changed) w.payee_bytes.clear();
        if (w.list_changed) w.origins.emplace_back(kPayeesFile, origin_of(t, kPayeesFile));
    }
    if (t.search_codes_changed) {
        w.search_code_bytes = search_code_file_bytes(t.search_codes);
        w.search_codes_changed = !same_as_on_disk(fs, kSearchCodesFile, w.search_code_bytes);
        if (!w.search_codes_changed) w.search_code_bytes.clear();
        if (w.search_codes_changed)
            w.origins.emplace_back(kSearchCodesFile, origin_of(t, kSearchCodesFile));
    }
    if (!w.month_kept() && !w.list_changed && !w.search_codes_changed &&
        w.standard_list_name.empty())
        return false;
    w.day = t.today;
    w.seconds = static_cast<int>(t.machine.clock.seconds_since_midnight());
    try {
        fs.write(name, recovery_bytes(w), Where::WriteRecovery);
    } catch (const ProgramFailure&) {
        return false;  // the program ends either way; nothing more can be done
    }
    return true;
}

namespace {

// The bare names of the files the work was made from that were saved
// again since.
std::vector<std::string> saved_since(Tally& t, const KeptWork& kept) {
    // A file that was missing then and is missing now has equal fingerprints and is not reported.
    std::vector<std::string> names;
    for (const auto& [name, fingerprint] : kept.origins) {
        std::string now;
        try {
            now = file_fingerprint(t.machine.files.read(name));
        } catch (const ProgramFailure&) {
            now = file_fingerprint(std::nullopt);
        }
        if (now == fingerprint) continue;
        // Cuts after the last separator or drive colon: C:\DATA\X.DAT and C:X.DAT both give X.DAT.
        const auto at = name.find_last_of("\\/:");
        names.push_back(at == std::string::npos ? name : name.substr(at + 1));
    }
    return names;
}

// The question, until it is answered; true for restoring.
bool ask_restore(Tally& t, const KeptWork& kept, const std::vector<std::string>& later) {
    Console& c = t.console;
    for (;;) {
        c.message_line("UNSAVED CHANGES OF " + date_and_time_text(kept.day, kept.seconds) +
                       " WERE FOUND");
        if (!later.empty()) {
            std::string names;
            for (const std::string& n : later) names += (names.empty() ? "" : ", ") + n;
            c.tab(c.message_column);
            c.print_line(names + (later.size() == 1 ? " WAS" : " WERE") +
                         " SAVED AGAIN SINCE: RESTORING UNDOES THAT SAVE");
        }
        c.tab(c.message_column);
        c.print(later.empty() ? "RESTORE THEM (Y-N)  [Y]" : "RESTORE THEM ANYWAY (Y-N)  [N]");
        c.single_key();
        const std::string& a = c.answer;
        // Enter follows the default shown: yes normally, but no when restoring would undo a later
        // save. Any other key asks again.
        if (a == "N" || a == "n" || (a.empty() && !later.empty())) return false;
        if (a.empty() || a == "Y" || a == "y") return true;
    }
}

}  // namespace

// Call this only after the month has been read from disk: the file name comes from the month's
// names, a reconcile pass relies on the accounts just read, and edits already in memory would be
// replaced.
void offer_recovery(Tally& t) {
    FileSystem& fs = t.machine.files;
    const std::string name = recovery_file_name(t);
    // Larger than the month and both lists at their largest: not ours.
    constexpr std::uintmax_t kLargest =
        kLargestControlFile + kLargestAccountFile + 4 * kLargestListFile;
    // The size is tested before the read, so that an oversized file is not loaded into memory.
    if (const auto size = fs.size(name); size && *size > kLargest) return;
    std::optional<std::string> bytes = fs.read(name);
    if (!bytes) return;
    std::optional<KeptWork> kept = parse_recovery(*bytes);
    if (!kept) return;  // not ours, or cut short: left alone
    Console& c = t.console;
    if (!ask_restore(t, *kept, saved_since(t, *kept))) {
        // The refused work is deleted, so the question does not come back the next time this month
        // is read.
        fs.remove(name, Where::WriteRecovery);
        c.new_line();
        return;
    }
    c.new_line();
    if (kept->month_kept()) {
        // A reconcile pass kept the transactions alone: the accounts are
        // those just read.
        if (!kept->account_bytes.empty()) {
            t.accounts = read_accounts(kept->account_bytes, name);
            build_account_pages(t);  // the totals and the F1 and F2 pages too
        }
        auto kept_transactions =
            read_transactions(kept->transaction_bytes, name, t.transactions.capacity());
        t.transactions = std::move(kept_transactions.table);
        if (kept_transactions.cut)
            over_limit_warning(t, kTransactionWord, t.transactions.capacity());
        for (int n = 1; n <= 15; ++n)
            t.params.slot(n) = kept->check_numbers[static_cast<std::size_t>(n)];
        // With the flags as they were, the restored month counts as unsaved again and the next
        // save writes it.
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
    if (!kept->standard_list_name.empty()) {
        // The list is not written here but held in Tally until add_restored_work puts it into a
        // commit; until then keep_standard_list can keep it again.
        t.restored_list_name = kept->standard_list_name;
        t.restored_list_bytes = kept->standard_list_bytes;
    }
    // The file is only marked for removal: should the program end before the next save, the work
    // is still on disk.
    t.recovery_to_forget = name;
}

// Call this last when filling a commit, since the removal depends on what the set already holds.
void add_restored_work(Tally& t, CommitSet& set) {
    if (!t.restored_list_name.empty())
        set.add(t.restored_list_name, t.restored_list_bytes, Where::WriteStandardList);
    // A restored list added just above counts as content. With nothing to write, the recovery file
    // stays, as the work in it has not reached the disk.
    if (!t.recovery_to_forget.empty() && !set.empty()) set.remove_with(t.recovery_to_forget);
}

// Only for use after a successful commit, as in close_month: clearing earlier would lose the
// restored list if the commit failed.
void restored_work_saved(Tally& t) {
    t.restored_list_name.clear();
    t.restored_list_bytes.clear();
    t.recovery_to_forget.clear();
}

}  // namespace tw
