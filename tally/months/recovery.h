#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/files/commit_set.h"
#include "tally/tally.h"

namespace tw {

// Unsaved work kept aside when TALLY is ended from outside (the terminal
// hung up, SIGTERM, SIGINT, SIGQUIT): the month in memory, the cleared
// flags of a reconcile pass not written yet, a standard-transaction list
// being edited, and the changed payee and search-code lists go to a
// recovery file of our own beside the month's files, data directory + "R"
// + the month and year (R09.88 for A09.88). The month's own files and the
// lists are never touched. The file records the fingerprints of the files
// the work was made from, so that a later save of them is noticed before
// the work is taken back over it.

// The recovery file of the month in memory, and of any month.
std::string recovery_file_name(const Tally& t);
std::string recovery_file_name(const Tally& t, int month, int year);

// Writes the recovery file when there is unsaved work: the month when the
// accounting selection runs with changes, a reconcile pass's flags, a list
// changed in its editor or waiting for the next save. Work that equals the
// files on disk is not unsaved; without any, nothing is written. Shows
// nothing (the terminal may be gone); true when a file was written.
bool write_recovery(Tally& t);

// After selection 1 has read the month's files: when a recovery file of the
// month exists, "UNSAVED CHANGES OF <date> <time> WERE FOUND" and "RESTORE
// THEM (Y-N)  [Y]". Enter or "Y" takes the kept month and lists into memory
// as unsaved changes (U saves them, and the recovery file goes with that
// save); "N" removes the recovery file. When a file the work was made from
// was saved again since, the question names it, says that the later save
// would be undone, and Enter means "N".
void offer_recovery(Tally& t);

// A save taking the restored work along: the standard list taken back,
// and the recovery file removed in the same commit. After the commit,
// restored_work_saved forgets them.
void add_restored_work(Tally& t, CommitSet& set);
void restored_work_saved(Tally& t);

// The bytes of a recovery file, and the state they hold.
struct KeptWork {
    int day = 0;      // when the work was kept: day number and
    int seconds = 0;  // seconds since midnight
    // The month is kept when one of its flags is set; its bytes are empty
    // otherwise (the account bytes also when only its transactions are
    // kept, by a reconcile pass).
    bool changed = false;
    bool closed_period_changed = false;
    bool list_changed = false;                     // the payees are kept
    bool search_codes_changed = false;             // the search codes are kept
    std::array<std::int16_t, 16> check_numbers{};  // slots 1 to 15 (index 0 unused)
    std::string account_bytes;
    std::string transaction_bytes;
    std::string payee_bytes;        // empty when the list is not kept
    std::string search_code_bytes;  // likewise
    // A standard-transaction list: its file ("" for none) and bytes.
    std::string standard_list_name;
    std::string standard_list_bytes;
    // The files the work was made from and their fingerprints then
    // (file_fingerprint); none recorded by files of an earlier version.
    std::vector<std::pair<std::string, std::string>> origins;
    bool month_kept() const { return changed || closed_period_changed; }
};
std::string recovery_bytes(const KeptWork& w);
// Nothing for bytes that are not a whole recovery file.
std::optional<KeptWork> parse_recovery(std::string_view bytes);

}  // namespace tw
