// Reading a file whole into room kept from one read to the next: the real
// file system and the one in memory give what read gives, refuse a file
// past the limit with its size, and read_data_file reports it as before.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "common/files/file_size_limit.h"
#include "common/platform/memory_file_system.h"
#include "common/platform/system_file_system.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

struct Case {
    const char* name;
    std::string bytes;  // what is put there
};

const Case kCases[] = {
    {"EMPTY", ""},
    {"SMALL", "0\r\n"},
    {"LIMIT", std::string(100, 'x')},       // exactly the largest taken
    {"OVER", std::string(101, 'y')},        // one byte more
    {"BIG", std::string(200000, 'z')},      // past the first room, under a larger limit
};

template <class Files>
void expect_whole_reads_agree(Files& files, const std::string& prefix) {
    FileBuffer kept;  // the same room for every read, larger files first and after
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : kCases) {
            const std::string name = prefix + c.name;
            const std::uintmax_t largest = std::string(c.name) == "BIG" ? 300000 : 100;
            SCOPED_TRACE(name);
            const WholeFile read = files.read_whole(name, largest, kept);
            if (c.bytes.size() > largest) {
                EXPECT_EQ(read, WholeFile::TooLarge);
                EXPECT_EQ(kept.file_size, c.bytes.size());
                EXPECT_EQ(kept.length, 0u);
            } else {
                ASSERT_EQ(read, WholeFile::Read);
                EXPECT_EQ(std::string(kept.bytes()), c.bytes);
                EXPECT_EQ(std::string(kept.bytes()), files.read(name).value());
            }
        }
        FileBuffer fresh;
        EXPECT_EQ(files.read_whole(prefix + "NOWHERE", 100, fresh), WholeFile::Missing);
    }
}

TEST(WholeFileRead, TheHostsFiles) {
    test::TempDir dir;
    for (const Case& c : kCases) dir.write(c.name, c.bytes);
    ASSERT_EQ(mkdir((dir.path + "/FOLDER").c_str(), 0755), 0);
    SystemFileSystem files;
    EXPECT_TRUE(files.concurrent_reads());
    expect_whole_reads_agree(files, dir.path + "/");
    // A directory is no file; a name in another case is found.
    FileBuffer b;
    EXPECT_EQ(files.read_whole(dir.path + "/FOLDER", 100, b), WholeFile::Missing);
    ASSERT_EQ(files.read_whole(dir.path + "/small", 100, b), WholeFile::Read);
    EXPECT_EQ(b.bytes(), "0\r\n");
}

TEST(WholeFileRead, TheFilesInMemory) {
    MemoryFileSystem files;
    for (const Case& c : kCases) files.put(c.name, c.bytes);
    expect_whole_reads_agree(files, "");
    // A file refused as too large is not read.
    const int reads = files.reads("OVER");
    FileBuffer b;
    EXPECT_EQ(files.read_whole("OVER", 100, b), WholeFile::TooLarge);
    EXPECT_EQ(files.reads("OVER"), reads);
}

TEST(WholeFileRead, DataFilesAreRefusedPastTheirLimitWithTheSameMessage) {
    test::TempDir dir;
    dir.write("T09.88", std::string(101, ' '));
    SystemFileSystem host;
    MemoryFileSystem memory;
    memory.put("T09.88", std::string(101, ' '));
    for (FileSystem* files : {static_cast<FileSystem*>(&host), static_cast<FileSystem*>(&memory)}) {
        const std::string name = files == &host ? dir.path + "/T09.88" : "T09.88";
        try {
            read_data_file(*files, name, 100, Where::ReadTransactions);
            ADD_FAILURE() << "no failure for " << name;
        } catch (const ProgramFailure& f) {
            EXPECT_EQ(std::string(f.what()), "while reading file " + name +
                                                 ": 101 bytes is more than such a file can hold (100)");
            EXPECT_EQ(f.where(), Where::ReadTransactions);
        }
        EXPECT_EQ(read_data_file(*files, name, 101, Where::ReadTransactions).value(),
                  std::string(101, ' '));
        EXPECT_FALSE(read_data_file(*files, name + "X", 101, Where::ReadTransactions));
    }
}

}  // namespace
}  // namespace tw
