#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "common/files/bounded_table.h"

namespace tw {

inline constexpr const char* kPayeesFile = "PAYEES";

// A payee: the name a check is made payable to and the memo printed on the
// check; a memo left blank is held as one blank.
struct Payee {
    std::string name;
    std::string memo = " ";
    bool operator==(const Payee&) const = default;
};

// Entries 1 to count in file order, at most the capacity (slot 29).
using PayeeList = BoundedTable<Payee>;

// Parses PAYEES into a new list of the given capacity. A count above the
// capacity reads only the first `capacity` entries and sets `cut` (the
// caller shows over_limit_lines(kPayeesWord, capacity)). A memo that is one
// NUL byte becomes one blank. A damaged file throws ProgramFailure (Other or
// PastEnd); nothing is returned then.
Loaded<PayeeList> read_payees(std::string_view bytes, int capacity);

// A payee answer that chooses from the list: the number it names when the
// answer is a number alone (blanks around it allowed), rounded to a whole
// number; nullopt for any other answer, which is a name ("3M COMPANY").
std::optional<double> payee_list_number(std::string_view answer);

// The bytes of PAYEES: the count line with a blank before and after it
// (" 12 "), then one line per entry, a one-blank memo written as NUL.
std::string payee_file_bytes(const PayeeList& list);

}  // namespace tw
