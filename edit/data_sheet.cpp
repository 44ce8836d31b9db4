/*
 * Builds a blank form as one string of printer bytes and prints as many copies of it as the user
 * asks for. Each line is put together from pieces at fixed columns, and the finished lines are
 * appended from top to bottom, so the order of the statements is the order on paper. The dialogue
 * repeats the sheet within a single job, shows any message the printer has, and asks again until
 * the answer is 0.
 */
#include "edit/data_sheet.h"

#include "common/printing/printer_message.h"
#include "edit/edit_keyboard.h"

namespace tw {

namespace {

// A printed line built from pieces placed at columns counted from 1.
class SheetLine {
  public:
    SheetLine& at(int column, const std::string& text) {
        // Pads with spaces up to the column before the piece. Text that already reaches past that
        // column is not cut: the piece then follows directly, so pieces must be given from left to
        // right.
        if (static_cast<int>(text_.size()) < column - 1)
            text_.append(static_cast<std::size_t>(column - 1) - text_.size(), ' ');
        text_ += text;
        return *this;
    }
    SheetLine& then(const std::string& text) {
        text_ += text;
        return *this;
    }
    std::string done() const { return text_ + "\r\n"; }

  private:
    std::string text_;
};

// Despite the name these are underscores, places to write on. n must not be negative, since the
// cast would make it a huge length.
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), '_');
}

const std::string kEmpty = "\r\n";

// A feature's line ending with the LINE and TAB+ blanks.
std::string feature_line(const std::string& text) {
    // The first group fills columns 67 to 69, three spaces follow, and the second fills 73 to 75,
    // beneath the LINE and TAB+ headings.
    return SheetLine().at(1, text).at(67, blanks(3)).at(73, blanks(3)).done();
}

std::string plain(int column, const std::string& text) {
    return SheetLine().at(column, text).done();
}

}  // namespace

std::string data_sheet_bytes() {
    std::string s;
    // Four groups of three underscores, each followed by two spaces, make 20 characters, so from
    // column 50 they reach column 69.
    const std::string code_groups =
        blanks(3) + "  " + blanks(3) + "  " + blanks(3) + "  " + blanks(3) + "  ";
    s += kEmpty + kEmpty;
    s += plain(31, "PRINTER PARAMETERS");
    s += plain(31, std::string(18, '-'));
    s += kEmpty;
    s += SheetLine()
             .at(17, "ACCOUNT NUMBER ")
             .then(blanks(3))
             .then("          BANK NAME ")
             .then(blanks(15))
             .done();
    s += kEmpty;
    s += SheetLine().at(12, "SETUP CODES").at(50, code_groups).done();
    s += SheetLine().at(12, "RESET CODES").at(50, code_groups).done();
    s += SheetLine().at(12, "LINE SPACING RATIO").at(50, "___/___").done();
    s += kEmpty;
    s += plain(12, "NUMBER OF THESE LINES IN THE CHECK HEIGHT  _______");
    s += plain(12, "ENTER YOUR CHECK ALIGNMENT INSTRUCTIONS ON THE NEXT LINE");
    s += plain(12, blanks(56));
    s += kEmpty;
    s += plain(12, "ENTER THE MAXIMUM DOLLAR AMOUNT");
    s += plain(12, "IN THE FORMAT YOU DESIRE");
    s += plain(12, "SUCH AS   $999,999.99  or  *9999.99   __________________");
    s += plain(12, "HOW MANY CHARACTER POSITIONS DOES IT TAKE?  ________");
    s += kEmpty + kEmpty;
    s += plain(29, "CHECK LAYOUT PARAMETERS");
    s += plain(29, std::string(23, '-'));
    s += kEmpty;
    s += plain(1, "FEATURE     FEATURE TO BE PRINTED                                LINE");
    s += plain(1, "NUMBER          ON THE CHECK                                    NUMBER  TAB+");
    s += kEmpty;
    s += feature_line("   1     DATE, ENTER TAB+ VALUE TO THE PREPRINTED '19'");
    // Feature 2 takes two lines; this one is plain so that the places for its numbers appear once,
    // on the second.
    s += plain(1, "   2     DATE, ENTER TAB VALUE TO WHERE THE DATE IS TO START");
    s += feature_line("         WHEN THE MONTH, DAY & YEAR ARE TO BE PRINTED");
    s += feature_line("   3     CHECK NUMBER, IF IT IS TO BE PRINTED");
    s += feature_line("   4     CHECK PAYEE");
    s += plain(1, "         MAXIMUM NUMBER OF CHARACTERS FOR PAYEE FIELD    _____");
    s += feature_line("   5     NUMERIC AMOUNT");
    s += feature_line("   6     WRITTEN AMOUNT");
    s += plain(1, "         MAXIMUM NUMBER OF CHARACTERS FOR WRITTEN AMOUNT _____");
    s += feature_line("   7     MEMO LINE");
    for (int k = 1; k <= 6; ++k) {
        const std::string n = std::to_string(k);
        // Features 8 and 9 get three leading spaces, 10 to 13 only two, so the last digit stays in
        // column 4 as for features 1 to 7.
        s += feature_line((k + 7 < 10 ? "   " : "  ") + std::to_string(k + 7) +
                          "     LOCATION OF COMMON TEXT FIELD #" + n);
        s += plain(1, "         TEXT FIELD #" + n + "  " + blanks(40));
        // No empty line after the sixth field, as three follow the loop anyway.
        if (k < 6) s += kEmpty;
    }
    s += kEmpty + kEmpty + kEmpty;
    s += plain(1, "    +  The value for TAB is the number of character spaces from");
    s += plain(1, "       your starting position on the left side of the check to");
    s += plain(1, "       and including the first character to be printed, or in");
    s += plain(1, "       the case of feature #1, to the preprinted 19.");
    // The 61 lines above fit on a 66-line page, and the form feed ends it. The line end after it
    // already belongs to the next page, so a further copy in the same job starts one line lower
    // than the first.
    s += "\f\r\n";
    return s;
}

void print_data_sheet(CheckEditor& e) {
    Console& c = e.console;
    c.clear();
    c.screen.put_text(6, 27, "PRINT THE LAYOUT DATA SHEET");
    c.locate(8, 12);
    c.print_line("THIS ROUTINE WILL PRINT A FORM THAT IS USEFUL IN PREPARING");
    text_line(e, "THE DATA THAT WILL BE ENTERED IN OTHER PARTS OF THIS PROGRAM.");
    text_line(e, "YOU SHOULD RUN THE NEXT ROUTINE BEFORE FILLING IN THIS FORM.");
    c.new_line();
    text_line(e, "TURN THE PRINTER ON.");
    for (;;) {
        c.new_line();
        c.tab(12);
        c.print("ENTER THE NUMBER OF COPIES TO PRINT  [QUIT]");
        const int copies = number_input(e);
        if (copies == 0) return;
        const std::string sheet = data_sheet_bytes();
        std::string job;
        // With 3 copies the job holds the sheet three times, and the form feed in each keeps them
        // on separate pages.
        for (int k = 1; k <= copies; ++k) job += sheet;
        print_job(e.machine.printer, "data-sheet", job);
        // Must come after print_job, because the message concerns the job printed last. The screen
        // is restored afterwards, so the next question continues below the earlier text.
        show_printer_message(c, e.machine.printer);
    }
}

}  // namespace tw
