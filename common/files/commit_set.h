#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/errors/failure.h"
#include "common/platform/file_system.h"

namespace tw {

// The commit record: beside CONTROL (in the current directory, which
// start-up reads first), it names the new files of a save and their
// targets while the new files are being renamed into place.
inline constexpr const char* kCommitRecordFile = "COMMIT.$$$";

// The new contents of a file while its save is under way: the target's
// name with ".$$$" after it, in the target's directory.
std::string commit_temp_name(std::string_view target);

// A save of several files that lands whole or not at all.
//
// commit() first finishes a save left half done, then checks that every
// target's directory is there, that no target is write-protected and that
// none was changed by another program since it was read (the file
// system's check_unchanged), writes every new file to its temporary file
// (each on disk before the next step), writes the commit record naming the
// temporary files and their targets and the files the save removes (itself
// replaced in one rename), renames each temporary file over its target,
// removes those files, makes the directories' changes safe on disk and
// removes the record. A failure before the record is written removes the
// temporary files: the old files stand. A failure after it leaves the
// record, and the next start (or the next commit) finishes the renames and
// removals: the new files stand. Every failure throws ProgramFailure with
// the Where of the file concerned. A set of one file and no removal is
// written as any single file is (its temporary file renamed over it),
// without a record.
// A target that is a symbolic link keeps standing: the file it names is
// replaced, its temporary file beside that file (FileSystem::link_target).
class CommitSet {
  public:
    struct File {
        std::string target;
        std::string bytes;
        Where where;
    };

    explicit CommitSet(FileSystem& fs) : fs_(fs) {}

    // A file of the save; a second one for the same target replaces the
    // first and moves to the end.
    void add(const std::string& target, std::string bytes, Where where);
    // A file that goes away with the save (a recovery file whose work the
    // save writes).
    void remove_with(const std::string& name);
    bool empty() const { return files_.empty(); }
    const std::vector<File>& files() const { return files_; }

    void commit();
    // True once commit() has written its record: from then on the new files
    // stand, even when commit() failed afterwards (the renames are finished
    // by the next commit or the next start).
    bool recorded() const { return recorded_; }

  private:
    FileSystem& fs_;
    std::vector<File> files_;
    std::vector<std::string> removals_;
    bool recorded_ = false;
};

// A recorded save whose files cannot be seen (their directory is missing,
// or is an empty mount point while its disk is away): nothing of it is
// done and the record stays for a start that can see them.
struct SaveOutOfReach : ProgramFailure {
    SaveOutOfReach(std::string dir, const std::string& detail)
        : ProgramFailure(FailureKind::Other, Where::CommitSave, detail),
          directory(std::move(dir)) {}
    // The DOS prefix of the directory ("" the current one).
    std::string directory;
};

// Start-up, before CONTROL is read: a commit record means its renames are
// to be finished (the files of that save stand); true when one was found.
// A record that is not whole is removed (its save never began renaming).
// A record is finished only when each file it names can be seen (its new
// file or, already renamed, its target) or its directory, holding other
// files, is plainly there: otherwise (a missing directory, an empty mount
// point) SaveOutOfReach names the first directory concerned and nothing is
// touched.
bool finish_interrupted_save(FileSystem& fs);

// Removes the temporary files our saves leave when they are cut short (the
// ".$$$" files of a save whose record was never written, and the hidden
// files of a single replaced file) from a directory given as a DOS prefix
// ("" the current one), and those beside the files that our files there
// link to. Only names of our own files are touched.
void remove_stray_work_files(FileSystem& fs, const std::string& directory);

// True for a bare name that remove_stray_work_files removes.
bool is_stray_work_file(std::string_view bare_name);

// The DOS directory prefix of a name ("C:\ACCT\" of "C:\ACCT\A09.88", ""
// of "A09.88").
std::string directory_prefix(std::string_view name);

}  // namespace tw
