#include "tally/output/spreadsheet_record.h"

#include <algorithm>

#include "common/files/number_text.h"
#include "tally/tally.h"

namespace tw {

void SpreadsheetRecord::separate() {
    if (fields_ > 0) body_ += ',';
    ++fields_;
}

SpreadsheetRecord& SpreadsheetRecord::text(std::string_view value) {
    separate();
    std::string quoted(value);
    // The item stream has no escape for a double quote: it would end the
    // text early and shift every later field.
    std::replace(quoted.begin(), quoted.end(), '"', '\'');
    body_ += '"';
    body_ += quoted;
    body_ += '"';
    return *this;
}

SpreadsheetRecord& SpreadsheetRecord::number(double value) {
    separate();
    body_ += number_text(value);
    return *this;
}

std::string SpreadsheetRecord::bytes() const {
    return body_ + "\r\n";
}

void write_record(Tally& t, const SpreadsheetRecord& record) {
    if (t.output.destination != OutputDestination::SpreadsheetFile) return;
    t.output.file_bytes += record.bytes();
}

}  // namespace tw
