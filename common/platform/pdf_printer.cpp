/*
 * Collects a job's bytes between begin() and end(), then lays them out as a character printer
 * would and turns the pages into a PDF. The kind set by name_job() decides where the text stands,
 * the title and the end of the file name, so it must be set after begin() and before end(). end()
 * then either pipes the PDF to a command or has write_file() store it under a numbered name.
 * Errors from the system calls in write_file() end in printer_failure().
 */
#include "common/platform/pdf_printer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "common/errors/failure.h"
#include "common/platform/system_printer.h"
#include "common/printing/pdf_document.h"

namespace tw {
namespace {

[[noreturn]] void printer_failure(const std::string& what, int error) {
    throw ProgramFailure(FailureKind::Other, Where::Printer, what + ": " + std::strerror(error));
}

// Checks, test checks and previews of a check, and the overlay lines laid
// over check stock stand where a check stands.
bool stands_as_check(const std::string& kind) {
    // Searching anywhere in the kind catches both "check-1041" and "test-check".
    return kind.find("check") != std::string::npos || kind == "overlay";
}

// A kind as it may stand in a file name: letters, digits and hyphens.
std::string file_name_part(std::string_view kind) {
    // Everything else is dropped, slashes and dots included, so a kind cannot add a directory to
    // the path: "Check 10/A" becomes "check10a".
    std::string part;
    for (char c : kind) {
        // std::isalnum and std::tolower are undefined for negative values, which a plain char
        // above 127 may have.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-') part += static_cast<char>(std::tolower(u));
    }
    return part;
}

// The highest sequence number of the files in `directory` whose names
// start with `prefix` and three digits.
int highest_sequence(const std::string& directory, const std::string& prefix) {
    int highest = 0;
    DIR* dir = opendir(directory.c_str());
    // A directory that cannot be opened counts as holding no files, so numbering starts at 001.
    if (!dir) return 0;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        // The length check ensures that three characters follow the prefix for substr below.
        if (name.size() < prefix.size() + 3 || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string digits = name.substr(prefix.size(), 3);
        // Only digits reach std::stoi, so it cannot throw; "007" counts as 7.
        if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            highest = std::max(highest, std::stoi(digits));
    }
    closedir(dir);
    return highest;
}

}  // namespace

std::optional<PdfPrinter::Target> PdfPrinter::target_of(std::string_view setting) {
    // rfind with position 0 tests the start of the text only. The match is case-sensitive.
    if (setting.rfind("pdf:", 0) == 0) {
        Target t;
        // "pdf:" alone is the current directory. (Built whole rather than
        // assigned ".": g++ 12 takes that assignment for an overlapping
        // copy at -O2 and warns.)
        const std::string_view directory = setting.substr(4);
        t.directory = std::string(directory.empty() ? std::string_view(".") : directory);
        return t;
    }
    if (setting.rfind("pdf|", 0) == 0) {
        Target t;
        // The bar is cut off here and end() puts it back for SystemPrinter. A set command is also
        // what makes end() pipe rather than write a file.
        t.command = std::string(setting.substr(4));
        return t;
    }
    return std::nullopt;
}

PdfPrinter::PdfPrinter(Target target, CheckStock stock, Clock& clock)
    : target_(std::move(target)), stock_(stock), clock_(clock) {}

void PdfPrinter::begin() {
    job_.clear();
    kind_.clear();
}

void PdfPrinter::write(std::string_view bytes) {
    job_ += bytes;
}

void PdfPrinter::name_job(std::string_view kind) {
    kind_ = file_name_part(kind);
}

std::string PdfPrinter::take_message() {
    return std::exchange(message_, {});
}

std::string PdfPrinter::file_stem() const {
    const CalendarDate d = clock_.today();
    // Seconds are split by division: 3909 on 5 March 2024 gives "20240305-010509-". The remainders
    // keep each field within its width, and so within the buffer.
    const int s = static_cast<int>(clock_.seconds_since_midnight());
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d-", d.year % 10000, d.month % 100,
                  d.day % 100, s / 3600 % 24, s / 60 % 60, s % 60);
    return stamp;
}

