#include "common/files/commit_set.h"

#include <algorithm>
#include <optional>

#include "common/display/upper_case.h"
#include "common/files/item_stream.h"
#include "common/files/month_files.h"

namespace tw {

namespace {

constexpr const char* kTempSuffix = ".$$$";
constexpr const char* kRecordTitle = "COMMIT";
constexpr const char* kRecordEnd = "END";
constexpr const char* kRecordRemove = "REMOVE";

struct Rename {
    std::string temp;
    std::string target;
};

// What a record names: the renames, then the files removed.
struct Record {
    std::vector<Rename> renames;
    std::vector<std::string> removals;
};

std::string record_bytes(const Record& record) {
    ItemWriter out;
    out.text(kRecordTitle).number(static_cast<double>(record.renames.size())).end_line();
    for (const Rename& r : record.renames) out.text(r.temp).text(r.target).end_line();
    for (const std::string& name : record.removals) out.text(kRecordRemove).text(name).end_line();
    out.text(kRecordEnd).end_line();
    return out.take();
}

// A whole record; nothing for one that is damaged or cut.
std::optional<Record> parse_record(std::string_view bytes) {
    try {
        ItemReader in(bytes, kCommitRecordFile, Where::CommitSave);
        if (in.text() != kRecordTitle) return std::nullopt;
        const long long n = in.whole_number();
        if (n < 0 || n > 1000) return std::nullopt;
        Record record;
        for (long long i = 0; i < n; ++i) {
            Rename r;
            r.temp = in.text();
            r.target = in.text();
            if (r.temp != commit_temp_name(r.target)) return std::nullopt;
            record.renames.push_back(std::move(r));
        }
        for (;;) {
            const std::string item = in.text();
            if (item == kRecordEnd) break;
            if (item != kRecordRemove || record.removals.size() >= 1000) return std::nullopt;
            record.removals.push_back(in.text());
        }
        return record;
    } catch (const ProgramFailure&) {
        return std::nullopt;
    }
}

// Makes the renames in each directory concerned safe on disk, the record's
// own directory last.
void sync_directories(FileSystem& fs, const std::vector<Rename>& renames, Where where) {
    std::vector<std::string> done;
    for (const Rename& r : renames) {
        std::string dir = directory_prefix(r.target);
        if (std::find(done.begin(), done.end(), dir) != done.end()) continue;
        fs.sync_directory(r.target, where);
        done.push_back(std::move(dir));
    }
    if (std::find(done.begin(), done.end(), std::string()) == done.end())
        fs.sync_directory(kCommitRecordFile, where);
}

void remove_quietly(FileSystem& fs, const std::string& name, Where where) {
    try {
        fs.remove(name, where);
    } catch (const ProgramFailure&) {
        // Left for the next start to remove.
    }
}

// Renames and removes what a record names; a temporary file already
// renamed is gone.
void roll_forward(FileSystem& fs, const Record& record) {
    for (const Rename& r : record.renames) {
        if (fs.exists(r.temp)) fs.rename(r.temp, r.target, Where::CommitSave);
    }
    for (const std::string& name : record.removals) fs.remove(name, Where::CommitSave);
    sync_directories(fs, record.renames, Where::CommitSave);
    fs.remove(kCommitRecordFile, Where::CommitSave);
}

// How a directory is named in a message: its prefix, or the current
// directory's host path.
std::string shown_directory(FileSystem& fs, const std::string& prefix) {
    return prefix.empty() ? fs.current_directory() : prefix;
}

// Throws SaveOutOfReach when a file of the record cannot be seen and its
// directory is not there or holds no file at all (an empty mount point).
// A file gone from a directory that holds others was renamed and then
// removed: the disk is there, and the rest of the save can be finished.
void check_in_reach(FileSystem& fs, const Record& record) {
    for (const Rename& r : record.renames) {
        if (fs.exists(r.temp) || fs.exists(r.target)) continue;
        const std::string dir = directory_prefix(r.target);
        if (fs.directory_exists(dir) && !fs.list(dir).empty()) continue;
        throw SaveOutOfReach(dir, "A SAVE CUT SHORT CANNOT BE FINISHED: '" +
                                      shown_directory(fs, dir) + "' CANNOT BE REACHED");
    }
}

bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// A bare name of one of the files the programs write.
bool is_own_file_name(std::string_view name) {
    static const char* const kNames[] = {"CONTROL",  "PAYEES",   "SRHCODES", "TRANSCKS",
                                         "TRANSDIS", "TRANSOTR", "COMMIT",   "TEMP",
                                         "ACTLIST",  "123.PRN",  "BANKIDS",  "INUSE"};
    for (const char* n : kNames) {
        if (name == n) return true;
    }
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // A month's files and its recovery file: A09.88, T09.88, R09.88.
    if (name.size() == 6 && (name[0] == 'A' || name[0] == 'T' || name[0] == 'R') &&
        digit(name[1]) && digit(name[2]) && name[3] == '.' && digit(name[4]) && digit(name[5]))
        return true;
    // Per bank account, 61 to 75: check layouts CHECK61, the statement
    // import's CSV columns CSV61 and imported lines FITID61.
    for (std::string_view prefix : {"CHECK", "CSV", "FITID"}) {
        if (name.size() == prefix.size() + 2 && name.substr(0, prefix.size()) == prefix &&
            digit(name[prefix.size()]) && digit(name[prefix.size() + 1]))
            return true;
    }
    return false;
}

}  // namespace

std::string directory_prefix(std::string_view name) {
    const auto at = name.find_last_of("\\/:");
    return at == std::string_view::npos ? std::string() : std::string(name.substr(0, at + 1));
}

std::string commit_temp_name(std::string_view target) {
    return std::string(target) + kTempSuffix;
}

void CommitSet::add(const std::string& target, std::string bytes, Where where) {
    std::erase_if(files_, [&](const File& f) { return f.target == target; });
    files_.push_back(File{target, std::move(bytes), where});
}

void CommitSet::remove_with(const std::string& name) {
    if (std::find(removals_.begin(), removals_.end(), name) == removals_.end())
        removals_.push_back(name);
}

void CommitSet::commit() {
    if (files_.empty()) return;
    finish_interrupted_save(fs_);
    // A target that is a symbolic link stays one: the file it names is
    // replaced, its temporary file beside it (as a single file's write does).
    std::vector<std::string> targets;
    for (const File& f : files_) targets.push_back(fs_.link_target(f.target));
    for (std::size_t i = 0; i < files_.size(); ++i) {
        const File& f = files_[i];
        const std::string dir = directory_prefix(f.target);
        if (!fs_.directory_exists(dir))
            throw ProgramFailure(FailureKind::Other, f.where,
                                 "DIRECTORY '" + dir + "' IS MISSING - MOUNT ITS DISK " +
                                     "OR CREATE IT, THEN SAVE AGAIN");
        if (fs_.write_protected(targets[i]))
            throw ProgramFailure(FailureKind::WriteProtected, f.where,
                                 "cannot write " + f.target + ": the file is read-only");
        fs_.check_unchanged(f.target, f.where);
    }
    // One file is replaced whole by its own rename: no record is needed.
    if (files_.size() == 1 && removals_.empty()) {
        fs_.write(files_.front().target, files_.front().bytes, files_.front().where);
        return;
    }

    Record record;
    auto give_up = [&] {
        for (const Rename& r : record.renames) remove_quietly(fs_, r.temp, Where::CommitSave);
    };
    try {
        for (std::size_t i = 0; i < files_.size(); ++i) {
            const File& f = files_[i];
            Rename r{commit_temp_name(targets[i]), targets[i]};
            record.renames.push_back(r);
            fs_.write(r.temp, f.bytes, f.where);
        }
        record.removals = removals_;
        fs_.write(kCommitRecordFile, record_bytes(record), Where::CommitSave);
    } catch (const ProgramFailure&) {
        give_up();
        throw;
    }
    // From here on the new files stand: a failure leaves the record, and
    // the renames and removals are finished later.
    recorded_ = true;
    for (std::size_t i = 0; i < files_.size(); ++i)
        fs_.rename(record.renames[i].temp, record.renames[i].target, files_[i].where);
    for (const std::string& name : removals_) fs_.remove(name, Where::CommitSave);
    sync_directories(fs_, record.renames, files_.front().where);
    fs_.remove(kCommitRecordFile, Where::CommitSave);
}

bool finish_interrupted_save(FileSystem& fs) {
    std::optional<std::string> bytes = fs.read(kCommitRecordFile);
    if (!bytes) return false;
    if (auto record = parse_record(*bytes)) {
        check_in_reach(fs, *record);
        roll_forward(fs, *record);
    } else {
        fs.remove(kCommitRecordFile, Where::CommitSave);
    }
    return true;
}

bool is_stray_work_file(std::string_view bare_name) {
    std::string s = upper_case(bare_name);
    bool work = false;
    // A replaced file's hidden temporary file: "." + name + ".tmp." + 6
    // characters.
    if (s.size() > 12 && s[0] == '.' && s.substr(s.size() - 11, 5) == ".TMP.") {
        s = s.substr(1, s.size() - 12);
        work = true;
    }
    if (ends_with(s, kTempSuffix)) {
        s.resize(s.size() - 4);
        work = true;
    }
    return work && is_own_file_name(s);
}

void remove_stray_work_files(FileSystem& fs, const std::string& directory) {
    for (const std::string& name : fs.list(directory)) {
        const std::string full = data_file_name(directory, name);
        if (is_own_file_name(upper_case(name))) {
            // A file that is a link has its save's temporary file beside
            // the file it names.
            const std::string target = fs.link_target(full);
            if (target != full && fs.exists(commit_temp_name(target)))
                remove_quietly(fs, commit_temp_name(target), Where::CommitSave);
        }
        if (upper_case(name) == kCommitRecordFile || !is_stray_work_file(name)) continue;
        remove_quietly(fs, full, Where::CommitSave);
    }
}

}  // namespace tw
