// TLY_INIT under seeded random keys: whatever is typed, the program never
// fails, never ends in its fatal end, and every file it leaves reads back,
// each account file beside its transaction file.
#include "support/random_keys.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "init_rig.h"
#include "support/file_check.h"

namespace tw::test {
namespace {

// The machine a seed starts on: a first run; the files of a first run in
// the current directory; the month files in the directory DATA; a data
// directory that does not exist. Every other later run has the automatic
// return on (every reply then ends with Enter only).
void prepare(InitRig& rig, std::uint64_t seed) {
    rig.files.directories.insert("/DATA");
    if (seed % 4 == 0) return;
    ProgramParameters p = default_parameters();
    if (seed % 4 == 2) p.data_directory = "DATA\\";
    if (seed % 4 == 3) p.data_directory = "C:\\GONE\\";
    if (seed % 8 >= 4) p.slot(23) = 1;
    rig.install_control(p);
    const std::string dir = seed % 4 == 2 ? "DATA/" : "";
    if (seed % 4 != 3) {
        rig.files.put(dir + "A09.88", new_account_file());
        rig.files.put(dir + "T09.88", "0\r\n");
    }
    for (const char* list : {"TRANSCKS", "TRANSDIS", "TRANSOTR"}) rig.files.put(list, "0\r\n");
}

// Each account file has its transaction file.
std::string lone_month_files(const MemoryFileSystem& files) {
    std::string problems;
    for (const auto& [name, bytes] : files.contents()) {
        const std::size_t slash = name.find_last_of('/');
        const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
        if (name.size() != base + 6 || (name[base] != 'A' && name[base] != 'T') ||
            name[base + 3] != '.')
            continue;
        std::string partner = name;
        partner[base] = name[base] == 'A' ? 'T' : 'A';
        if (!files.contents().count(partner)) problems += name + " without " + partner + "\n";
    }
    return problems;
}

// Replies that lead into the program's screens more often than chance.
std::vector<PromptHint> init_hints() {
    return {
        {"SELECT  [", 80, {"1", "2", "2", "1", "3", "4", "Q<Enter>"}},
        {"START MONTH",
         75,
         {"<Enter>", "1<Enter>", "12<Enter>", "13<Enter>", "0<Enter>", "Q<Enter>"}},
        {"START YEAR",
         75,
         {"<Enter>", "88<Enter>", "1999<Enter>", "2000<Enter>", "0<Enter>", "-1<Enter>",
          "9999<Enter>", "Q<Enter>", "00<Enter>"}},
        {"DELETED  [N]", 60, {"Y", "N", "<Enter>", "Q"}},
        {"NEW PATH",
         75,
         {"<Enter>", "0<Enter>", "DATA<Enter>", "C:\\DATA\\<Enter>", "X<Enter>", "NOWHERE<Enter>",
          "1<Enter>", "C:<Enter>", "/DATA/<Enter>"}},
        {"SELECT FEATURE TO CHANGE",
         80,
         {"1<Enter>", "2<Enter>", "3<Enter>", "4<Enter>", "5<Enter>", "6<Enter>", "7<Enter>",
          "8<Enter>", "9<Enter>", "10<Enter>", "11<Enter>", "<Enter>", "12<Enter>", "Q<Enter>"}},
        {"MAXIMUM NUMBER OF", 70, {"1<Enter>", "32767<Enter>", "0<Enter>", "-5<Enter>", "<Enter>"}},
        {"COLOR  [",
         70,
         {"<Enter>", "0<Enter>", "15<Enter>", "7<Enter>", "16<Enter>", "1.5<Enter>"}},
        {"RUN TALLYWISE  [Y]", 50, {"Y", "N", "<Enter>"}},
        {"Hercules", 60, {"<Enter>", "Y", "N"}},
        {"COLOR MONITOR", 60, {"<Enter>", "Y", "N"}},
    };
}

std::string check_run(InitRig& rig, const RunResult& r) {
    if (r.end == RunResult::End::Exited && r.exit_code != 0)
        return "the program ended with status " + std::to_string(r.exit_code) + ":\n" +
               rig.terminal.dump();
    if (rig.shows("PROGRAM TERMINATING")) return "the fatal end:\n" + rig.terminal.dump();
    if (r.end == RunResult::End::StartedCompanion && r.companion != "TALLY.EXE")
        return "started " + r.companion;
    std::string problems;
    for (const std::string& p : unreadable_files(rig.files)) problems += p + "\n";
    return problems + lone_month_files(rig.files);
}

TEST(InitRandomKeys, NoFailureAndEveryFileReadsBack) {
    const SeedRange seeds = random_seeds(40);
    for (std::uint64_t seed = seeds.first;
         seed < seeds.first + static_cast<std::uint64_t>(seeds.count); ++seed) {
        InitRig rig;
        prepare(rig, seed);
        RandomTypist typist(rig.terminal, seed, 400, init_hints());
        // Each time the program ends, it is started again on the files it
        // left, until the typist has typed all its keys.
        std::string fault;
        try {
            for (;;) {
                const RunResult r = run_init_headless(rig);
                fault = check_run(rig, r);
                if (!fault.empty() || r.end == RunResult::End::WaitingForKey) break;
            }
        } catch (const std::exception& e) {
            fault = std::string("exception: ") + e.what();
        }
        EXPECT_EQ(fault, "") << "seed " << seed << " keys " << key_script_text(typist.typed());
    }
}

}  // namespace
}  // namespace tw::test
