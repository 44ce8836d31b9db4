/*
 * Builds, as text, the CONTROL and the account file that tests can compare with what a first run
 * of TLY_INIT writes. The bytes are put together here without the program's own file writers, so a
 * change in a writer shows up as a difference.
 */
#pragma once
#include <string>
#include <string_view>

namespace tw::test {

// The files a first run of TLY_INIT writes, as expected bytes.

// CONTROL as a first run writes it for the bare names given, colours 7 on
// `background`, display card `card`.
inline std::string first_run_control(std::string_view account, std::string_view transactions,
                                     int background = 1, int card = 0, std::string_view path = "") {
    // For A09.88 and T09.88 with the defaults this line reads "Version
    // ","","",40,"A09.88","T09.88",7,1 and the slots follow it.
    std::string s = "\"Version \",\"\",\"" + std::string(path) + "\",40,\"" + std::string(account) +
                    "\",\"" + std::string(transactions) + "\",7," + std::to_string(background) +
                    "\r\n";
    // One line for each of the 40 slots, in order; a slot not named below is 0.
    for (int slot = 1; slot <= 40; ++slot) {
        int v = 0;
        if (slot == 18) v = card;
        if (slot == 20) v = 8192;
        if (slot == 22) v = 124;
        if (slot == 24) v = 1;
        if (slot == 28) v = 320;
        if (slot == 29 || slot == 30) v = 300;
        s += std::to_string(v) + "\r\n";
    }
    return s;
}

// A new account file: the default names, balances 0, the month open.
inline std::string new_account_file() {
    std::string s;
    // A line's position gives the account number, so accounts without a name need their line too.
    for (int n = 1; n <= 75; ++n) {
        const char* name = "";
        switch (n) {
            case 1:
                name = "CASH";
                break;
            case 2:
                name = "MEDICAL";
                break;
            case 3:
                name = "CAR";
                break;
            case 4:
                name = "SAVINGS";
                break;
            case 5:
                name = "INSURANCE";
                break;
            case 6:
                name = "HOUSE";
                break;
            case 7:
                name = "CREDIT CARD";
                break;
            case 8:
            case 9:
                // A single space, not the empty name that the accounts under default get.
                name = " ";
                break;
            case 10:
                name = "UTILITIES";
                break;
            case 61:
                name = "CHECKING";
                break;
            case 62:
                name = "SAVING ACT";
                break;
            default:
                break;
        }
        s += "\"" + std::string(name) + "\",0,0\r\n";
    }
    // The last line is the closed flag, 0 for an open month.
    return s + "0\r\n";
}

inline constexpr std::string_view kListNames[] = {"PAYEES", "TRANSCKS", "TRANSDIS", "TRANSOTR",
                                                  "SRHCODES"};

}  // namespace tw::test
