// The manual pages: they render without a warning, and each program's page
// names every option and every setting that the program's --help lists.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using test::Output;
using test::run;

const std::string kPages = std::string(TALLYWISE_SOURCE_DIR) + "/man/";
const char* const kPageFiles[] = {"tally.1", "tly_edit.1", "tly_init.1", "tallywise.5"};

// The page as text: mandoc's rendering without the overstrikes of bold
// and underlined characters.
std::string page_text(const std::string& file, const std::string& dir) {
    const Output r = run("mandoc -T ascii " + test::shell_quoted(kPages + file), dir);
    EXPECT_EQ(r.status, 0) << r.err;
    std::string text;
    for (char c : r.out) {
        if (c == '\b') {
            if (!text.empty()) text.pop_back();
        } else {
            text += c;
        }
    }
    return text;
}

// The first words of the lines of a --help section ("Options:",
// "Settings:") that start with two blanks and a name.
std::vector<std::string> help_entries(const std::string& help, const std::string& section,
                                      const std::regex& name) {
    std::vector<std::string> names;
    std::istringstream lines(help);
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        if (line == section) {
            inside = true;
            continue;
        }
        if (inside && line.empty()) break;
        std::smatch m;
        if (inside && std::regex_search(line, m, name)) names.push_back(m[1]);
    }
    return names;
}

TEST(ManualPages, RenderWithoutWarnings) {
    test::TempDir dir;
    for (const char* file : kPageFiles) {
        SCOPED_TRACE(file);
        const std::string page = test::shell_quoted(kPages + file);
        const Output lint = run("mandoc -T lint -W warning " + page, dir.path);
        EXPECT_EQ(lint.status, 0);
        EXPECT_EQ(lint.out + lint.err, "");
        const Output man =
            run("LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l " + page, dir.path);
        EXPECT_EQ(man.status, 0);
        EXPECT_EQ(man.err, "");
        EXPECT_NE(man.out.find("NAME"), std::string::npos);
    }
}

TEST(ManualPages, NameEveryOptionAndSettingOfTheirProgram) {
    test::TempDir dir;
    const std::regex option("^  (--?[a-z][a-z-]*)");
    const std::regex setting("^  ([A-Z][A-Z_]+)( |$)");
    for (const std::string& program : test::built_programs()) {
        SCOPED_TRACE(program);
        const Output help = run(test::binary(program) + " --help", dir.path);
        ASSERT_EQ(help.status, 0);
        const std::string page = page_text(program + ".1", dir.path);
        const std::vector<std::string> options = help_entries(help.out, "Options:", option);
        const std::vector<std::string> settings = help_entries(help.out, "Settings:", setting);
        EXPECT_GE(options.size(), 3u) << help.out;
        EXPECT_GE(settings.size(), 2u) << help.out;
        for (const std::string& name : options)
            EXPECT_NE(page.find(name), std::string::npos) << name << " is not in the page";
        // Each setting has its entry in the page's ENVIRONMENT section.
        const std::size_t environment = page.find("\nENVIRONMENT\n");
        ASSERT_NE(environment, std::string::npos);
        const std::string section = page.substr(environment, page.find("\nFILES\n") - environment);
        for (const std::string& name : settings) {
            // The tag of an entry: on a line of its own, or before its text.
            const std::string tag = "\n       " + name;
            const bool listed = section.find(tag + "\n") != std::string::npos ||
                                section.find(tag + " ") != std::string::npos;
            EXPECT_TRUE(listed) << name << " is not in the ENVIRONMENT section:\n" << section;
        }
    }
}

}  // namespace
}  // namespace tw
