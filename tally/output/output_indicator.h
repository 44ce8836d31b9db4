#pragma once

namespace tw {

class Clock;
struct Tally;

// Clock ticks per day (18.2 a second) and the reading from which a start
// time is taken as 0: an indicator shown in the last 216 ticks before
// midnight.
inline constexpr long kTicksPerDay = 1573040;
inline constexpr long kLastTicksBeforeMidnight = 1572824;
// The minimum time the indicator stays up: 22 ticks, about 1.2 seconds.
inline constexpr long kIndicatorTicks = 22;

// The clock's reading in ticks since midnight.
long clock_ticks(Clock& clock);

// Shows the indicator of the selection at row 25, column 10, in the bright
// blinking form of the user's foreground colour, and takes its start time.
void show_output_indicator(Tally& t);

// Takes the indicator down once at least 22 ticks have passed since it was
// shown (polling the clock): ten blanks when the status line is off, the
// selection's indicator in the normal colour when it is on. Nothing when
// it is not shown.
void take_down_output_indicator(Tally& t);

}  // namespace tw
