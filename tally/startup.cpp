#include "tally/startup.h"

#include <cctype>

#include "common/dates/day_number.h"
#include "common/display/books_opening.h"
#include "common/display/show_help_text.h"
#include "common/display/text_attribute.h"
#include "common/errors/fatal_path.h"
#include "common/files/commit_set.h"
#include "common/files/file_size_limit.h"
#include "common/files/month_files.h"
#include "common/files/over_limit.h"
#include "tally/accounting_commands.h"
#include "tally/screen/calendar.h"
#include "tally/screen/colour_change.h"
#include "tally/screen/handler_keys.h"

namespace tw {

void read_control(Tally& t) {
    Console& c = t.console;
    auto bytes =
        read_data_file(t.machine.files, kControlFile, kLargestControlFile, Where::ReadControl);
    if (!bytes) {
        c.print_line("FILE 'CONTROL' IS MISSING");
        fatal_path(c, {});
    }
    t.params = parse_control(*bytes, 40);
    apply_control_defaults(t.params);
}

void take_month_from_control(Tally& t) {
    const ProgramParameters& p = t.params;
    t.account_file_name = data_file_name(p.data_directory, p.account_file);
    t.transaction_file_name = data_file_name(p.data_directory, p.transaction_file);
    // A09.88 gives September 1988; a name that is not a month's keeps the
    // first month the programs know.
    auto month = month_of_account_file(p.account_file);
    t.loaded_month = month ? month->month : 1;
    t.loaded_year = month ? month->year : 1977;
}

void take_today(Tally& t) {
    Console& c = t.console;
    const CalendarDate system_date = t.machine.clock.today();
    t.dates.last_year = system_date.year;
    if (auto n = day_number(system_date)) {
        t.today = *n;
    } else {
        // The system date is outside the years the programs know: the user
        // gives today's date (Enter alone, with no default, asks again).
        t.today = 0;
        while (t.today == 0) {
            c.print("ENTER TODAY'S ");
            t.today = t.dates.ask(c, 0).day_number;
        }
    }
    t.working_date = t.today;
}

void size_tables(Tally& t) {
    t.transactions = TransactionTable(t.params.slot(28));
    t.payees = PayeeList(t.params.slot(29));
    t.search_codes = SearchCodeList(t.params.slot(30));
}

void read_list_files(Tally& t) {
    FileSystem& fs = t.machine.files;
    // A damaged list (one that does not read, or one larger than any list
    // can be) is reported and the run goes on as without the file, but the
    // file is kept as it is for the user to mend.
    try {
        if (auto bytes = read_data_file(fs, kPayeesFile, kLargestListFile, Where::ReadPayees)) {
            auto loaded = read_payees(*bytes, t.payees.capacity());
            t.payees = std::move(loaded.table);
            if (loaded.cut) over_limit_warning(t, kPayeesWord, t.payees.capacity());
        } else {
            missing_file_message(t, kPayeesFile);
        }
    } catch (const ProgramFailure& damaged) {
        t.payees_damaged = true;
        damaged_file_message(t, damaged);
    }
    try {
        if (auto bytes =
                read_data_file(fs, kSearchCodesFile, kLargestListFile, Where::ReadSearchCodes)) {
            auto loaded = read_search_codes(*bytes, t.search_codes.capacity());
            t.search_codes = std::move(loaded.table);
            if (loaded.cut) over_limit_warning(t, kSearchCodesWord, t.search_codes.capacity());
        } else {
            missing_file_message(t, kSearchCodesFile);
        }
    } catch (const ProgramFailure& damaged) {
        t.search_codes_damaged = true;
        damaged_file_message(t, damaged);
    }
}

void show_opening_notice(Tally& t) {
    Console& c = t.console;
    c.color(7, 0);
    c.clear();
    const std::uint8_t frame = make_attribute(4, 1);
    Screen& s = c.screen;
    s.put_text(1, 1, "\xC9" + std::string(78, '\xCD') + "\xBB", frame);
    for (int r = 2; r <= 24; ++r) {
        s.put_text(r, 1, "\xBA", frame);
        s.put_text(r, 80, "\xBA", frame);
    }
    s.put_text(25, 1, "\xC8" + std::string(78, '\xCD') + "\xBC", frame);
    struct Group {
        int first, last, row, colour;
    };
    for (const Group& g : {Group{41, 43, 2, 14}, Group{44, 60, 5, 15}, Group{61, 62, 22, 14}}) {
        c.locate(g.row, 8);
        show_help_text(c, t.help, g.first, g.last, HelpPlace::Cursor, {},
                       notice_attribute(g.colour));
    }
}

void start_up(Tally& t) {
    Console& c = t.console;
    c.color(7, 0);
    c.clear();
    c.screen.put_text(12, 28, "TALLYWISE INITIALIZING");
    c.locate(14, 1);
    c.show();

    // The books are ours, and a save cut short is finished (or its
    // temporary files removed), before anything is read, so that the files
    // read are one whole save.
    open_books(c, t.machine, "TALLY");
    read_control(t);
    ProgramParameters& p = t.params;
    if (!p.data_directory.empty() && check_data_directory(c, t.machine, p.data_directory))
        remove_stray_work_files(t.machine.files, p.data_directory);
    c.auto_end_setting = p.slot(23);
    t.delimiter = static_cast<char>(p.slot(22));
    size_tables(t);
    take_month_from_control(t);
    if (p.old_layout) {
        p.slot_count = 40;
        write_control(t);
        p.old_layout = false;
    }
    read_list_files(t);

    // The display adapter is a colour one on this platform, unless the
    // screen shows no colours (NO_COLOR): then it is a monochrome one,
    // whose screens are 7 on 0 whatever CONTROL says.
    if (t.machine.terminal.monochrome()) {
        t.adapter = "MONOCHROME";
        c.cursor_scan_line = 13;
        const bool unset = p.foreground == 0 && p.background == 0;
        if (!unset && (p.foreground != 7 || p.background != 0))
            t.colours_in_control = std::make_pair(p.foreground, p.background);
        p.foreground = 7;
        p.background = 0;
    } else {
        t.adapter = "COLOR";
        c.cursor_scan_line = 7;
        if (p.foreground == 0 && p.background == 0) p.foreground = 7;
    }

    take_today(t);
    build_calendar_page(t);

    show_opening_notice(t);

    // The function keys, bound for the whole run.
    bind_function_keys(t);
    c.fkeys.bind(6, [&t] { change_colours(t); });
    if (!c.after_handler) c.after_handler = [&t] { enable_keys_after_handler(t); };

    // The key that leaves the notice.
    c.screen.put_text(24, 5, std::string("      Press any key ...").append(74 - 23, ' '),
                      make_attribute(15, 1));
    c.locate(24, 28);
    c.show();
    t.machine.terminal.discard_typeahead();
    c.wait_key();

    c.color(p.foreground, p.background);
    c.service.recolor(t.screen_attribute());
}

}  // namespace tw
