#pragma once
#include <string>
#include <string_view>

namespace tw {

struct Tally;

// One record of 123.PRN: fields separated by commas without blanks, ended
// by CR LF. Texts are written between double quotes; a double quote inside
// a text is written as an apostrophe, so that the record keeps its fields.
// Numbers are written in the decimal text form of the account file (-12.5,
// .05, 1200).
//
//     SpreadsheetRecord r;
//     r.number(5).number(45.5).text("GROCERIES");
//     write_record(t, r);   // "5,45.5,\"GROCERIES\"\r\n" to 123.PRN
class SpreadsheetRecord {
  public:
    SpreadsheetRecord& text(std::string_view value);
    SpreadsheetRecord& number(double value);
    // The record with its line end.
    std::string bytes() const;
    int fields() const { return fields_; }

  private:
    void separate();
    std::string body_;
    int fields_ = 0;
};

// Writes the record to 123.PRN while it is the destination; dropped for
// every other destination.
void write_record(Tally& t, const SpreadsheetRecord& record);

}  // namespace tw
