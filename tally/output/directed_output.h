#pragma once
#include <string>
#include <string_view>

#include "tally/output/output_state.h"

namespace tw {

struct Tally;

// Directed output: every listing command sends its lines through these
// routines, and they go to the destination the user chose with F7 (the
// selection Tally::output_direction: ' ' screen, 'P' printer, 'F' the
// report file ACTLIST, 'S' the spreadsheet file 123.PRN).
//
// A listing command does:
//
//     open_output(t);                       // before the first line
//     for (...) {
//         output_text(t, 1, "...");         // texts placed at columns
//         output_text(t, 41, "...");
//         write_record(t, record);          // 123.PRN only (ignored elsewhere)
//         if (!end_output_line(t)) break;   // "Q" at the screen pause
//     }
//     close_output(t);                      // after the last line
//
// Text lines (output_text / end_output_line / output_line) go to the
// screen, the printer and ACTLIST through the same calls and are dropped
// while the destination is 123.PRN or the account pages; records
// (write_record) go to 123.PRN only and are dropped elsewhere. So a caller
// may make both calls for every line, or test output_destination(t).
//
// F7 can arrive whenever a key is read during the listing (at a screen
// pause, or in any input the command makes): it closes a report file,
// moves the selection and opens the new destination, so the next line
// goes there. Callers that lay out lines differently per destination test
// output_destination(t) before each line (OutputState::openings counts
// the openings, so a change is also visible as a new count).

// --- opening and closing ---

struct OutputOptions {
    // How a screen listing pages (see ScreenPaging).
    ScreenPaging paging = ScreenPaging::Listing;
    // The transaction listings start at row 3, column 1; 0 keeps the cursor.
    int screen_start_row = 0;
    // Inside checkbook analysis: no indicator, no screen pause.
    bool inside_analysis = false;
    // The screen whatever the selection (the range shown by the delete
    // command). F7 during such a listing moves the selection only.
    bool screen_only = false;
};

// Open output, before the first line of a listing: the destination of the
// selection. Printer: page 1, line counter 69 (so the first printed line
// starts a page). ACTLIST / 123.PRN: a file still open from an earlier
// output is closed first, F5 is held off, the file is opened for
// appending. The output-in-progress flag is set; for any destination but
// the screen (and outside checkbook analysis) the blinking indicator is
// shown on row 25. Clears the "Q" of an earlier listing and the screen
// line counter.
void open_output(Tally& t, const OutputOptions& options = {});

// Open output to the account pages (the F1/F2 pages built with the account
// listings' code): no indicator; text lines are dropped (the caller writes
// the cells into the pages itself). Close it with close_output.
void open_output_to_account_pages(Tally& t);

// Close output, after the last line (an unfinished line is ended first).
// Screen: one empty line. Printer: one empty line; the print job is sent
// unless the dispatcher holds it (hold_print_job). ACTLIST / 123.PRN: one
// empty line, then the file is written (its old contents and this
// output's, through a temporary file renamed over it). Then: destination
// back to the screen, output-in-progress cleared, the indicator taken down
// (after its minimum showing time), F5 enabled again.
void close_output(Tally& t);

// Release destination (Y): as close_output, without the empty line; the
// printer line counter is left as it was.
void release_destination(Tally& t);

// --- state ---

OutputDestination output_destination(const Tally& t);
bool output_in_progress(const Tally& t);
// True while ACTLIST or 123.PRN is open.
bool report_file_open(const Tally& t);
// The selection after one F7: ' ' -> 'P' -> 'F' -> 'S' -> ' '.
char next_output_selection(char selection);
// The file name of a file selection: "ACTLIST" for 'F', "123.PRN" for 'S'.
const char* report_file_name(char selection);

// --- the text line writer ---

// Places text at a column (1 = the first) of the line being built: blanks
// fill up to the column; text placed before the end of the line replaces
// what is there. Nothing is written until the line is ended.
void output_text(Tally& t, int column, std::string_view text);
// Appends text to the end of the line being built.
void output_text(Tally& t, std::string_view text);
// The text of the line being built, for a caller that lays out a whole
// line at once and appends it there; `last_text_column` is the column
// where its last text begins (as output_text would have recorded it).
std::string& line_being_built(Tally& t, int last_text_column);
// The report file's bytes, for a caller that appends whole lines straight
// to them, each ended by kReportFileLineEnd (then calls
// report_file_lines_added); null when the output goes elsewhere or a line
// is being built.
std::string* report_file_line_room(Tally& t);
inline constexpr std::string_view kReportFileLineEnd = "\r\n";
// After whole lines were appended to the report file's bytes; false once
// the listing is quit, as end_output_line.
bool report_file_lines_added(Tally& t);

struct LineEnd {
    // Added to the printer line counter for this line (2 for a transaction
    // whose comment runs over 25 characters; 0 for lines that do not count).
    int printer_lines = 1;
    // Start a new printer page first when the printer line counter exceeds
    // 55. Off for lines that never start a page (V, printed help).
    bool page_check = true;
    // Screen listing only: run the pause check after the line (off for the
    // last line of T's range). Callers that show something between the line
    // and the pause (the running totals) pass false and call
    // screen_pause_check themselves.
    bool may_pause = true;
};

// Ends the line being built and sends it.
// Screen (Listing paging): the row-10 rule, the line (a line of 80 or more
// characters takes two rows and counts two), the line counter and
// Tally::lines_used advanced; then the pause check unless may_pause is
// false. Screen (Plain): printed at the cursor with a line end.
// Printer: a new page first when the counter exceeds 55 (page_check), the
// line cut into 80-column pieces, CR LF; the counter up by printer_lines.
// ACTLIST: the line and CR LF.
// Returns false when the user ended the listing with "Q" at the pause (and
// from then on, until the next open_output).
bool end_output_line(Tally& t, const LineEnd& end = {});

// output_text(t, 1, text) and end_output_line(t, end).
bool output_line(Tally& t, std::string_view text, const LineEnd& end = {});

// The screen pause of the listings: when the screen line counter has
// reached 21 (and may_pause, and not inside checkbook analysis),
// "ENTER 'Q' TO QUIT OR ANY KEY TO CONTINUE " at row 24, column 25, one key
// (single-key input, F7 and F8 work), the prompt blanked, the counter 0.
// "Q"/"q" ends the listing: returns false, sets OutputState::quit, the
// skip-pause flag and the abandon signal (no-newline mode 3). Returns
// true otherwise, and at once for other destinations.
bool screen_pause_check(Tally& t, bool may_pause = true);

// True once the user has ended the running listing with "Q".
bool listing_quit(const Tally& t);

// --- the printer ---

// New printer page: from page 2 a form feed as a line of its own; three
// empty lines; the heading (inside the accounting screen the loaded
// month's name at column 30, the working date mm/dd/yy at column 65); two
// empty lines; line counter 0, page number up by one. end_output_line
// calls it by the page check; callers call it only for pages of their own.
void new_printer_page(Tally& t);

// The heading line of a printer page (without its line end).
std::string printer_heading(const Tally& t);

// The dispatcher's hold on the print job: between hold_print_job and
// send_print_job, close_output adds to the job without sending it, so the
// listing, its closing empty line and the totals line the dispatcher adds
// with add_to_print_job go out as one job. Outside a hold, close_output
// and release_destination send the job themselves.
void hold_print_job(Tally& t);
// Adds a line (and CR LF) to the print job being built.
void add_to_print_job(Tally& t, std::string_view line);
// Sends the job built so far as one print job (nothing when it is empty)
// and ends the hold. A printer that cannot be opened or written throws
// ProgramFailure(Other, Where::Printer) for the error trap; the job is
// dropped either way.
void send_print_job(Tally& t);
// Drops a job that a failure interrupted (nothing of it is printed).
void drop_print_job(Tally& t);

// --- F7 ---

// F7, output direction: when an output is in progress and a report file is
// open, the file is closed; the selection moves one step along the ring;
// when an output is in progress it is opened again with the new selection
// (the rest of the listing goes there); the status line is drawn (which
// switches it on). The cursor is kept.
void rotate_output_direction(Tally& t);

}  // namespace tw
