#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "common/files/payee_list.h"
#include "common/files/search_code_list.h"
#include "common/files/standard_transactions.h"
#include "support/headless_machine.h"
#include "support/month_fixture.h"
#include "support/random_keys.h"
#include "support/tally_random_keys.h"
#include "tally/main_menu.h"
#include "tally/months/recovery.h"
#include "tally/startup.h"
#include "tally/tally.h"

namespace tw::test {
namespace {

// Where a run of random keys begins.
enum class Start { MainMenu, AccountingScreen };

// The files a run begins with: the September 1988 month alone; the same
// with a few payees, search codes and standard checks and the August month
// before it and checks printed from CHECKING; or with small tables (ten
// transactions, two payees) that fill up at once and free-form entry.
enum class Fixture { Plain, WithLists, SmallTables };

PayeeList some_payees() {
    PayeeList list(300);
    list.append({"GROCER", " "});
    list.append({"ELECTRIC CO", "ACCT 12"});
    return list;
}

SearchCodeList some_search_codes() {
    SearchCodeList list(300);
    list.append({search_code_text(1), "SALARY"});
    list.append({search_code_text(3), "FOOD"});
    list.append({search_code_text(-12), " "});
    return list;
}

TransactionTable some_standard_checks() {
    TransactionTable list(320);
    list.append({45.5, 61, 12, 0, "GROCERIES", 3, 1, ' '});
    list.append({82.13, 61, 13, 0, "ELECTRIC BILL", 5, 2, ' '});
    return list;
}

void install(HeadlessMachine& m, Fixture fixture) {
    ProgramParameters p = default_parameters();
    if (fixture == Fixture::SmallTables) {
        p.slot(28) = 10;
        p.slot(29) = 2;
        p.slot(30) = 3;
        p.slot(20) = static_cast<std::int16_t>(p.slot(20) | 16);  // free-form entry
    }
    if (fixture == Fixture::WithLists) p.slot(1) = 1041;  // checks printed from CHECKING
    m.install_help_texts();
    if (fixture != Fixture::Plain) {
        m.files.put("PAYEES", payee_file_bytes(some_payees()));
        m.files.put("SRHCODES", search_code_file_bytes(some_search_codes()));
        m.files.put("TRANSCKS", standard_list_bytes(some_standard_checks()));
    }
    m.install_control(p);
    install_september_1988(m.files);
    if (fixture == Fixture::WithLists) {
        // August: the same openings, closed, nothing posted.
        std::string august = september_1988_account_bytes();
        august.replace(august.size() - 3, 1, "1");
        m.files.put("A08.88", august);
        m.files.put("T08.88", "0\r\n");
    }
}

// Runs TALLY from start-up as its error trap does, except that a failure
// escapes to the caller; a hang-up keeps the unsaved work aside.
void run_once(Tally& t) {
    try {
        start_up(t);
        main_menu(t);
    } catch (const TerminationRequested&) {
        write_recovery(t);
    } catch (const ProgramEnd&) {
    } catch (const KeysExhausted&) {
    } catch (const CompanionStarted&) {
    }
}

// One run of TALLY with the keys of the seed; the files are checked at
// every key wait and at the end. Every third seed hangs up part way.
// Returns what went wrong, empty when nothing did.
std::string run_random_keys(std::uint64_t seed, Start start, int count) {
    HeadlessMachine m;
    const auto fixture = static_cast<Fixture>((seed / 2) % 3);
    install(m, fixture);
    m.terminal.type(start == Start::MainMenu ? " " : " 1<Enter>");
    const std::vector<Key> keys =
        seed % 2 == 0 ? random_tally_keys(seed, count) : random_tally_phrases(seed, count);
    for (const Key& k : keys) m.terminal.type(k);
    if (seed % 3 == 0) m.terminal.terminate_after_keys = static_cast<int>(seed % 7) * count / 7;

    std::string faults;
    m.terminal.on_key_wait = [&](const HeadlessTerminal& h) {
        if (!faults.empty()) return;
        std::string f = tally_file_faults(m.files);
        const std::string screen = h.dump();
        for (const char* sign : {"while reading file", "IS DAMAGED", "CANNOT BE USED",
                                 "PROGRAM TERMINATING", " IN LINE "}) {
            if (screen.find(sign) != std::string::npos) f += std::string("the screen shows ") + sign + "\n";
        }
        if (!f.empty()) {
            faults = "after " + std::to_string(h.keys_read()) + " keys: " + f + h.dump();
        }
    };
    // TALLY is started again on the same files each time it ends, until
    // the keys run out (the keys left lead it from its notice on).
    int starts = 0;
    while (faults.empty() && m.terminal.keys_left() > 0) {
        ++starts;
        if (starts > 1) m.terminal.terminate_after_keys = -1;
        Tally t(m.machine);
        try {
            run_once(t);
        } catch (const std::exception& e) {
            faults += std::string("failure escaped after ") +
                      std::to_string(m.terminal.keys_read()) + " keys: " + e.what() + "\n" +
                      m.terminal.dump();
        }
        if (faults.empty()) faults = tally_file_faults(m.files);
    }
    if (faults.empty()) {
        const ProgramParameters p = parse_control(m.files.get("CONTROL"));
        if (!m.files.has(p.account_file) || !m.files.has(p.transaction_file))
            faults = "CONTROL names " + p.account_file + " and " + p.transaction_file +
                     ", which are not both there\n";
    }
    if (faults.empty()) return "";
    return "seed " + std::to_string(seed) + " from the " +
           (start == Start::MainMenu ? "main menu" : "accounting screen") + ", keys " +
           key_script_text(keys) + "\n" + faults;
}

// A modest number of seeds, half from the main menu and half from the
// accounting screen, each with a few hundred keys.
TEST(RandomKeys, TallyNeverFailsAndItsFilesAlwaysParseAndAgree) {
    constexpr int kSeeds = 8;
    constexpr int kKeysPerSeed = 250;
    int failed = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        const Start start = seed % 4 < 2 ? Start::MainMenu : Start::AccountingScreen;
        const std::string fault = run_random_keys(seed, start, kKeysPerSeed);
        if (!fault.empty()) {
            ADD_FAILURE() << fault;
            if (++failed >= 3) return;
        }
    }
}

}  // namespace
}  // namespace tw::test
