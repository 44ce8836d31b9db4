#include "common/files/item_stream.h"

#include <cmath>

#include "common/files/number_text.h"

namespace tw {

namespace {

bool is_line_end(char c) {
    return c == '\r' || c == '\n';
}

}  // namespace

ItemReader::ItemReader(std::string_view bytes, std::string file_name, Where where)
    : bytes_(bytes), file_(std::move(file_name)), where_(where) {
    end_ = bytes_.find('\x1a');
    if (end_ == std::string::npos) end_ = bytes_.size();
}

void ItemReader::fail(FailureKind kind, const std::string& what) const {
    throw ProgramFailure(kind, where_,
                         "while reading file " + file_ + ", line " + std::to_string(item_line_) +
                             ", item " + std::to_string(item_) + ": " + what);
}

bool ItemReader::at_end() const {
    for (std::size_t i = pos_; i < end_; ++i) {
        char c = bytes_[i];
        if (c != ' ' && c != '\r' && c != '\n' && c != '\t') return false;
    }
    return true;
}

void ItemReader::require_end() const {
    int line = line_;
    // Past the end-of-file byte too: records hidden behind it would be lost.
    for (std::size_t i = pos_; i < bytes_.size(); ++i) {
        const char c = bytes_[i];
        if (c == '\n') {
            ++line;
        } else if (c != ' ' && c != '\r' && c != '\t' && c != '\x1a') {
            throw ProgramFailure(FailureKind::Other, where_,
                                 "while reading file " + file_ + ", line " + std::to_string(line) +
                                     ": more data than the count of records says");
        }
    }
}

std::string ItemReader::raw_item(bool& quoted) {
    // Skip blanks and the line ends before an item.
    while (pos_ < end_ &&
           (bytes_[pos_] == ' ' || bytes_[pos_] == '\t' || is_line_end(bytes_[pos_]))) {
        if (bytes_[pos_] == '\n') ++line_;
        ++pos_;
    }
    // Items are counted within their line, as a user looking at the file
    // counts them.
    if (line_ != item_line_) item_ = 0;
    ++item_;
    item_line_ = line_;
    if (pos_ >= end_) fail(FailureKind::PastEnd, "the file ends too early");
    std::string item;
    quoted = bytes_[pos_] == '"';
    if (quoted) {
        // A text never spans lines: one without its closing quote on its
        // line is damage (a cut file, a lost quote).
        std::size_t start = ++pos_;
        while (pos_ < end_ && bytes_[pos_] != '"' && !is_line_end(bytes_[pos_])) ++pos_;
        if (pos_ >= end_ || bytes_[pos_] != '"')
            fail(FailureKind::Other, "a text has no closing quote");
        item.assign(bytes_, start, pos_ - start);
        ++pos_;
        // Anything up to the separator after the closing quote is dropped.
        while (pos_ < end_ && bytes_[pos_] != ',' && !is_line_end(bytes_[pos_])) ++pos_;
    } else {
        std::size_t start = pos_;
        while (pos_ < end_ && bytes_[pos_] != ',' && !is_line_end(bytes_[pos_])) ++pos_;
        item.assign(bytes_, start, pos_ - start);
        while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
    }
    // Consume the separator: a comma, or one line end.
    if (pos_ < end_ && bytes_[pos_] == ',') {
        ++pos_;
    } else {
        if (pos_ < end_ && bytes_[pos_] == '\r') ++pos_;
        if (pos_ < end_ && bytes_[pos_] == '\n') {
            ++pos_;
            ++line_;
        }
    }
    return item;
}

std::string ItemReader::text() {
    bool quoted = false;
    return raw_item(quoted);
}

double ItemReader::number() {
    bool quoted = false;
    std::string item = raw_item(quoted);
    if (item.empty() && !quoted) return 0;
    if (quoted || !is_number_text(item)) fail(FailureKind::Other, "'" + item + "' is not a number");
    double v = numeric_value(item);
    if (!std::isfinite(v)) fail(FailureKind::Other, "'" + item + "' is too large");
    return v;
}

std::int16_t ItemReader::integer16() {
    double v = number();
    if (v != std::floor(v))
        fail(FailureKind::Other, "'" + number_text(v) + "' is not a whole number");
    if (v < -32768 || v > 32767)
        fail(FailureKind::Other, "'" + number_text(v) + "' is out of range");
    return static_cast<std::int16_t>(v);
}

long long ItemReader::whole_number() {
    double v = number();
    if (v != std::floor(v))
        fail(FailureKind::Other, "'" + number_text(v) + "' is not a whole number");
    if (v < -9.0e15 || v > 9.0e15)
        fail(FailureKind::Other, "'" + number_text(v) + "' is out of range");
    return static_cast<long long>(v);
}

void ItemWriter::separate() {
    if (line_started_) out_ += ',';
    line_started_ = true;
}

ItemWriter& ItemWriter::text(std::string_view t) {
    separate();
    out_ += '"';
    // The text as it stands up to each character that a text cannot hold.
    std::size_t from = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c != '"' && c != '\r' && c != '\n' && c != '\x1a') continue;
        out_.append(t.data() + from, i - from);
        out_ += c == '"' ? '\'' : ' ';
        from = i + 1;
    }
    out_.append(t.data() + from, t.size() - from);
    out_ += '"';
    return *this;
}

ItemWriter& ItemWriter::number(double v) {
    // The readers refuse what is no finite number: writing one would make
    // the file unreadable, so nothing is written at all.
    if (!std::isfinite(v))
        throw ProgramFailure(FailureKind::Overflow, Where::Unknown,
                             "a value that is no finite number cannot be written to a file");
    separate();
    append_number_text(out_, v);
    return *this;
}

ItemWriter& ItemWriter::raw_line(std::string_view line) {
    if (line_started_) end_line();
    out_ += line;
    return end_line();
}

ItemWriter& ItemWriter::end_line() {
    out_ += "\r\n";
    line_started_ = false;
    return *this;
}

}  // namespace tw
