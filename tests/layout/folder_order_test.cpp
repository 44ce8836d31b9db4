// The folders of tally/ stand in one order from the ground up, written once
// in the README's layout section; a folder includes only the folders below
// it (and tally/tally.h and common/). This test reads that order and every
// include of tally/, and names each include that runs up the order.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty text, not an error. A missing README therefore shows
// up as an empty folder order.
std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The folders of tally/, ground first: the numbered lines "N. `name/`" of
// the README's section "How the code is laid out".
std::vector<std::string> folder_order(const std::string& readme) {
    // Only the position in the list counts; the numbers in front of the items are matched but not
    // read.
    std::vector<std::string> order;
    std::istringstream in(readme);
    std::string line;
    bool in_section = false;
    const std::regex item(R"re(^\s*\d+\.\s+`([a-z_]+)/`)re");
    while (std::getline(in, line)) {
        // Matches a heading of exactly two signs at the start of the line. A "### " heading inside
        // the section does not end it, while the next "## " does.
        if (line.rfind("## ", 0) == 0) {
            in_section = line.find("How the code is laid out") != std::string::npos;
            continue;
        }
        std::smatch m;
        // Storing the match makes a copy, which is needed because m points into line and the next
        // getline overwrites that.
        if (in_section && std::regex_search(line, m, item)) order.push_back(m[1]);
    }
    return order;
}

struct Include {
    std::string target;  // the path after tally/
    int line = 0;
};

