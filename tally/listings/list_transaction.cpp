/*
 * Lays out one transaction for whichever destination the open output has: fields of a spreadsheet
 * record, a row on the screen, a line on the printer or a line in the report file. The column text
 * comes from the transaction line functions, and the output functions place it and report whether
 * the user goes on, which list_transaction hands back to its caller. The running count and total
 * are kept in Tally, so they build up from call to call. Report file lines can also arrive ready
 * made and be added in one block.
 */
#include "tally/listings/list_transaction.h"

#include <variant>

#include "tally/command_screen/accounting_screen.h"
#include "tally/listings/transaction_line.h"
#include "tally/output/directed_output.h"
#include "tally/output/spreadsheet_record.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr int kListingStartRow = 3;
// Option bit of parameter slot 20: no running count and total.
constexpr int kNoListedTotals = 4;
constexpr int kTotalsRow = 25;

// On the printer a comment over 25 characters counts a second line.
constexpr std::size_t kPrinterCommentWidth = 25;

// Only the one bit is tested, so other options in the slot do not matter: 6 (4 + 2) turns the
// totals off, 3 (2 + 1) leaves them on.
bool keeps_totals(const Tally& t) {
    return (t.params.slot(20) & kNoListedTotals) == 0;
}

void write_spreadsheet_record(Tally& t, int position, const Transaction& r) {
    SpreadsheetRecord record;
    for (const RecordField& field : transaction_record(position, r, t.accounts)) {
        // A field holds a number or a text and nothing else, so when this test fails the std::get
        // below cannot throw.
        if (const double* number = std::get_if<double>(&field)) {
            record.number(*number);
        } else {
            record.text(std::get<std::string>(field));
        }
    }
    write_record(t, record);
}

void add_to_totals(Tally& t, const Transaction& r) {
    ++t.listed_count;
    t.listed_total += r.amount;
}

}  // namespace

void open_transaction_listing(Tally& t, bool screen_only) {
    open_output(t, OutputOptions{.screen_start_row = kListingStartRow, .screen_only = screen_only});
}

void append_report_file_line(std::string& bytes, int position, const Transaction& r) {
    append_listed_line(bytes, position, r);
    bytes += kReportFileLineEnd;
}

bool list_report_file_lines(Tally& t, std::string_view lines) {
    std::string* bytes = report_file_line_room(t);
    // Leaving before anything is added lets the caller list the same transactions singly without
    // doubling them.
    if (bytes == nullptr) return false;
    *bytes += lines;
    report_file_lines_added(t);
    return true;
}

bool list_transaction(Tally& t, int position, bool last_of_range) {
    const Transaction& r = t.transactions.at(position);
    switch (output_destination(t)) {
        case OutputDestination::SpreadsheetFile:
            write_spreadsheet_record(t, position, r);
            return !listing_quit(t);
        case OutputDestination::Screen: {
            output_text(t, 1, transaction_line_columns(position, r));
            output_text(t, kCommentColumn, r.comment);
            // The pause is held back here and made by screen_pause_check below, so that the total
            // on the screen already includes this transaction when the user is asked.
            if (!end_output_line(t, LineEnd{.may_pause = false})) return false;
            // A transaction shown only for a question (D) is no listing:
            // no count and total over the status line.
            if (keeps_totals(t) && !t.output.inside_analysis && !t.output.screen_only) {
                add_to_totals(t, r);
                t.console.screen.put_text(kTotalsRow, 1,
                                          listed_totals_text(t.listed_count, t.listed_total));
            }
            return screen_pause_check(t, !last_of_range);
        }
        case OutputDestination::Printer: {
            output_text(t, 1, transaction_line_columns(position, r));
            output_text(t, kCommentColumn, r.comment);
            // 25 characters still count one line, 26 count two.
            const int lines = r.comment.size() > kPrinterCommentWidth ? 2 : 1;
            const bool going_on = end_output_line(t, LineEnd{.printer_lines = lines});
            // The line has been written even when the user stops at it, so it is counted before
            // the answer is returned.
            if (keeps_totals(t)) add_to_totals(t, r);
            return going_on;
        }
        case OutputDestination::ReportFile:
        case OutputDestination::AccountPages:
            if (std::string* bytes = report_file_line_room(t)) {
                append_report_file_line(*bytes, position, r);
                return report_file_lines_added(t);
            }
            // Appending puts the columns at the start of the line only while it is empty; a line
            // already begun goes through output_text, which places each part at its column.
            if (std::string& line = line_being_built(t, kCommentColumn); line.empty()) {
                append_listed_line(line, position, r);
            } else {
                output_text(t, 1, transaction_line_columns(position, r));
                output_text(t, kCommentColumn, r.comment);
            }
            return end_output_line(t);
    }
    return true;
}

void close_transaction_listing(Tally& t) {
    close_output(t);
}

}  // namespace tw
