// Runs the scenario files of tests/scenarios: each holds the files a run
// starts with, the keys typed, and the screen rows and file bytes expected
// afterwards. One test per file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/headless_machine.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// A file body in a scenario: its lines end with CR LF; "\0", "\x1a", "\\"
// and "\r" / "\n" stand for those bytes, and a last line "\eof" means the
// body ends without a line end.
std::string file_body(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line == "\\eof") {
            // Takes back the CR LF added after the previous line: "A" followed by "\eof" gives the
            // single byte A. As the first line it has nothing to take back, hence the size test,
            // and the body is empty. Lines after it are ignored.
            if (out.size() >= 2) out.resize(out.size() - 2);
            break;
        }
        for (std::size_t k = 0; k < line.size(); ++k) {
            // A backslash at the very end of a line has nothing to escape and is kept as it is.
            if (line[k] != '\\' || k + 1 == line.size()) {
                out += line[k];
                continue;
            }
            const char e = line[++k];
            if (e == '0') {
                out += '\0';
            } else if (e == 'r') {
                out += '\r';
            } else if (e == 'n') {
                out += '\n';
            } else if (e == 'x' && k + 2 < line.size()) {
                // k stands on the 'x': for "\x1a" the two digits "1a" give byte 26, and k then
                // skips them. Digits that are not hexadecimal make std::stoi throw. With fewer
                // than two characters left, the branch below yields a plain 'x'.
                out += static_cast<char>(std::stoi(line.substr(k + 1, 2), nullptr, 16));
                k += 2;
            } else {
                // A doubled backslash ends here and gives one; any other escaped character stands
                // for itself.
                out += e;
            }
        }
        out += "\r\n";
    }
    return out;
}

// Shows bytes with the escapes of file_body, one line per line.
std::string shown(const std::string& bytes) {
    std::string out;
    // unsigned char keeps bytes from 128 up positive, so they reach the hex branch and print as
    // two digits.
    for (unsigned char c : bytes) {
        if (c == '\n') {
            // The real line break after the visible "\n" lets a failed comparison be read line by
            // line.
            out += "\\n\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 32 || c >= 127) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// One directive ("== what args") with the lines under it.
struct Section {
    std::string what;
    std::string args;
    std::vector<std::string> lines;
    // Counted from 1 and taken from the directive's own line; failure messages use it to point
    // into the scenario file.
    int line_number = 0;
};

std::vector<Section> read_sections(const fs::path& path) {
    std::ifstream in(path);
    std::vector<Section> sections;
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (line.rfind("== ", 0) == 0) {
            Section s;
            std::string rest = line.substr(3);
            auto space = rest.find(' ');
            // "== expect-file ACTLIST" gives what "expect-file" and args "ACTLIST". Without a
            // blank, find returns npos and substr takes the whole rest. Only the first blank
            // splits, so args may contain more.
            s.what = rest.substr(0, space);
            s.args = space == std::string::npos ? "" : rest.substr(space + 1);
            s.line_number = n;
            sections.push_back(s);
        } else if (!sections.empty()) {
            // Once a section is open, each line that is not a directive belongs to its body, even
            // one starting with '#'; comments work only before the first directive.
            sections.back().lines.push_back(line);
        } else if (!line.empty() && line[0] != '#') {
            throw std::runtime_error(path.string() + ":" + std::to_string(n) +
                                     ": text before the first '== ' directive");
        }
    }
    // Lines after the last body line that are blank belong to no section.
    for (Section& s : sections) {
        while (!s.lines.empty() && s.lines.back().empty()) s.lines.pop_back();
    }
    return sections;
}

std::vector<std::string> scenario_files() {
    std::vector<std::string> out;
    const fs::path dir = fs::path(TALLYWISE_SOURCE_DIR) / "tests" / "scenarios";
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() == ".test") out.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no fixed order; sorting keeps the order of the tests the same
    // everywhere.
    std::sort(out.begin(), out.end());
    return out;
}

class Scenario : public ::testing::TestWithParam<std::string> {};

// The sections act in file order on one machine, which carries files, clock and keys from one to
// the next. Setup must therefore stand before its "run" and expectations after it, and a scenario
// may run the program more than once.
TEST_P(Scenario, Runs) {
    const fs::path path = fs::path(TALLYWISE_SOURCE_DIR) / "tests" / "scenarios" / GetParam();
    const std::vector<Section> sections = read_sections(path);
    test::HeadlessMachine m;
    m.install_help_texts();
    for (const Section& s : sections) {
        const std::string where = GetParam() + ":" + std::to_string(s.line_number);
        if (s.what == "file") {
            m.files.put(s.args, file_body(s.lines));
        } else if (s.what == "date") {
            int y = 0, mo = 0, d = 0;
            // ASSERT ends the test here, as later runs would otherwise work with a wrong date. The
            // order is year, month, day, as in "1988-9-16".
            ASSERT_EQ(std::sscanf(s.args.c_str(), "%d-%d-%d", &y, &mo, &d), 3) << where;
            m.clock.set_date({y, mo, d});
        } else if (s.what == "keys") {
            // Nothing is added at the end of a line, so one long key sequence can be split over
            // several.
            for (const std::string& l : s.lines) m.terminal.type(l);
        } else if (s.what == "run") {
            test::RunResult r = test::run_tally_headless(m);
            if (s.args == "waiting") {
                EXPECT_EQ(r.end, test::RunResult::End::WaitingForKey) << where;
            } else {
                EXPECT_EQ(r.end, test::RunResult::End::Exited) << where;
                // Compared as text, so a "run" without an argument never matches an exit code.
                EXPECT_EQ(std::to_string(r.exit_code), s.args) << where;
            }
        } else if (s.what == "screen") {
            // Rows from the row given, trailing blanks not compared.
            const int first = s.args.empty() ? 1 : std::stoi(s.args);
            std::string expected, actual;
            for (std::size_t i = 0; i < s.lines.size(); ++i) {
                expected += trimmed(s.lines[i]) + "\n";
                // "== screen 3" with two lines compares rows 3 and 4. Blank lines at the end of a
                // section were dropped on reading, so blank rows expected there are not checked.
                actual += trimmed(m.terminal.row(first + static_cast<int>(i))) + "\n";
            }
            EXPECT_EQ(actual, expected) << where << ": screen rows from " << first;
        } else if (s.what == "expect-file") {
            EXPECT_TRUE(m.files.has(s.args)) << where << ": " << s.args << " missing";
            EXPECT_EQ(shown(m.files.get(s.args)), shown(file_body(s.lines)))
                << where << ": bytes of " << s.args;
        } else if (s.what == "unwritten") {
            // Counts writes instead of comparing bytes, so a rewrite with the same contents fails
            // too.
            EXPECT_EQ(m.files.writes(s.args), 0) << where << ": " << s.args << " was written";
        } else {
            // A misspelt directive fails the test instead of being skipped unnoticed.
            FAIL() << where << ": unknown directive '" << s.what << "'";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Scenario, ::testing::ValuesIn(scenario_files()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // Cuts off the five characters of ".test", which each name from
                             // scenario_files() ends with.
                             std::string name = info.param.substr(0, info.param.size() - 5);
                             for (char& c : name) {
                                 // GoogleTest accepts only letters, digits and underscores in
                                 // these names, and they must be unique: "a-b.test" and "a_b.test"
                                 // would both become "a_b".
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace tw