std::vector<Include> tally_includes(const fs::path& file) {
    std::vector<Include> found;
    std::istringstream in(read_text(file));
    std::string line;
    const std::regex include(R"re(^\s*#\s*include\s*"tally/([^"]+)")re");
        for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        if (std::regex_search(line, m, include)) found.push_back({m[1], n});
    }
    return found;
}

// A directory iterator gives its entries in no fixed order. Sorting keeps the fault messages in
// the same order on each run, and the test with the made-up tree compares their exact text.
std::vector<fs::path> sorted_entries(const fs::path& dir) {
    std::vector<fs::path> entries;
    for (const auto& e : fs::directory_iterator(dir)) entries.push_back(e.path());
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Every way the tree under `root` leaves the order: a folder missing from
// it or named there without existing, an include up the order or of a
// top-level file other than tally.h, and a header of tally.h that itself
// includes from tally/ (tally.h holds only state types).
std::vector<std::string> order_faults(const fs::path& root, const std::vector<std::string>& order) {
    std::vector<std::string> faults;
    std::map<std::string, int> rank;
    // The ground folder gets rank 0. For the order screen, entry the ranks are screen 0 and entry
    // 1, so entry may include screen but not the other way round.
    for (std::size_t i = 0; i < order.size(); ++i) rank[order[i]] = static_cast<int>(i);
    const fs::path tally = root / "tally";

    for (const auto& name : order)
        if (!fs::is_directory(tally / name))
            faults.push_back("README names tally/" + name + "/, which does not exist");

    for (const auto& dir : sorted_entries(tally)) {
        // Files directly in tally/ stand above the folders and may include any of them, so they
        // are skipped here; tally.h has its own check at the end.
        if (!fs::is_directory(dir)) continue;
        const std::string folder = dir.filename().string();
        // An unlisted folder has no rank to compare with, so it is reported once and its files are
        // not read.
        if (!rank.count(folder)) {
            faults.push_back("tally/" + folder +
                             "/ is not in the folder order of the README's layout section");
            continue;
        }
        for (const auto& file : sorted_entries(dir)) {
            const std::string shown = "tally/" + folder + "/" + file.filename().string();
            for (const auto& inc : tally_includes(file)) {
                const auto slash = inc.target.find('/');
                const std::string where =
                    shown + ":" + std::to_string(inc.line) + ": includes tally/" + inc.target;
                // No slash means a file directly in tally/. Only tally.h may be included from a
                // folder.
                if (slash == std::string::npos) {
                    if (inc.target != "tally.h")
                        faults.push_back(where + ", a top-level file above every folder");
                    continue;
                }
                const std::string to = inc.target.substr(0, slash);
                // This must come before the comparison: rank[to] on a missing name would insert it
                // with rank 0 and so treat an unlisted folder as the ground. Equal ranks, a folder
                // including its own headers, pass.
                if (!rank.count(to)) {
                    faults.push_back(where + ", of a folder that is not in the order");
                } else if (rank[to] > rank[folder]) {
                    faults.push_back(where + ", but " + to + "/ stands above " + folder +
                                     "/ in the order");
                }
            }
        }
    }

    // Every folder may include tally.h, so whatever its headers pull in reaches all of them
    // without the rank check seeing it. Hence each header named there is opened and must include
    // nothing from tally/ itself.
    for (const auto& inc : tally_includes(tally / "tally.h")) {
        for (const auto& deeper : tally_includes(tally / inc.target))
            faults.push_back("tally/tally.h:" + std::to_string(inc.line) + ": includes tally/" +
                             inc.target + ", which includes tally/" + deeper.target +
                             " (tally.h includes only state headers)");
    }
    return faults;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // the disk before the checks read it.
    std::ofstream(path, std::ios::binary) << text;
}

TEST(FolderOrder, EveryIncludeOfTallyRunsDownTheOrderOfTheReadme) {
    // The real source tree, whose path comes in as a macro from outside this code.
    const fs::path root = TALLYWISE_SOURCE_DIR;
    const auto order = folder_order(read_text(root / "README.md"));
    // Fewer than two folders make no order. Stopping here gives one clear message in place of a
    // fault for each folder.
    ASSERT_GE(order.size(), 2u) << "no numbered folder list in the README's layout section";
    const auto faults = order_faults(root, order);
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST(FolderOrder, AnUpwardIncludeAnUnlistedFolderAndACommandHeaderInTallyHAreNamed) {
    tw::test::TempDir tmp;
    const fs::path root = tmp.path;
    // The third item stands under another heading and must not be taken into the order.
    write(root / "README.md",
          "# x\n## How the code is laid out\n  1. `screen/`: ground\n  2. `entry/`: above\n"
          "## Next\n  3. `ignored/`: another section\n");
    write(root / "tally/tally.h",
          "#include \"tally/entry/entry_state.h\"\n#include \"tally/entry/commands.h\"\n");
    write(root / "tally/entry/entry_state.h", "#pragma once\n");
    // Going by rank this include is allowed, as entry stands above screen. It becomes a fault only
    // because tally.h includes this header.
    write(root / "tally/entry/commands.h", "#pragma once\n#include \"tally/screen/frame.h\"\n");
    write(root / "tally/screen/frame.h", "#pragma once\n#include \"tally/tally.h\"\n");
    write(root / "tally/screen/frame.cpp",
          "#include \"tally/screen/frame.h\"\n\n#include \"tally/entry/commands.h\"\n#include "
          "\"tally/main_menu.h\"\n");
    write(root / "tally/extra/x.h", "#pragma once\n");

    const auto order = folder_order(read_text(root / "README.md"));
    EXPECT_EQ(order, (std::vector<std::string>{"screen", "entry"}));
    // The faults come folder by folder in sorted order, extra before screen, and those of tally.h
    // last. entry has none of its own.
    EXPECT_EQ(joined(order_faults(root, order)),
              "tally/extra/ is not in the folder order of the README's layout section\n"
              "tally/screen/frame.cpp:3: includes tally/entry/commands.h, but entry/ stands above "
              "screen/ in the order\n"
              "tally/screen/frame.cpp:4: includes tally/main_menu.h, a top-level file above every "
              "folder\n"
              "tally/tally.h:2: includes tally/entry/commands.h, which includes "
              "tally/screen/frame.h (tally.h includes only state headers)\n");
}

}  // namespace
