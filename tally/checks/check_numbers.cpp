#include "tally/checks/check_numbers.h"

#include <optional>
#include <string>
#include <vector>

#include "common/checks/check_print.h"
#include "common/display/upper_case.h"
#include "common/errors/explanation.h"
#include "common/errors/failure.h"
#include "common/files/account.h"
#include "common/files/file_size_limit.h"
#include "common/files/number_text.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr int kLeftMargin = 10;

std::int16_t& last_check_slot(Tally& t, int account) {
    return t.params.slot(account - kLastAssetAccount);
}

// A layout that holds no feature, for an account whose file cannot be used.
CheckLayout empty_layout(int account) {
    CheckLayout layout;
    layout.account = static_cast<std::int16_t>(account);
    layout.check_height = 0;
    return layout;
}

// The refusal of a layout file: two lines from the left margin, the
// pause, and both lines blanked again.
void refuse_layout(Tally& t, const std::string& name, const std::string& why) {
    Console& c = t.console;
    c.begin_line();
    const int row = c.screen.row();
    c.tab(kLeftMargin);
    c.print_line("FILE '" + name + "' CANNOT BE USED");
    // The reason in capitals like the rest of the screen, wrapped onto
    // further rows so that none of it is cut at the right edge.
    const std::vector<std::string> rows = explanation_rows(upper_case(why), kCols - kLeftMargin + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) c.new_line();
        c.tab(kLeftMargin);
        c.print(rows[i]);
    }
    const int last_row = c.screen.row();
    pause(t);
    for (int r = row; r <= last_row; ++r) c.screen.blank(r, 1, 80);
    c.locate(row, 1);
}

}  // namespace

void load_check_layout_of(Tally& t, int account) {
    CheckState& k = t.checks;
    if (k.layout_account == account) return;
    k.layout_account = account;
    k.no_layout = false;
    const std::string name = check_layout_file_name(account);
    std::optional<std::string> bytes;
    std::string why;
    try {
        // A file larger than any layout is refused as a damaged one is.
        bytes =
            read_data_file(t.machine.files, name, kLargestCheckLayoutFile, Where::ReadCheckLayout);
    } catch (const ProgramFailure& f) {
        if (f.where() != Where::ReadCheckLayout) throw;
        why = f.what();
    }
    if (!bytes && why.empty()) {
        k.layout = empty_layout(account);
        k.no_layout = true;
        // The account's sequence goes on without its layout: the number
        // of a check written by hand is still offered from the last one.
        k.last_check_number = last_check_slot(t, account);
        Console& c = t.console;
        c.begin_line();
        c.tab(kLeftMargin);
        missing_file_message(t, name);
        return;
    }
    k.last_check_number = last_check_slot(t, account);
    if (bytes) {
        try {
            k.layout = parse_check_layout(*bytes, name);
            if (amount_picture_missing(k.layout))
                why = "it prints the numeric amount but holds no format for it";
        } catch (const ProgramFailure& f) {
            if (f.where() != Where::ReadCheckLayout) throw;
            why = f.what();
        }
    }
    if (!why.empty()) {
        k.layout = empty_layout(account);
        k.no_layout = true;
        refuse_layout(t, name, why);
    }
}

void ask_check_number(Tally& t, int account, Transaction* transaction) {
    Console& c = t.console;
    CheckState& k = t.checks;
    const int last = k.last_check_number;
    // The sequence starts again at 1 past the largest number a check
    // number can hold.
    const int next = last >= 0 && last < 32767 ? last + 1 : 1;
    for (;;) {
        c.new_line();
        c.tab(kLeftMargin);
        c.print("ENTER CHECK NUMBER  [" + std::to_string(next) + "]");
        c.integer_input();
        if (c.answer.empty()) {
            k.check_number = next;
            k.last_check_number = next;
            break;
        }
        const int n = c.int_value;
        if (n < 0) continue;
        k.check_number = n;
        if (n != 0) k.last_check_number = n;
        break;
    }
    if (transaction) transaction->number = static_cast<std::int16_t>(k.check_number);
    std::int16_t& slot = last_check_slot(t, account);
    if (k.last_check_number > 0 && slot != k.last_check_number) {
        slot = static_cast<std::int16_t>(k.last_check_number);
        t.changed = true;
    }
}

}  // namespace tw
