#include "common/files/commit_set.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "common/files/item_stream.h"
#include "common/files/month_files.h"

namespace tw {

namespace {

constexpr const char* kTempSuffix = ".$$$";
constexpr const char* kRecordTitle = "COMMIT";
constexpr const char* kRecordEnd = "END";

struct Rename {
    std::string temp;
    std::string target;
};

// The DOS directory prefix of a name ("C:\ACCT\" of "C:\ACCT\A09.88").
std::string directory_prefix(std::string_view name) {
    const auto at = name.find_last_of("\\/:");
    return at == std::string_view::npos ? std::string() : std::string(name.substr(0, at + 1));
}

std::string record_bytes(const std::vector<Rename>& renames) {
    ItemWriter out;
    out.text(kRecordTitle).number(static_cast<double>(renames.size())).end_line();
    for (const Rename& r : renames) out.text(r.temp).text(r.target).end_line();
    out.text(kRecordEnd).end_line();
    return out.take();
}

// The renames of a whole record; nothing for one that is damaged or cut.
std::optional<std::vector<Rename>> parse_record(std::string_view bytes) {
    try {
        ItemReader in(bytes, kCommitRecordFile, Where::CommitSave);
        if (in.text() != kRecordTitle) return std::nullopt;
        const long long n = in.whole_number();
        if (n < 0 || n > 1000) return std::nullopt;
        std::vector<Rename> renames;
        for (long long i = 0; i < n; ++i) {
            Rename r;
            r.temp = in.text();
            r.target = in.text();
            if (r.temp != commit_temp_name(r.target)) return std::nullopt;
            renames.push_back(std::move(r));
        }
        if (in.text() != kRecordEnd) return std::nullopt;
        return renames;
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

// Renames what a record names; a temporary file already renamed is gone.
void roll_forward(FileSystem& fs, const std::vector<Rename>& renames) {
    for (const Rename& r : renames) {
        if (fs.exists(r.temp)) fs.rename(r.temp, r.target, Where::CommitSave);
    }
    sync_directories(fs, renames, Where::CommitSave);
    fs.remove(kCommitRecordFile, Where::CommitSave);
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// A bare name of one of the files the programs write.
bool is_own_file_name(std::string_view name) {
    static const char* const kNames[] = {"CONTROL",  "PAYEES",   "SRHCODES", "TRANSCKS",
                                         "TRANSDIS", "TRANSOTR", "COMMIT",   "TEMP",
                                         "ACTLIST",  "123.PRN",  "BANKIDS"};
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

std::string commit_temp_name(std::string_view target) {
    return std::string(target) + kTempSuffix;
}

void CommitSet::add(const std::string& target, std::string bytes, Where where) {
    std::erase_if(files_, [&](const File& f) { return f.target == target; });
    files_.push_back(File{target, std::move(bytes), where});
}

void CommitSet::commit() {
    if (files_.empty()) return;
    finish_interrupted_save(fs_);
    // A target that is a symbolic link stays one: the file it names is
    // replaced, its temporary file beside it (as a single file's write does).
    std::vector<std::string> targets;
    for (const File& f : files_) targets.push_back(fs_.link_target(f.target));
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (fs_.write_protected(targets[i]))
            throw ProgramFailure(FailureKind::WriteProtected, files_[i].where,
                                 "cannot write " + files_[i].target + ": the file is read-only");
    }
    // One file is replaced whole by its own rename: no record is needed.
    if (files_.size() == 1) {
        fs_.write(files_.front().target, files_.front().bytes, files_.front().where);
        return;
    }

    std::vector<Rename> renames;
    auto give_up = [&] {
        for (const Rename& r : renames) remove_quietly(fs_, r.temp, Where::CommitSave);
    };
    try {
        for (std::size_t i = 0; i < files_.size(); ++i) {
            const File& f = files_[i];
            Rename r{commit_temp_name(targets[i]), targets[i]};
            renames.push_back(r);
            fs_.write(r.temp, f.bytes, f.where);
        }
        fs_.write(kCommitRecordFile, record_bytes(renames), Where::CommitSave);
    } catch (const ProgramFailure&) {
        give_up();
        throw;
    }
    // From here on the new files stand: a failure leaves the record, and
    // the renames are finished later.
    recorded_ = true;
    for (std::size_t i = 0; i < files_.size(); ++i)
        fs_.rename(renames[i].temp, renames[i].target, files_[i].where);
    sync_directories(fs_, renames, files_.front().where);
    fs_.remove(kCommitRecordFile, Where::CommitSave);
}

bool finish_interrupted_save(FileSystem& fs) {
    std::optional<std::string> bytes = fs.read(kCommitRecordFile);
    if (!bytes) return false;
    if (auto renames = parse_record(*bytes)) {
        roll_forward(fs, *renames);
    } else {
        fs.remove(kCommitRecordFile, Where::CommitSave);
    }
    return true;
}

bool is_stray_work_file(std::string_view bare_name) {
    std::string s = upper(bare_name);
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
        if (is_own_file_name(upper(name))) {
            // A file that is a link has its save's temporary file beside
            // the file it names.
            const std::string target = fs.link_target(full);
            if (target != full && fs.exists(commit_temp_name(target)))
                remove_quietly(fs, commit_temp_name(target), Where::CommitSave);
        }
        if (upper(name) == kCommitRecordFile || !is_stray_work_file(name)) continue;
        remove_quietly(fs, full, Where::CommitSave);
    }
}

}  // namespace tw
