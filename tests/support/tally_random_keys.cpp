/*
 * Makes repeatable key sequences to drive TALLY with, and checks the files that such a run leaves
 * behind. The two key makers draw from a Generator seeded by the caller: one takes each key from
 * pick, the other mixes those keys with whole phrases and commands. tally_file_faults works on its
 * own after a run; it reads the files back and works the month balances out again from their
 * transactions. An empty result is the sign of success.
 */
#include "support/tally_random_keys.h"

#include "support/file_check.h"

#include <cctype>
#include <cmath>
#include <map>
#include <sstream>

#include "common/errors/failure.h"
#include "common/files/account.h"
#include "common/files/transaction.h"
#include "tally/accounts/posting.h"
#include "tally/months/recovery.h"

namespace tw::test {

namespace {

// SplitMix64: small, fast and the same everywhere.
class Generator {
  public:
    explicit Generator(std::uint64_t seed) : state_(seed) {}
    // The state moves on by a fixed step and the mixing works on a copy, so the mixed value never
    // feeds back. The unsigned arithmetic wraps by definition, which keeps the results the same on
    // each machine.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // n must be above 0, since it is the divisor.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

  private:
    std::uint64_t state_;
};

Key pick(Generator& g) {
    static constexpr const char* kCommandLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The limits below add up: a roll of 0 to 13 is a printable character (14 in 100), 14 to 29 a
    // digit (16 in 100), and 98 or 99 falls through to the scan code at the end. Each draw moves
    // the generator on, so a changed limit or an added draw changes the later keys of a seed as
    // well.
    const int roll = g.below(100);
    // 32 + 0 to 94 gives 32 to 126, the printable ASCII characters.
    if (roll < 14) return Key::character(static_cast<std::uint8_t>(32 + g.below(95)));
    if (roll < 30) return Key::character(static_cast<std::uint8_t>('0' + g.below(10)));
    if (roll < 46) return Key::character(kEnter);
    if (roll < 52) return Key::character(kEscape);
    if (roll < 57) return Key::character(kBackspace);
    if (roll < 66) return function_key(1 + g.below(10));
    if (roll < 71) return Key::scan(alt_letter_scan(static_cast<char>('a' + g.below(26))));
    if (roll < 84) return Key::character(static_cast<std::uint8_t>(kCommandLetters[g.below(26)]));
    if (roll < 90) return Key::character(static_cast<std::uint8_t>("YNyn"[g.below(4)]));
    if (roll < 94) return Key::character(static_cast<std::uint8_t>(" .-,"[g.below(4)]));
    if (roll < 97) return Key::character(static_cast<std::uint8_t>(128 + g.below(128)));
    // Control characters 0 to 31, which can give Enter, Esc or Backspace once more.
    if (roll < 98) return Key::character(static_cast<std::uint8_t>(g.below(32)));
    return Key::scan(static_cast<std::uint8_t>(1 + g.below(140)));
}

void type_text(std::vector<Key>& keys, const std::string& text) {
    for (char c : text) keys.push_back(Key::character(static_cast<std::uint8_t>(c)));
}

// A phrase a user types at a prompt: a number, an amount, a date, a word,
// each mostly closed with Enter.
void add_phrase(Generator& g, std::vector<Key>& keys) {
    // Plain answers stand beside edge cases such as 32767 and 32768, the two sides of the signed
    // 16-bit limit. "N" is listed twice and so comes twice as often as the others.
    static constexpr const char* kNumbers[] = {"0",  "1",   "2",  "12", "60",    "61",   "62",
                                               "75", "76",  "99", "-1", "32767", "32768", "5",
                                               "3",  "100", "4",  "13", "1041",  "+",     "",
                                               "8",  "10",  "88", "1988", "N", "Y", "N"};
    static constexpr const char* kAmounts[] = {"12.34",     "-5",  ".01",   "0",    "1e9",
                                               "99999999",  "1.", "45.5",  "1200", "-0",
                                               "123456789.99", "1,000", "--1", "9.999", "."};
    // Real dates are mixed with impossible ones: 2/29/88 exists because 1988 is a leap year, 2/30
    // never does.
    static constexpr const char* kDates[] = {"9/15",  "9/15/88", "13/45/88", "2/29/88", "2/30",
                                             "1/1/00", "12/31/99", "0/0", "9/", "/", "9-15-88",
                                             "99/99/99"};
    static constexpr const char* kWords[] = {"GROCERIES", "CASH", "x", "i", "o", "*", "?",
                                             "A", "PAY*", "\"", ",", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"};
    // Numbers get 35 rolls in 100, amounts 20, dates 15 and words 30.
    const int roll = g.below(100);
    std::string text;
    if (roll < 35) {
        text = kNumbers[g.below(std::size(kNumbers))];
    } else if (roll < 55) {
        text = kAmounts[g.below(std::size(kAmounts))];
    } else if (roll < 70) {
        text = kDates[g.below(std::size(kDates))];
    } else {
        text = kWords[g.below(std::size(kWords))];
    }
    type_text(keys, text);
    // Two phrases in ten stay without Enter, so the keys that follow run on in the same answer.
    if (g.below(10) < 8) keys.push_back(Key::character(kEnter));
}

std::string base_name(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool month_file_name(const std::string& name, char kind) {
    // Matches names such as A09.88. Only the shape is checked, so A13.88 passes too. The casts
    // matter because isdigit is undefined for a negative char.
    return name.size() == 6 && name[0] == kind && std::isdigit(static_cast<unsigned char>(name[1])) &&
           std::isdigit(static_cast<unsigned char>(name[2])) && name[3] == '.' &&
           std::isdigit(static_cast<unsigned char>(name[4])) &&
           std::isdigit(static_cast<unsigned char>(name[5]));
}

constexpr int kAnyCapacity = 32767;

std::string balance_faults(const std::string& path, const std::string& account_bytes,
                           const std::map<std::string, std::string>& all) {
    // This can throw ProgramFailure on a damaged file; tally_file_faults catches it.
    const AccountTable accounts = read_accounts(account_bytes, path);
    std::string transaction_path = path;
    // The path must end in a six-character month name, so the sixth character from the end is its
    // kind letter: A09.88 becomes T09.88 in the same directory.
    transaction_path[transaction_path.size() - 6] = 'T';
    const auto t = all.find(transaction_path);
    if (t == all.end()) return "";
    if (accounts.closed) return "";
    const TransactionTable transactions =
        read_transactions(t->second, transaction_path, kAnyCapacity).table;
    // The posting is done on a copy, since the balances as stored are needed for the comparison.
    // Each current balance goes back to its opening first, or the transactions would count twice.
    AccountTable posted = accounts;
    for (int n = 1; n <= kAccountCount; ++n) posted.at(n).current = posted.at(n).opening;
    for (int i = 1; i <= transactions.count(); ++i) apply_posting(posted, transactions.at(i), 1);
    std::ostringstream out;
    for (int n = 1; n <= kAccountCount; ++n) {
        // Sums of doubles drift by tiny fractions, so half a cent is allowed: 25.00 against 25.01
        // is reported, a difference of a billionth is not.
        if (std::fabs(posted.at(n).current - accounts.at(n).current) > 0.005) {
            out << path << ": account " << n << " holds " << accounts.at(n).current
                << " but its opening and transactions make " << posted.at(n).current << "\n";
        }
    }
    return out.str();
}

}  // namespace

std::vector<Key> random_tally_keys(std::uint64_t seed, int count) {
    // Multiplying by an odd number modulo 2^64 maps different seeds to different states.
    Generator g(seed * 0x2545F4914F6CDD1Dull + 1);
    std::vector<Key> keys;
    // count must not be negative: the cast would turn it into a huge size and reserve would throw.
    keys.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) keys.push_back(pick(g));
    return keys;
}

std::vector<Key> random_tally_phrases(std::uint64_t seed, int count) {
    Generator g(seed * 0x9E3779B97F4A7C15ull + 7);
    std::vector<Key> keys;
    while (static_cast<int>(keys.size()) < count) {
        const int roll = g.below(100);
        if (roll < 20) {
            // An accounting command; leaving (Q, X) and the closing (M) seldom.
            char letter = static_cast<char>('A' + g.below(26));
            // Three times in four these letters become T. Q, X and M then each come once in 104
            // command draws instead of once in 26, while T rises to one in 8 (3.25 of 26).
            if ((letter == 'Q' || letter == 'X' || letter == 'M') && g.below(4) != 0) letter = 'T';
            keys.push_back(Key::character(static_cast<std::uint8_t>(letter)));
        } else if (roll < 55) {
            add_phrase(g, keys);
        } else if (roll < 62) {
            keys.push_back(Key::character(static_cast<std::uint8_t>("12345678Ii"[g.below(10)])));
        } else {
            keys.push_back(pick(g));
        }
    }
    // A phrase adds several keys at once and can run past count; the cut may fall in the middle of
    // it.
    keys.resize(static_cast<std::size_t>(count));
    return keys;
}

std::string tally_file_faults(const MemoryFileSystem& files) {
    std::ostringstream out;
    for (const std::string& line : unreadable_files(files)) out << line << "\n";
    const auto& all = files.contents();
    for (const auto& [path, bytes] : all) {
        const std::string name = base_name(path);
        try {
            // The balances need the month's transaction file as well, hence the whole map is
            // handed on.
            if (month_file_name(name, 'A')) {
                out << balance_faults(path, bytes, all);
            } else if (month_file_name(name, 'R')) {
                if (!parse_recovery(bytes)) out << path << ": not a whole recovery file\n";
            }
        } catch (const ProgramFailure&) {
            // unreadable_files has told of it.
        }
    }
    return out.str();
}

}  // namespace tw::test
