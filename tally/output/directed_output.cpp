/*
 * Builds output one text line at a time and takes it to the screen, into a print job or into a
 * report file. open_output picks the destination from the output direction; callers then place
 * text by column in the line kept in OutputState, end it with end_output_line and finish with
 * close_output or release_destination. Printer and file bytes gather in memory and go out in one
 * piece at the end. The line functions return false once Q has been answered at a pause, so a
 * listing loop can stop. Rotating the direction can change the destination in the middle of an
 * output.
 */
#include "tally/output/directed_output.h"

#include <utility>

#include "common/dates/day_number.h"
#include "common/errors/failure.h"
#include "common/printing/printer_message.h"
#include "tally/output/output_indicator.h"
#include "tally/screen/status_line.h"
#include "tally/tally.h"

namespace tw {

namespace {

// Starts above kPrinterPageLines, so the first line with a page check begins a page and gets its
// heading.
constexpr int kPrinterStartCounter = 69;
constexpr int kPrinterPageLines = 55;
constexpr int kPauseLines = 21;
constexpr int kPauseRow = 24;
constexpr int kPauseColumn = 25;
constexpr int kClearRow = 10;
constexpr int kLastListingRow = 24;
constexpr int kHeadingMonthColumn = 30;
constexpr int kHeadingDateColumn = 65;
constexpr const char* kLineEnd = "\r\n";
constexpr std::size_t kReportFileRoom = 8 << 20;
constexpr const char* kPausePrompt = "ENTER 'Q' TO QUIT OR ANY KEY TO CONTINUE ";

// Writes the text from the column on, blanks filling the gap before it.
void place(std::string& line, int column, std::string_view text) {
    // Columns count from 1. Text placed over existing text replaces it and may run past the end:
    // "XYZ" at column 5 of "ABCDEF" gives "ABCDXYZ", and "XY" at column 6 of "ABC" gives "ABC",
    // two blanks, "XY".
    const std::size_t at = static_cast<std::size_t>(column < 1 ? 0 : column - 1);
    if (line.size() < at) line.resize(at, ' ');
    line.replace(at, std::min(text.size(), line.size() - at), text);
}

// The flag makes hold and release work as a pair: F5 is enabled again only if it was disabled
// here.
void hold_f5(Tally& t) {
    if (t.output.f5_held) return;
    t.output.f5_held = true;
    t.console.fkeys.disable(5);
}

void release_f5(Tally& t) {
    if (!t.output.f5_held) return;
    t.output.f5_held = false;
    t.console.fkeys.enable(5);
}

// Adds this output's bytes to the end of the open report file; a failed
// append leaves the file as it was.
void write_report_file(Tally& t) {
    OutputState& o = t.output;
    if (o.open_file.empty()) return;
    // Name and bytes leave the state before the append, so the same output cannot be appended a
    // second time, and F5 is back whatever the append does.
    const std::string name = std::exchange(o.open_file, {});
    const std::string bytes = std::exchange(o.file_bytes, {});
    release_f5(t);
    t.machine.files.append(name, bytes, Where::ReportFile);
}

// The destination of the selection, opened (steps 1 to 4 of open output).
void open_destination(Tally& t) {
    OutputState& o = t.output;
    switch (t.output_direction) {
        case 'P':
            o.destination = OutputDestination::Printer;
            o.printer_page = 1;
            o.printer_width = 80;
            o.printer_lines = kPrinterStartCounter;
            break;
        case 'F':
        case 'S':
            // A file still open from before is written first. That releases F5, so the hold must
            // come after it.
            write_report_file(t);
            hold_f5(t);
            o.open_file = report_file_name(t.output_direction);
            o.file_bytes.clear();
            // Room for a long listing from the start: fewer copies as it grows.
            o.file_bytes.reserve(kReportFileRoom);
            o.destination = t.output_direction == 'F' ? OutputDestination::ReportFile
                                                      : OutputDestination::SpreadsheetFile;
            break;
        default:
            o.destination = OutputDestination::Screen;
            break;
    }
    o.in_progress = true;
    // Counts a change of destination in mid-output as well as a fresh open_output.
    ++o.openings;
    if (o.destination != OutputDestination::Screen && !o.inside_analysis) show_output_indicator(t);
}

// Step 4 of close output.
void finish_output(Tally& t) {
    OutputState& o = t.output;
    o.destination = OutputDestination::Screen;
    o.in_progress = false;
    take_down_output_indicator(t);
    release_f5(t);
    // A held job stays in print_job, so the next outputs add to it until send_print_job or
    // drop_print_job.
    if (!o.print_job_held) send_print_job(t);
}

// Rows 1 to 24 up by one row; row 25 (the status line) stays.
void scroll_listing_area(Screen& s, std::uint8_t attr) {
    // Goes from the top down, so each row is copied before it is overwritten.
    for (int r = 1; r < kLastListingRow; ++r) {
        for (int c = 1; c <= kCols; ++c) s.at(r, c) = s.at(r + 1, c);
    }
    for (int c = 1; c <= kCols; ++c) s.at(kLastListingRow, c) = Cell{' ', attr};
}

void clear_lower_screen(Tally& t) {
    t.console.service.clear_window(0, kClearRow, 1, 25);
    refresh_status_line(t);
}

// Prints text and a line end; a text that fills its last row exactly
// leaves that row with the cursor past it, so the line end moves down one
// more row, as the screen always has.
void print_rows(Screen& s, std::string_view text) {
    s.print(text);
    if (!text.empty() && text.size() % kCols == 0) s.new_line();
    s.new_line();
}

int rows_of(std::size_t length) {
    // Must agree with print_rows: an empty text takes one row, and one of exactly kCols characters
    // takes two because of the extra line end.
    return static_cast<int>(length / kCols) + 1;
}

void show_listing_line(Tally& t, const std::string& line, int last_column) {
    Screen& s = t.console.screen;
    if (s.row() == kClearRow) clear_lower_screen(t);
    const int rows = rows_of(line.size());
    // The listing keeps off row 25: lines that would reach it move the rows
    // above up first.
    while (s.row() + rows - 1 > kLastListingRow) {
        // The cursor goes up with the rows, so it stays on the same place in the listing. A
        // two-row line at row 24 would end on row 25; after one scroll it starts at row 23 and
        // ends on row 24.
        scroll_listing_area(s, t.screen_attribute());
        s.locate(s.row() - 1, 1);
    }
    const int start = s.row();
    print_rows(s, line);
    if (rows > 1 && start == kClearRow - 1) {
        // The wrapped part fell on row 10: the lower screen is cleared and
        // the last text of the line shown again from row 10.
        clear_lower_screen(t);
        s.locate(kClearRow, 1);
        // The last column counts from 1, the string offset from 0. The line may be shorter than
        // that column, and then an empty row is printed.
        const std::size_t from = static_cast<std::size_t>(last_column - 1);
        print_rows(s, from < line.size() ? std::string_view(line).substr(from) : "");
    }
    t.output.screen_lines += rows;
    t.lines_used += rows;
}

void end_screen_line(Tally& t) {
    Screen& s = t.console.screen;
    // At row 25 a listing scrolls rows 1 to 24 instead of moving on, which keeps the status line
    // in place.
    if (t.output.paging == ScreenPaging::Listing && s.row() >= 25) {
        scroll_listing_area(s, t.screen_attribute());
        s.locate(kLastListingRow, 1);
    } else {
        s.new_line();
    }
}

}  // namespace

// --- opening and closing ---

void open_output(Tally& t, const OutputOptions& options) {
    OutputState& o = t.output;
    o.paging = options.paging;
    o.inside_analysis = options.inside_analysis;
    o.screen_only = options.screen_only;
    o.quit = false;
    o.screen_lines = 0;
    o.line.clear();
    o.last_text_column = 1;
    const bool to_screen = options.screen_only || t.output_direction == ' ';
    // The start row is for the screen alone; with a printer or file selected the cursor stays
    // where it is.
    if (options.screen_start_row > 0 && to_screen) t.console.locate(options.screen_start_row, 1);
    // Passes by open_destination, so the selected direction is neither opened nor shown by the
    // indicator.
    if (options.screen_only) {
        o.destination = OutputDestination::Screen;
        o.in_progress = true;
        ++o.openings;
        return;
    }
    open_destination(t);
}

void open_output_to_account_pages(Tally& t) {
    OutputState& o = t.output;
    o.screen_only = false;
    o.quit = false;
    o.line.clear();
    o.destination = OutputDestination::AccountPages;
    o.in_progress = true;
    ++o.openings;
}

void close_output(Tally& t) {
    OutputState& o = t.output;
    // A line begun but not ended still goes out, without stopping for a key at the end of the
    // output.
    if (!o.line.empty()) end_output_line(t, LineEnd{.may_pause = false});
    switch (o.destination) {
        case OutputDestination::Screen:
            o.in_progress = false;
            end_screen_line(t);
            break;
        case OutputDestination::Printer:
            o.print_job += kLineEnd;
            break;
        case OutputDestination::ReportFile:
        case OutputDestination::SpreadsheetFile:
            o.file_bytes += kLineEnd;
            write_report_file(t);
            break;
        case OutputDestination::AccountPages:
            break;
    }
    finish_output(t);
}

// Ends the output as close_output does, but without the closing line end, and a leftover line does
// not start a new printer page.
void release_destination(Tally& t) {
    OutputState& o = t.output;
    if (!o.line.empty()) end_output_line(t, LineEnd{.page_check = false, .may_pause = false});
    write_report_file(t);
    finish_output(t);
}

// --- state ---

OutputDestination output_destination(const Tally& t) {
    return t.output.destination;
}

bool output_in_progress(const Tally& t) {
    return t.output.in_progress;
}

bool report_file_open(const Tally& t) {
    return !t.output.open_file.empty();
}

char next_output_selection(char selection) {
    switch (selection) {
        case 'P':
            return 'F';
        case 'F':
            return 'S';
        case 'S':
            return ' ';
        default:
            return 'P';
    }
}

const char* report_file_name(char selection) {
    return selection == 'S' ? "123.PRN" : "ACTLIST";
}

// --- the text line writer ---

void output_text(Tally& t, int column, std::string_view text) {
    place(t.output.line, column, text);
    // Remembered for show_listing_line, which repeats the line from this column when its wrapped
    // part falls on row 10.
    t.output.last_text_column = column < 1 ? 1 : column;
}

void output_text(Tally& t, std::string_view text) {
    output_text(t, static_cast<int>(t.output.line.size()) + 1, text);
}

// For callers that write into the line directly. They must name the column of their last text
// themselves, as output_text is not there to record it.
std::string& line_being_built(Tally& t, int last_text_column) {
    t.output.last_text_column = last_text_column < 1 ? 1 : last_text_column;
    return t.output.line;
}

// Lets a caller append whole lines straight to the file's bytes, line ends included, since none is
// added here or in report_file_lines_added. Null for another destination or while a line is half
// built, which would otherwise come out after the added ones.
std::string* report_file_line_room(Tally& t) {
    OutputState& o = t.output;
    if (o.destination != OutputDestination::ReportFile || !o.line.empty()) return nullptr;
    return &o.file_bytes;
}

bool report_file_lines_added(Tally& t) {
    OutputState& o = t.output;
    o.last_text_column = 1;
    return !o.quit;
}

bool end_output_line(Tally& t, const LineEnd& end) {
    OutputState& o = t.output;
    if (o.destination == OutputDestination::ReportFile) {
        // Straight into the file's bytes; the line keeps its room for the
        // next one.
        o.file_bytes += o.line;
        o.file_bytes += kLineEnd;
        o.line.clear();
        o.last_text_column = 1;
        return !o.quit;
    }
    const std::string line = std::exchange(o.line, {});
    const int last_column = std::exchange(o.last_text_column, 1);
    switch (o.destination) {
        case OutputDestination::Screen:
            if (o.paging == ScreenPaging::Listing) {
                show_listing_line(t, line, last_column);
                return screen_pause_check(t, end.may_pause);
            }
            print_rows(t.console.screen, line);
            break;
        case OutputDestination::Printer: {
            // With one count a line, a page takes 56 lines: they go out at counts 0 to 55, and the
            // next one finds 56 and starts a new page.
            if (end.page_check && o.printer_lines > kPrinterPageLines) new_printer_page(t);
            // The printer's line width: longer lines go on in the next line.
            const std::size_t width = static_cast<std::size_t>(o.printer_width);
            std::size_t at = 0;
            // The body runs at least once, so an empty line still gives a line end. At width 80,
            // 80 characters make one printed line and 81 make two.
            do {
                o.print_job += line.substr(at, width);
                o.print_job += kLineEnd;
                at += width;
            } while (at < line.size());
            o.printer_lines += end.printer_lines;
            break;
        }
        case OutputDestination::ReportFile:
            o.file_bytes += line;
            o.file_bytes += kLineEnd;
            break;
        // Text lines are dropped for these two destinations.
        case OutputDestination::SpreadsheetFile:
        case OutputDestination::AccountPages:
            break;
    }
    return !o.quit;
}

bool output_line(Tally& t, std::string_view text, const LineEnd& end) {
    output_text(t, 1, text);
    return end_output_line(t, end);
}

bool screen_pause_check(Tally& t, bool may_pause) {
    OutputState& o = t.output;
    if (o.destination != OutputDestination::Screen || o.paging != ScreenPaging::Listing)
        return !o.quit;
    // The count is not reset when a pause is not allowed, so the pause comes at the next line that
    // allows one. Wrapped lines count all their rows and may pass 21 without meeting it exactly.
    if (!may_pause || o.inside_analysis || o.screen_lines < kPauseLines) return !o.quit;
    Console& c = t.console;
    // A line printed on the prompt's row would be covered by the prompt:
    // the page moves up one row first, so every line stays readable.
    if (c.screen.row() > kPauseRow) {
        scroll_listing_area(c.screen, t.screen_attribute());
        c.screen.locate(kPauseRow, 1);
    }
    const int row = c.screen.row(), col = c.screen.col();
    c.locate(kPauseRow, kPauseColumn);
    c.print(kPausePrompt);
    const int mode = c.no_newline_mode;
    c.no_newline_mode = 99;
    c.single_key();
    // Put back before the answer is looked at, so that 3 stays in it only after Q.
    c.no_newline_mode = mode;
    c.screen.blank(kPauseRow, kPauseColumn, kCols - kPauseColumn + 1);
    c.locate(row, col);
    o.screen_lines = 0;
    if (c.answer == "Q" || c.answer == "q") {
        o.quit = true;
        t.skip_pause = true;
        c.no_newline_mode = 3;  // the abandon signal of the searches
        return false;
    }
    return true;
}

bool listing_quit(const Tally& t) {
    return t.output.quit;
}

// --- the printer ---

std::string printer_heading(const Tally& t) {
    std::string heading;
    // Without the month, 64 blanks come before the date, which keeps its column either way.
    if (t.selection == 1) place(heading, kHeadingMonthColumn, month_full_name(t.loaded_month));
    place(heading, kHeadingDateColumn, short_date(t.working_date));
    return heading;
}

void new_printer_page(Tally& t) {
    OutputState& o = t.output;
    // The first page has no form feed before it. The six heading lines are not counted, as the
    // counter goes to 0 after them.
    if (o.printer_page > 1) o.print_job += std::string("\f") + kLineEnd;
    for (int i = 0; i < 3; ++i) o.print_job += kLineEnd;
    o.print_job += printer_heading(t) + kLineEnd;
    for (int i = 0; i < 2; ++i) o.print_job += kLineEnd;
    o.printer_lines = 0;
    ++o.printer_page;
}

void hold_print_job(Tally& t) {
    t.output.print_job_held = true;
}

void add_to_print_job(Tally& t, std::string_view line) {
    t.output.print_job += line;
    t.output.print_job += kLineEnd;
}

void send_print_job(Tally& t) {
    OutputState& o = t.output;
    // The hold ends even when there is nothing to print, so later outputs send their own jobs
    // again.
    o.print_job_held = false;
    if (o.print_job.empty()) return;
    const std::string job = std::exchange(o.print_job, {});
    print_job(t.machine.printer, "listing", job);
    show_printer_message(t.console, t.machine.printer);
}

void drop_print_job(Tally& t) {
    t.output.print_job.clear();
    t.output.print_job_held = false;
}

// --- F7 ---

void rotate_output_direction(Tally& t) {
    Screen& s = t.console.screen;
    const Screen::Position at = s.position();
    OutputState& o = t.output;
    // Needed when the direction goes from S to the screen: open_destination writes a pending file
    // only when it opens another. What was gathered so far goes to the old file, the rest to the
    // new destination.
    if (o.in_progress && report_file_open(t)) write_report_file(t);
    t.output_direction = next_output_selection(t.output_direction);
    // A screen-only output stays on the screen; the new direction then counts from the next output
    // on.
    if (o.in_progress && !o.screen_only) open_destination(t);
    draw_status_line(t);
    s.set_position(at);
}

}  // namespace tw
