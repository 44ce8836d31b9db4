#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tally/tally.h"

namespace tw {

// Unsaved work kept aside when TALLY is ended from outside (the terminal
// hung up, SIGTERM): the month in memory and the changed payee and
// search-code lists go to a recovery file of our own beside the month's
// files, data directory + "R" + the month and year of the account file
// (R09.88 for A09.88). The month's own files and the lists are never
// touched.

// The recovery file of the month in memory.
std::string recovery_file_name(const Tally& t);

// Writes the recovery file when there is unsaved work: the month when the
// accounting selection runs with changes, a list changed in its editor or
// waiting for the next save. Work that equals the files on disk is not
// unsaved; without any, nothing is written. Shows nothing (the terminal may
// be gone); true when a file was written.
bool write_recovery(Tally& t);

// After selection 1 has read the month's files: when a recovery file of the
// month exists, "UNSAVED CHANGES OF <date> <time> WERE FOUND" and "RESTORE
// THEM (Y-N)  [Y]". Enter or "Y" takes the kept month and lists into memory
// as unsaved changes (U saves them, and the recovery file goes with that
// save); "N" removes the recovery file.
void offer_recovery(Tally& t);

// After a save of the month: the recovery file taken back is removed.
void forget_recovery(Tally& t);

// The bytes of a recovery file, and the state they hold.
struct KeptWork {
    int day = 0;      // when the work was kept: day number and
    int seconds = 0;  // seconds since midnight
    // The month is kept when one of its flags is set; its bytes are empty
    // otherwise.
    bool changed = false;
    bool closed_period_changed = false;
    bool list_changed = false;                     // the payees are kept
    bool search_codes_changed = false;             // the search codes are kept
    std::array<std::int16_t, 16> check_numbers{};  // slots 1 to 15 (index 0 unused)
    std::string account_bytes;
    std::string transaction_bytes;
    std::string payee_bytes;        // empty when the list is not kept
    std::string search_code_bytes;  // likewise
    bool month_kept() const { return changed || closed_period_changed; }
};
std::string recovery_bytes(const KeptWork& w);
// Nothing for bytes that are not a whole recovery file.
std::optional<KeptWork> parse_recovery(std::string_view bytes);

}  // namespace tw
