/*
 * Chooses where a help text appears; query mode is tested first, so it decides the place even when
 * no menu selection is running.
 */
#include "tally/screen/show_help.h"

#include "common/display/show_help_text.h"

namespace tw {

void show_help_text(Tally& t, int first, int last) {
    HelpPlace place = HelpPlace::Window;
    if (t.console.query_mode) {
        place = HelpPlace::Query;
    } else if (t.selection == 0) {
        place = HelpPlace::Cursor;
    }
    show_help_text(t.console, t.help, first, last, place, [&t] { offer_save(t); });
}

}  // namespace tw
