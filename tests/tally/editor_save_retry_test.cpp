// A list editor whose file cannot be written keeps the edits while the user
// frees the disk: the failure is shown, the save is offered again, and "Y"
// after the fault is gone writes the list; "N" gives the edits up. TALLY
// goes on at the main menu either way.
#include <gtest/gtest.h>

#include <string>

#include "support/accounting_rig.h"
#include "support/disk_fault.h"

namespace tw {
namespace {

using test::AccountingRig;
using test::DiskFault;
using test::FaultRemovedAtSecondTry;

struct EditorSave {
    const char* editor;
    const char* keys;  // from the main menu's selection prompt to the save
    const char* question;
    const char* file;
    const char* edit;  // a text the edit put into the file
};

const EditorSave kEditorSaves[] = {
    {"payees", "22ACME<Enter>RENT<Enter><Enter><Enter>",
     "DO YOU WANT TO SAVE YOUR PAYEE DATA?  [Y]", "PAYEES", "ACME"},
    {"search codes", "82 7<Enter>GARDEN<Enter><Enter><Enter>",
     "DO YOU WANT TO SAVE YOUR SEARCH CODE DATA?  [Y]", "SRHCODES", "GARDEN"},
    {"standard transactions", "32 I25 5 62 INSURANCE<Enter><Enter><Enter>Q",
     "DO YOU WANT TO SAVE YOUR STANDARD TRANSACTION DATA?  [Y]", "TRANSDIS", "INSURANCE"},
};

// Free-form entry with the standard lists' parameters.
ProgramParameters editor_parameters() {
    ProgramParameters p = test::default_parameters();
    p.slot(20) = static_cast<std::int16_t>(p.slot(20) | 16);
    p.slot(24) = 1;
    return p;
}

struct EditorRig : AccountingRig {
    EditorRig() : AccountingRig(editor_parameters()) { files.put("TRANSDIS", "0\r\n"); }
};

TEST(EditorSaveRetry, AFaultyDiskThenYSavesTheEditsOnceTheFaultIsGone) {
    for (const EditorSave& s : kEditorSaves) {
        for (const DiskFault fault : {DiskFault::Full, DiskFault::ReadOnly}) {
            SCOPED_TRACE(std::string(s.editor) + ", " + test::fault_name(fault));
            EditorRig m;
            const std::string before = m.files.get(s.file);
            FaultRemovedAtSecondTry disk(m.files, fault, s.question);
            m.on_wait = [&](const HeadlessTerminal&) { disk.at_wait(m.terminal); };
            m.run(s.keys, " ");
            // Asked once with the fault, once more after "Y" met it again.
            EXPECT_EQ(disk.asked(), 2);
            EXPECT_TRUE(m.ever_shown("ERROR "));
            EXPECT_EQ(m.ever_shown("DISK WRITE PROTECTED!"), fault == DiskFault::ReadOnly);
            EXPECT_FALSE(m.ever_shown("PROGRAM TERMINATING"));
            EXPECT_NE(m.files.get(s.file), before);
            EXPECT_NE(m.files.get(s.file).find(s.edit), std::string::npos) << m.files.get(s.file);
            // The main menu is back.
            EXPECT_EQ(m.result.end, test::RunResult::End::WaitingForKey);
            EXPECT_NE(m.terminal.dump().find("ENTER SELECTION  [QUIT]"), std::string::npos)
                << m.terminal.dump();
        }
    }
}

TEST(EditorSaveRetry, NGivesTheEditsUpAndTheFileStaysAsItWas) {
    for (const EditorSave& s : kEditorSaves) {
        SCOPED_TRACE(s.editor);
        EditorRig m;
        const std::string before = m.files.get(s.file);
        m.files.bytes_until_full = 0;
        m.run(std::string(s.keys) + "N", " ");
        EXPECT_TRUE(m.ever_shown(s.question));
        EXPECT_EQ(m.files.get(s.file), before);
        EXPECT_EQ(m.result.end, test::RunResult::End::WaitingForKey);
        EXPECT_NE(m.terminal.dump().find("ENTER SELECTION  [QUIT]"), std::string::npos);
        EXPECT_FALSE(m.ever_shown("PROGRAM TERMINATING"));
    }
    // The list in memory is the one before the edits: leaving the payee
    // editor again writes nothing, and its window shows no ACME.
    EditorRig m;
    m.files.bytes_until_full = 0;
    m.run(std::string(kEditorSaves[0].keys) + "N" + "2");
    EXPECT_EQ(m.files.writes("PAYEES"), 0);
    EXPECT_EQ(m.terminal.dump().find("ACME"), std::string::npos);
}

}  // namespace
}  // namespace tw
