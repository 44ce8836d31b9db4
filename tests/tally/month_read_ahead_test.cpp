// The searches through many months read the months ahead on a small pool
// of threads: every screen, pause, message and file is the same as when
// each month is read when its turn comes (a file system that cannot be
// read from several threads), over a range with missing, damaged, cut and
// oversized months.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/files/account.h"
#include "common/files/file_size_limit.h"
#include "common/files/month_files.h"
#include "common/files/transaction.h"
#include "support/headless_machine.h"
#include "support/month_fixture.h"

namespace tw {
namespace {

// Four years of months, January 1985 to December 1988, with damage.
void put_months(MemoryFileSystem& files) {
    AccountTable accounts = read_accounts(test::september_1988_account_bytes(), "A09.88");
    for (int year = 1985; year <= 1988; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const int records = year == 1987 && month == 1 ? 330 : 20;  // past the 320 a month holds
            TransactionTable table(kMaxTableCapacity);
            for (int i = 0; i < records; ++i) {
                Transaction r;
                r.amount = 100 + (i * 7 + month * 3 + year) % 60 + 0.25 * (i % 4);
                r.first_account = 61;
                r.second_account = 1 + i % 20;
                r.comment = (i % 5 ? "GROCERIES " : "RENT ") + std::to_string(month * 100 + i);
                r.search_code = static_cast<std::int16_t>(i % 9);
                r.number = static_cast<std::int16_t>(1000 + i);
                r.cleared = "x io"[i % 4];
                table.append(r);
            }
            accounts.at(61).opening = accounts.at(61).current;
            accounts.at(61).current += month;
            files.put(bare_transaction_file_name(month, year), transaction_file_bytes(table));
            files.put(bare_account_file_name(month, year), account_file_bytes(accounts));
        }
    }
    files.remove("T03.85", Where::Unknown);
    files.put("T07.86", "2\r\n125,61,10,0,\"ONE OF TWO\",7,110,\" \"\r\n");
    files.put("T05.87", "1\r\n1,61,1,0,\"\",0,0,x\r\n" + std::string(kLargestListFile, ' '));
    files.put("T08.88", "1\r\n1E2,61,1,0,\"AN EXPONENT\",0,0,x\r\n");  // the item reader's to read
    std::string damaged = files.get("A06.86");
    damaged.replace(damaged.find("\r\n") + 2, 0, "\"BROKEN\",X,Y\r\n");
    files.put("A06.87", damaged);
    files.remove("A10.88", Where::Unknown);
}

struct Seen {
    std::vector<std::string> screens;
    std::map<std::string, std::string> files;
    std::size_t keys_left = 0;
    int beeps = 0;
    std::string printed;
    bool operator==(const Seen&) const = default;
};

Seen run(std::string_view keys, bool read_ahead) {
    test::HeadlessMachine m;
    m.install_help_texts();
    m.install_control(test::default_parameters());
    test::install_september_1988(m.files);
    put_months(m.files);
    m.files.concurrent = read_ahead;
    Seen seen;
    m.terminal.on_key_wait = [&](const HeadlessTerminal& h) { seen.screens.push_back(h.dump()); };
    // Selection 4 over the four years.
    m.terminal.type(" 4");
    m.terminal.type("011985121988");
    m.terminal.type(keys);
    test::run_tally_headless(m);
    seen.files = m.files.contents();
    seen.keys_left = m.terminal.keys_left();
    seen.beeps = m.terminal.beeps();
    seen.printed = m.printer.output();
    return seen;
}

TEST(MonthReadAhead, ShowsAndWritesWhatReadingMonthByMonthDoes) {
    const std::string pauses(120, ' ');
    const std::string cases[] = {
        // G on the screen, a key at every pause and message.
        "G12*<Enter>" + pauses,
        // Quit at the first pause: the scan ends there.
        "G1*<Enter>Q",
        // S to ACTLIST, G to the printer, R and F to 123.PRN.
        "<F7><F7>Srent<Enter>" + pauses + "<F7><F7><F7>G13*<Enter>" + pauses +
            "<F7><F7>R3<Enter>" + pauses + "F61<Enter>" + pauses,
        // The balance history: to the screen, then to ACTLIST; a damaged
        // account file ends it, then a missing one.
        "A615<Enter><Enter>" + pauses + "<F7><F7>A61<Enter>" + pauses,
        "A75<Enter>" + pauses,
    };
    for (const std::string& keys : cases) {
        SCOPED_TRACE(keys.substr(0, 60));
        const Seen ahead = run(keys, true);
        const Seen in_turn = run(keys, false);
        ASSERT_EQ(ahead.screens.size(), in_turn.screens.size());
        for (std::size_t i = 0; i < ahead.screens.size(); ++i)
            ASSERT_EQ(ahead.screens[i], in_turn.screens[i]) << "at key wait " << i;
        EXPECT_EQ(ahead, in_turn);
    }
}

}  // namespace
}  // namespace tw