void PdfPrinter::end() {
    // The buffer is emptied before anything can throw, so a failed job is not printed again by a
    // later end().
    const std::string stream = std::exchange(job_, {});
    if (stream.empty()) return;  // a job that printed nothing makes no file
    const bool check = stands_as_check(kind_);
    const PrintArea area = print_area(stock_, check);
    const PrintedJob printed = print_on_character_printer(stream, area);

    std::string codes;
    // reported_codes_ outlives the job, so a code is told once in the printer's life. A job
    // without new codes leaves a message not yet taken as it is.
    for (const std::string& code : printed.skipped_codes) {
        if (std::find(reported_codes_.begin(), reported_codes_.end(), code) !=
            reported_codes_.end())
            continue;
        reported_codes_.push_back(code);
        codes += (codes.empty() ? "" : ", ") + code;
    }
    if (!codes.empty()) message_ = "PRINTER CODES LEFT OUT OF THE PDF:  " + codes;

    PdfOptions options;
    options.paper = stock_.paper;
    options.date = clock_.today();
    options.seconds = static_cast<int>(clock_.seconds_since_midnight());
    options.title = kind_.empty() ? "TALLYWISE" : "TALLYWISE " + kind_;
    // The grid starts from the same left edge and first line as the printed text, so both shift
    // together with the stock's position.
    if (kind_ == "overlay") options.grid = PdfOptions::Grid{area.left, area.first_top};
    const std::string pdf = make_pdf(printed, options);

    if (target_.command) {
        SystemPrinter command("|" + *target_.command);
        command.on_wait = on_wait;  // a slow command is told as for any printer
        command.begin();
        command.write(pdf);
        command.end();
        return;
    }
    write_file(pdf, file_stem());
}

void PdfPrinter::write_file(const std::string& pdf, const std::string& stem) {
    const std::string& dir = target_.directory;
    // An existing directory is fine. Only the last part of the path is made; a missing parent is a
    // failure.
    if (mkdir(dir.c_str(), 0777) != 0 && errno != EEXIST)
        printer_failure("cannot make the PDF directory " + dir, errno);
    // The temporary file lies in the target directory because link() cannot cross file systems.
    // mkostemp replaces the X's in place, so temp then holds the real name.
    std::string temp = dir + "/.tallywise-pdf-XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) printer_failure("cannot write a PDF in " + dir, errno);
    std::string_view rest = pdf;
    while (!rest.empty()) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // close() and unlink() may change errno, so it is kept first for the message.
            const int error = errno;
            ::close(fd);
            unlink(temp.c_str());
            printer_failure("cannot write a PDF in " + dir, error);
        }
        // write() may take only part of the bytes; the loop goes on with the rest.
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    // mkostemp makes the file readable by its owner alone; this lets others read the PDF too.
    fchmod(fd, 0644);
    // The bytes are forced to disk before the final name exists, so a full disk or I/O error
    // reported here leaves no PDF under that name.
    if (fsync(fd) != 0 || ::close(fd) != 0) {
        const int error = errno;
        unlink(temp.c_str());
        printer_failure("cannot write a PDF in " + dir, error);
    }
    // link() never replaces a file: a name taken meanwhile (another program
    // printing in the same second) moves on to the next number.
    const std::string suffix = (kind_.empty() ? "" : "-" + kind_) + ".pdf";
    for (int sequence = highest_sequence(dir, stem) + 1;; ++sequence) {
        char number[16];
        std::snprintf(number, sizeof number, "%03d", sequence);
        const std::string name = dir + "/" + stem + number + suffix;
        if (link(temp.c_str(), name.c_str()) == 0) {
            last_file_ = name;
            break;
        }
        // Only a taken name leads to another try; other errors, such as a file system without hard
        // links, end the job at once.
        if (errno != EEXIST || sequence > 99999) {
            const int error = errno;
            unlink(temp.c_str());
            printer_failure("cannot write the PDF " + name, error);
        }
    }
    // Both names refer to the same file, so removing the temporary one leaves the PDF in place.
    unlink(temp.c_str());
}

}  // namespace tw
