/*
 * Checks the data files of an in-memory file system by giving each to the reader that its
 * upper-cased base name selects. The parsed values are thrown away: a file passes when its reader
 * throws nothing. unreadable_files walks the contents and turns each standard exception or
 * left-over work file into one line of text.
 */
#include "support/file_check.h"

#include <cctype>
#include <exception>

#include "common/checks/check_layout.h"
#include "common/files/account.h"
#include "common/files/payee_list.h"
#include "common/files/program_parameters.h"
#include "common/files/search_code_list.h"
#include "common/files/standard_transactions.h"
#include "common/files/transaction.h"

namespace tw::test {

namespace {

// Without a separator find_last_of gives npos, and npos + 1 is 0, so the whole name is kept.
std::string upper_base_name(const std::string& name) {
    std::string base = name.substr(name.find_last_of("/\\") + 1);
    for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return base;
}

// The length test comes first and keeps the indexes in range. The base must be in upper case
// already, since kind is compared as it stands.
bool is_month_file(const std::string& base, char kind) {
    // A09.88: letter, two digits, a dot, two digits.
    return base.size() == 6 && base[0] == kind &&
           std::isdigit(static_cast<unsigned char>(base[1])) &&
           std::isdigit(static_cast<unsigned char>(base[2])) && base[3] == '.' &&
           std::isdigit(static_cast<unsigned char>(base[4])) &&
           std::isdigit(static_cast<unsigned char>(base[5]));
}

// Reads one file; returns false when the name is no data file.
bool read_back(const std::string& base, const std::string& bytes) {
    if (base == "CONTROL") {
        parse_control(bytes, -1);
    } else if (base.size() == 7 && base.rfind("CHECK", 0) == 0) {
        parse_check_layout(bytes, base);
    } else if (base == "PAYEES") {
        read_payees(bytes, 32767);
    } else if (base == "SRHCODES") {
        read_search_codes(bytes, 32767);
    } else if (base == "TRANSCKS" || base == "TRANSDIS" || base == "TRANSOTR") {
        read_standard_list(bytes, base, 32767);
    } else if (is_month_file(base, 'A')) {
        read_accounts(bytes, base);
    } else if (is_month_file(base, 'T')) {
        read_transactions(bytes, base, 32767);
    } else {
        // A name that no reader claims, such as EDATA220, gets no line, as the caller ignores this
        // result.
        return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> unreadable_files(const MemoryFileSystem& files) {
    std::vector<std::string> problems;
    for (const auto& [name, bytes] : files.contents()) {
        const std::string base = upper_base_name(name);
        // Neither kind would match a reader, so without this test a left-over would go unnoticed.
        if (base.find("$$$") != std::string::npos || base == "COMMIT") {
            problems.push_back(name + ": a work file left behind");
            continue;
        }
        // One try for each file, so that a bad one does not hide those after it.
        try {
            read_back(base, bytes);
        } catch (const std::exception& e) {
            problems.push_back(name + ": " + e.what());
        }
    }
    return problems;
}

}  // namespace tw::test
