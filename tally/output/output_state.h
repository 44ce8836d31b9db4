#pragma once
#include <string>

namespace tw {

// Where the lines of the running listing go. Fixed when a command opens its
// output; changed mid-listing only by F7.
enum class OutputDestination {
    Screen,
    Printer,
    ReportFile,       // ACTLIST
    SpreadsheetFile,  // 123.PRN
    AccountPages,     // the F1/F2 pages, built with the account listings' code
};

// How a screen listing pages. Chosen by the caller when it opens its output.
enum class ScreenPaging {
    // The listing rule of the accounting commands: a line about to start on
    // row 10 clears rows 10 to 25 first (status line redrawn); a line whose
    // wrapped part lands on row 10 has its last text printed again from row
    // 10; 21 counted lines pause at row 24; the listing keeps off row 25.
    Listing,
    // Lines are printed at the cursor and nothing else happens (editors that
    // clear the screen and pause by their own rule).
    Plain,
};

// The state of directed output, kept in Tally for the whole run. Callers
// read it through the functions of directed_output.h; the fields are
// public so that tests and the account pages can look at them.
struct OutputState {
    OutputDestination destination = OutputDestination::Screen;
    bool in_progress = false;  // an output is open
    ScreenPaging paging = ScreenPaging::Listing;
    bool inside_analysis = false;  // no indicator, no pause
    bool screen_only = false;      // the screen whatever the selection

    // The printer: page number, lines printed on the page, and the bytes of
    // the print job being built (sent as one job).
    int printer_page = 1;
    int printer_lines = 0;
    int printer_width = 80;
    std::string print_job;
    bool print_job_held = false;  // the dispatcher sends the job after its totals line

    // The report file (ACTLIST or 123.PRN) while it is open: its name and
    // the bytes this output adds to it (written at close).
    std::string open_file;
    std::string file_bytes;
    bool f5_held = false;  // F5 disabled by the open report file

    // The line being built: its text and where its last text began.
    std::string line;
    int last_text_column = 1;

    // Screen listing: lines counted since the start or the last pause, and
    // whether the user ended the listing with "Q" at a pause.
    int screen_lines = 0;
    bool quit = false;
    // Up by one each time the destination is opened (also by F7
    // mid-listing), so that a caller can see that it changed.
    int openings = 0;

    // The destination indicator on row 25.
    bool indicator_shown = false;
    long indicator_start = 0;  // clock ticks since midnight when shown
};

}  // namespace tw
