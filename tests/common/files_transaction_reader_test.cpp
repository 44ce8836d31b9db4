// The quick transaction reader against the item reader: for every file,
// well formed or damaged, both give the same table or the same failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files/month_transaction_reader.h"
#include "common/files/number_text.h"
#include "common/files/transaction.h"

namespace tw {
namespace {

// What a reader made of a file: the table and count, or the failure.
struct Outcome {
    std::vector<Transaction> records;
    // Stays -1 when the reader throws, so a failure cannot compare equal to a file that announces
    // zero records.
    int announced = -1;
    bool cut = false;
    std::string failure;
    // Compares the failure text along with the records, so two readers that fail differently count
    // as different.
    bool operator==(const Outcome&) const = default;
};

// Runs one reader and turns its result or its ProgramFailure into a comparable value. Another kind
// of exception is not caught here and fails the test that called it.
template <class Read>
Outcome outcome_of(Read read) {
    Outcome o;
    try {
        Loaded<TransactionTable> loaded = read();
        o.records.assign(loaded.table.begin(), loaded.table.end());
        o.announced = loaded.announced;
        o.cut = loaded.cut;
    } catch (const ProgramFailure& f) {
        // Number, location and message go into one string, so both readers must agree on which
        // record they blame and how they word it.
        o.failure = std::to_string(f.number()) + " " + std::to_string(f.location()) + " " + f.what();
    }
    return o;
}

// These are plain C strings, and the test builds each std::string from the pointer alone, so an
// entry ends at its first zero byte. In the entries with \x1a, the next character must not be a
// hexadecimal digit, or it would become part of the escape.
const char* const kFiles[] = {
    // As the writer makes them.
    "0\r\n",
    "2\r\n12.34,61,12,4277,\"GROCERIES\",3,1041,\" \"\r\n-.5,2,61,0,\"\",0,0,\"x\"\r\n",
    "1\r\n-1234567.89,75,1,32507,\"LIMITS\",-32768,32767,\"o\"\r\n",
    // Forms the writer never makes but the item reader takes.
    "1\n+5,61,1,10,\"LF ONLY\",0,0,\"i\"\n",
    "1\r\n1E2,61,1,10,\"EXPONENT\",0,0,\"o\"\r\n",
    "1\r\n1.5D1,61,1,10,\"D EXPONENT\",0,0,\"o\"\r\n",
    "1\r\n12345678901234567,61,1,10,\"LONG\",0,0,\" \"\r\n",
    "1\r\n  7 ,\t61, 1 ,10,UNQUOTED COMMENT ,0,0,\r\n",
    "1\r\n7,61,1,10,\"JUNK\"AFTER,0,0,x\r\n",
    "1\r\n7,61,1,\r\n10,\"SPLIT\",0,0,x\r\n\r\n",
    "1\r7,61,1,10,\"CR ONLY\",0,0,x\r",
    "1\r\n7,61,1,10,\"EOF BYTE\",0,0,x\r\n\x1aGARBAGE",
    "1\r\n7,61,1,10,\"EOF BYTES\",0,0,x\r\n\x1a \x1a\r\n",
    "1\r\n,61,1,,\"EMPTY NUMBERS\",,,\r\n",
    "1\r\n5.,61,1,10,\"POINT\",0,0,x\r\n",
    "-0\r\n",
    "3\r\n1,61,1,10,\"CUT\",0,0,x\r\n2,61,1,10,\"\",0,0,x\r\n",
    "1\r\n.125,61,1,10,\"ROUNDED\",0,0,x\r\n",
    "1.0\r\n7,61.0,1,10,\"POINTS IN WHOLE NUMBERS\",3.0,-0,x\r\n",
    "1\r\n1234567890123456789,61,1,10,\"NINETEEN DIGITS\",0,0,x\r\n",
    "1\r\n7,61,1,10,\"\",0,0,\"\"\r\n",
    "1\r\n7,61,1,10,\"A\" ,0,0,x\r\n",
    // Damage.
    "",
    "-1\r\n",
    "1.5\r\n",
    "40000\r\n",
    "2\r\n1,61,1,10,\"ONE\",0,0,x\r\n",
    "1\r\nX,61,1,10,\"LETTER\",0,0,x\r\n",
    "1\r\n1,76,1,10,\"ACCOUNT\",0,0,x\r\n",
    "1\r\n1,61,0,10,\"ACCOUNT\",0,0,x\r\n",
    "1\r\n1,61,1,32508,\"DATE\",0,0,x\r\n",
    "1\r\n1,61,1,-1,\"DATE\",0,0,x\r\n",
    "1\r\n1,61,1,10,\"FLAG\",0,0,y\r\n",
    "1\r\n1,61,1,10,\"FLAG\",0,0,\"xx\"\r\n",
    "1\r\n1,61,1,10,\"OPEN QUOTE,0,0,x\r\n",
    "1\r\n1,61,1,10,\"CODE\",1.5,0,x\r\n",
    "1\r\n1,61,1,10,\"NUMBER\",0,40000,x\r\n",
    "1\r\n\"1\",61,1,10,\"QUOTED\",0,0,x\r\n",
    "1\r\n1e400,61,1,10,\"HUGE\",0,0,x\r\n",
    "1\r\n1 2,61,1,10,\"BLANK\",0,0,x\r\n",
    "1\r\n1,61,1,10,\"MORE\",0,0,x\r\n2,61,1,10,\"\",0,0,x\r\n",
    "1\r\n1,61,1,10,\"JUNK AFTER\",0,0,x\r\nJUNK\r\n",
    "1\r\n-,61,1,10,\"SIGN ONLY\",0,0,x\r\n",
    "1\r\n.,61,1,10,\"POINT ONLY\",0,0,x\r\n",
    "1\r\n1,61,1,10,\"ACROSS\r\nLINES\",0,0,x\r\n",
    "1\r\n1,61,1,10,\"QUOTE AT\nLF\",0,0,x\r\n",
    "1\r\n1,61,1,10,\"CODE\",32768,0,x\r\n",
    "1\r\n1,61,1,10,\"NUMBER\",0,-32769,x\r\n",
    "1\r\n1,61,1,10,\"TEXT ENDS THE FILE",
    "1\r\n1,61,1,10,\"CUT\",0,",
};

TEST(QuickTransactionReader, GivesWhatTheItemReaderGives) {
    for (const char* text : kFiles) {
        const std::string bytes(text);
        SCOPED_TRACE(bytes);
        // A capacity of 2 lets the short entries reach the cut: the file that announces 3 and
        // holds two records loads both and is marked as cut.
        const Outcome slow =
            outcome_of([&] { return read_transactions_item_by_item(bytes, "T09.88", 2); });
        EXPECT_EQ(outcome_of([&] { return read_transactions(bytes, "T09.88", 2); }), slow);
        // Into a table that held another month, longer and shorter.
        for (int held : {0, 1, 3}) {
            // The table is refilled for every file and every starting size. With a capacity of 2,
            // asking for 3 old records stops at two, which is the full table.
            TransactionTable table(2);
            for (int n = 0; n < held && !table.full(); ++n) {
                Transaction old;
                old.comment = "AN OLD COMMENT LONGER THAN ANY INLINE TEXT";
                // A flag and a comment left over from the old record would show up in the
                // comparison if the reader failed to overwrite them.
                old.cleared = 'x';
                table.append(old);
            }
            const Outcome into = outcome_of([&] {
                Loaded<TransactionTable> l{TransactionTable(2)};
                l.announced = read_transactions_into(table, bytes, "T09.88");
                // The reader into a table returns only the announced count, so the cut is worked
                // out here: 3 announced against a capacity of 2 is cut, 2 is not.
                l.cut = l.announced > table.capacity();
                l.table = table;
                return l;
            });
            EXPECT_EQ(into, slow) << "into a table of " << held;
            // After a failure the old records must be gone too, so a caller cannot take them for
            // the month that failed to load.
            if (!slow.failure.empty()) {
                EXPECT_TRUE(table.empty());
            }
        }
    }
}

TEST(QuickTransactionReader, TakesTheFilesTheWriterMakes) {
    TransactionTable month(320);
    for (int i = 0; i < 320; ++i) {
        Transaction r;
        // Signs alternate, and i = 7 gives -(93.59 + 0.07) = -93.66.
        r.amount = (i % 2 ? -1 : 1) * (i * 13.37 + 0.01 * (i % 100));
        // Reading rounds amounts to cents, so they must already be rounded here or the table read
        // back would differ from the one written.
        r.amount = RoundCents(r.amount);
        r.first_account = 1 + i % 75;
        r.second_account = 61 + i % 15;
        // The largest product is 319 * 97 = 30943, below the date limit of 32507, so every date is
        // valid and fits 16 bits.
        r.date = static_cast<std::int16_t>(i * 97 % 32508);
        // Lengths run from 0 to 39, so empty comments are covered as well.
        r.comment = std::string(static_cast<std::size_t>(i % 40), 'A' + i % 26);
        r.search_code = static_cast<std::int16_t>(i - 100);
        r.number = static_cast<std::int16_t>(i * 101 - 16000);
        // Steps through the four flags in turn: x, blank, i and o.
        r.cleared = "x io"[i % 4];
        month.append(r);
    }
    const std::string bytes = transaction_file_bytes(month);
    const auto quick = read_well_formed_transactions(bytes, 320);
    // An empty optional would mean the quick reader did not take the file, so this stops the test
    // before the value is used.
    ASSERT_TRUE(quick.has_value());
    EXPECT_EQ(quick->table, month);
    EXPECT_EQ(quick->announced, 320);
}

}  // namespace
}  // namespace tw
