#pragma once
#include <functional>

namespace tw {

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The system date and time of day.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual CalendarDate today() = 0;
    // Seconds since midnight (the blinking indicator and pauses poll this).
    virtual double seconds_since_midnight() = 0;
    // Called by a loop that polls the clock, between two readings: the
    // system clock lets a moment pass without keeping the processor busy.
    virtual void idle() {}
};

class SystemClock : public Clock {
  public:
    CalendarDate today() override;
    double seconds_since_midnight() override;
    void idle() override;
};

// A clock for tests: a fixed date; time moves only when a test moves it,
// and by one tick (1/18.2 second) each time the program idles.
class FixedClock : public Clock {
  public:
    explicit FixedClock(CalendarDate date = {1988, 9, 16}) : date_(date) {}
    CalendarDate today() override { return date_; }
    double seconds_since_midnight() override { return seconds_; }
    void set_date(CalendarDate d) { date_ = d; }
    void advance(double seconds) { seconds_ += seconds; }
    void set_seconds(double seconds) { seconds_ = seconds; }
    // A polling loop moves the time on by this step (one tick) at each idle.
    void idle() override {
        seconds_ += idle_step;
        ++idles_;
        if (on_idle) on_idle();
    }
    // Called at each idle (for tests that look at the screen while the
    // program waits on the clock).
    std::function<void()> on_idle;
    double idle_step = 86400.0 / 1573040.0;
    int idles() const { return idles_; }

  private:
    CalendarDate date_;
    double seconds_ = 36000;
    int idles_ = 0;
};

}  // namespace tw
