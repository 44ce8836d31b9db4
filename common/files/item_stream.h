#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "common/errors/failure.h"

namespace tw {

// Reads a data file as a stream of items separated by commas or line ends
// (CR LF, or a lone LF). A text item is either between double quotes (taken
// as it stands, up to the closing quote, which must be on the same line) or
// unquoted (blanks around it dropped). An end-of-file byte (26) ends the stream.
//
// The reader keeps its own copy of the bytes. Reading past the end throws
// ProgramFailure(PastEnd); an item that is not a number where one belongs,
// or a number out of range, throws ProgramFailure(Other). The text of a
// failure names the file, the line and the item within that line.
class ItemReader {
  public:
    ItemReader(std::string_view bytes, std::string file_name, Where where);

    std::string text();
    double number();
    // A number that must be a whole number in the 16-bit range.
    std::int16_t integer16();
    // A number that must be a whole number (a count); the caller checks range.
    long long whole_number();
    // True when only blanks, line ends and an end-of-file byte remain.
    bool at_end() const;
    // After the last record: anything but blanks, line ends and end-of-file
    // bytes, before or after the first of those, is damage (records the
    // count leaves out, junk), and
    // throws ProgramFailure(Other) naming the file and the line it is on.
    void require_end() const;
    // The line of the next item (or of the last one, after the last line).
    int line() const { return line_; }
    // Ends the program's reading with a failure of the given kind, the text
    // naming the file, the line and the item last read.
    [[noreturn]] void fail(FailureKind kind, const std::string& what) const;

  private:
    std::string raw_item(bool& quoted);
    std::string bytes_;
    std::size_t pos_ = 0;
    std::size_t end_;
    std::string file_;
    Where where_;
    int line_ = 1;
    int item_line_ = 1;  // line on which the last item began
    int item_ = 0;       // items read so far on that line
};

// Writes items: CR LF line ends, commas between the items of a line, texts
// between double quotes, numbers in the number text form. A text never
// holds a double quote, a line end or an end-of-file byte: a double quote is
// written as an apostrophe (as the line input turns it), the others as blanks.
class ItemWriter {
  public:
    ItemWriter& text(std::string_view t);
    // Throws ProgramFailure(Overflow) for a value that is no finite number
    // (infinite or not a number), which no reader takes back.
    ItemWriter& number(double v);
    // A line written as it stands (for count lines such as " 12 ").
    ItemWriter& raw_line(std::string_view line);
    ItemWriter& end_line();
    const std::string& bytes() const { return out_; }
    // Hands the bytes over; the writer is empty afterwards.
    std::string take() { return std::move(out_); }
    void reserve(std::size_t n) { out_.reserve(n); }

  private:
    void separate();
    std::string out_;
    bool line_started_ = false;
};

}  // namespace tw
