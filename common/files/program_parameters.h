#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// The contents of CONTROL, the settings file all three programs share.
struct ProgramParameters {
    std::string version;         // last written by TALLY; readers ignore it
    std::string data_directory;  // prefix of the monthly file names ("" or "C:\ACCT\")
    int slot_count = 40;
    std::string account_file = "A01.77";      // bare name of the month's account file
    std::string transaction_file = "T01.77";  // bare name of its transaction file
    int foreground = 7;
    int background = 0;
    // Slots 1 to 40 (index 0 unused).
    std::array<std::int16_t, 41> slots{};
    bool old_layout = false;  // the file had no version line

    std::int16_t& slot(int n) { return slots.at(n); }
    std::int16_t slot(int n) const { return slots.at(n); }
};

inline constexpr const char* kControlFile = "CONTROL";
inline constexpr const char* kTallyVersion = "2.200";

// Parses CONTROL. `slots_to_read` < 0 reads as many slots as the file's
// count says (TLY_EDIT); TALLY and TLY_INIT read 40. A file that ends early
// leaves the remaining slots 0. Damaged items throw ProgramFailure.
ProgramParameters parse_control(std::string_view bytes, int slots_to_read = 40);
// The same into `p`, item by item: when an item is damaged, the values read
// before it are kept in `p` and ProgramFailure is thrown.
void parse_control_into(ProgramParameters& p, std::string_view bytes, int slots_to_read = 40);

// Applies the defaults that TALLY applies when a slot is 0: delimiter 124,
// 320 transactions, 300 payees, 300 search codes (the limits also when
// below 0); colours are taken modulo 16 (text) and 8 (background).
void apply_control_defaults(ProgramParameters& p);

// The bytes of CONTROL with the given version text and p.slot_count slots.
std::string control_bytes(const ProgramParameters& p, std::string_view version = kTallyVersion);

}  // namespace tw
