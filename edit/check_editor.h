#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/checks/check_layout.h"
#include "common/console/console.h"
#include "common/console/printer_wait_notice.h"
#include "common/files/payee_list.h"
#include "common/files/program_parameters.h"
#include "common/platform/machine.h"
#include "common/platform/watched_file_system.h"

namespace tw {

// The version TLY_EDIT shows and writes into an old-form CONTROL.
inline constexpr const char* kEditVersion = "2.20";
// TLY_EDIT's payee table.
inline constexpr int kEditPayeeCapacity = 300;

// The overlay lines' own printer settings; they live only while TLY_EDIT
// runs and start empty.
struct OverlaySettings {
    std::vector<std::int16_t> setup_codes;
    std::vector<std::int16_t> reset_codes;
    int height = 0;  // 0 = not set
};

// The payee window of the test check (rows 17 to 25).
struct PayeeWindow {
    int first = 0;  // the payees shown, first to last
    int last = 0;
    bool shown = false;
};

// The master-menu selections, as the function keys need to know them.
enum MenuSelection : int {
    kMenuMaster = 0,
    kMenuDataSheet = 1,
    kMenuOverlay = 2,
    kMenuPrinterParameters = 3,
    kMenuLayoutEditor = 4,
    kMenuTestCheck = 5,
    kMenuCancelAccount = 6,
};

// Everything TLY_EDIT keeps for one run (a restart builds it anew).
struct CheckEditor {
    explicit CheckEditor(Machine& machine);

    // Every file goes through the watch: a file changed by another
    // program since it was read here is not written over unnoticed.
    WatchedFileSystem watched_files;
    Machine machine;
    Console console;
    // Row 25 tells what a slow printer command keeps the program waiting for.
    PrinterWaitNotice printer_wait{console, machine.printer};

    CheckLayout layout = new_check_layout(kFirstCheckingAccount);
    int account = 0;  // the current account, 61 to 75; 0 before one is chosen
    // CONTROL as read, kept whole so that it is written back as it was.
    ProgramParameters params;
    PayeeList payees{kEditPayeeCapacity};

    bool layout_changed = false;   // leaving writes the layout file
    bool control_changed = false;  // leaving writes CONTROL
    int menu_in_use = kMenuMaster;
    bool another_check = false;  // "7 - EDIT ANOTHER CHECK" is saving before the restart

    OverlaySettings overlay;
    PayeeWindow payee_window;

    // The screen colours of CONTROL (7 on 0 when both are 0).
    int foreground = 7;
    int background = 0;
    std::uint8_t screen_attribute() const { return make_attribute(foreground, background); }

    // The checking-account mark of an account (61-75): its last check number.
    std::int16_t& mark(int account_number) { return params.slot(account_number - 60); }
};

// Thrown to start TLY_EDIT again from its beginning, every file read anew.
struct RestartEditor {};

// Runs TLY_EDIT until it ends; returns the exit status.
int run_tly_edit(Machine& machine);

// The fatal end: "PROGRAM TERMINATING", "PRESS ANY KEY TO CONTINUE" at
// column 35 and one key, then the program ends with status 1.
[[noreturn]] void fatal_end(CheckEditor& e);

// A message at column 12 on a line of its own.
void text_line(CheckEditor& e, const std::string& text, int column = 12);

}  // namespace tw
