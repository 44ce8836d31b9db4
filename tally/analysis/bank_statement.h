#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// A bank's statement as a download holds it: the lines the bank booked on
// one account and, when the file says, its ending balance. The readers of
// the formats (OFX/QFX, CSV) all give this.

struct StatementLine {
    int date = 0;       // day number of the date posted
    double amount = 0;  // to cents; below 0 money out of the account
    // The bank's id of the line (OFX FITID); for a line without one, an id
    // made from its date, amount, text and how often the same line came
    // before it in the file, so that one file's repeats stay apart and the
    // same download gives the same ids again.
    std::string id;
    int check_number = 0;  // 0 for none
    std::string name;
    std::string memo;
    int source_line = 0;  // the line of the file it stands on
};

enum class StatementFormat { Ofx1, Ofx2, Qfx, Csv };

// The format as the import names it on the screen.
const char* format_name(StatementFormat f);

struct BankStatement {
    StatementFormat format = StatementFormat::Csv;
    std::string account_id;  // "" when the file names none (CSV)
    int first_date = 0;      // the period the file names (day numbers);
    int last_date = 0;       // 0 when it names none
    std::vector<StatementLine> lines;
    std::optional<double> ending_balance;
    int balance_date = 0;         // day number, 0 when not given
    bool other_accounts = false;  // the file held other accounts' statements too
};

// A file that does not read as a statement: the message names the file and
// the line ("<file> LINE <n>: <what>").
class StatementError : public std::runtime_error {
  public:
    StatementError(std::string_view file, int line, std::string_view what);
};

// Amounts from 10,000,000.00 on are refused: the reconcile's pictures show
// at most eight whole digits.
inline constexpr double kStatementAmountLimit = 10'000'000.0;

// The line's checks shared by the readers: the date must be a day number
// (1977-2065) and the amount below the limit in size; otherwise
// StatementError for the line. `date` as year, month, day.
int checked_statement_date(int year, int month, int day, std::string_view file, int line);
double checked_statement_amount(double amount, std::string_view file, int line);

// Turns the lines' names and memos into PC characters, and gives every
// line without an id one made of its date, amount and texts
// and the number of equal lines before it; fills the period from the lines'
// dates when the file named none.
void complete_statement(BankStatement& s);

// True when the bytes are an OFX or QFX file (an OFX header, or an <OFX>
// element near the start).
bool looks_like_ofx(std::string_view bytes);

}  // namespace tw
