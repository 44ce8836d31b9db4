#include "tally/output/output_indicator.h"

#include <cmath>

#include "common/platform/clock.h"
#include "tally/screen/status_line.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr int kIndicatorRow = 25;
constexpr int kIndicatorColumn = 10;
constexpr int kIndicatorWidth = 10;

}  // namespace

long clock_ticks(Clock& clock) {
    const double seconds = clock.seconds_since_midnight();
    return static_cast<long>(std::floor(seconds * static_cast<double>(kTicksPerDay) / 86400.0));
}

void show_output_indicator(Tally& t) {
    // The bright form of the user's foreground, blinking; the background
    // stays the user's.
    const int bright = (t.params.foreground % 16) | 8;
    const std::uint8_t attr = make_attribute(bright + 16, t.params.background);
    t.console.screen.put_text(kIndicatorRow, kIndicatorColumn, output_indicator(t.output_direction),
                              attr);
    // On the terminal now: a listing may read no key before the indicator
    // is taken down again.
    t.console.show();
    t.output.indicator_shown = true;
    t.output.indicator_start = clock_ticks(t.machine.clock);
}

void take_down_output_indicator(Tally& t) {
    OutputState& o = t.output;
    if (!o.indicator_shown) return;
    // A reading in the last ticks before midnight counts as 0, so that the
    // count starting again at midnight cannot leave the wait unfinished.
    const long start = o.indicator_start > kLastTicksBeforeMidnight ? 0 : o.indicator_start;
    Clock& clock = t.machine.clock;
    for (;;) {
        const long now = clock_ticks(clock);
        // A clock set back ends the wait too.
        if (now < start || now - start >= kIndicatorTicks) break;
        clock.idle();
    }
    const std::string text =
        t.status_line ? output_indicator(t.output_direction) : std::string(kIndicatorWidth, ' ');
    t.console.screen.put_text(kIndicatorRow, kIndicatorColumn, text, t.screen_attribute());
    o.indicator_shown = false;
}

}  // namespace tw
