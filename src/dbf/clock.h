#pragma once
// "Now" as the program sees it: the date stamped into table headers, the times of log
// lines and of the run timer. The program passes realClock(); tests pass a FixedClock
// so that a stamped date or a logged time is known in advance.
#include <ctime>

namespace zep {

class Clock {
  public:
    virtual ~Clock() = default;
    // Local date and time, broken down (tm_year counts from 1900, tm_mon from 0).
    virtual std::tm now() const = 0;
};

// The machine's local clock.
Clock& realClock();

// A clock that shows the time it was given until it is set or advanced.
class FixedClock final : public Clock {
  public:
    FixedClock(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    std::tm now() const override { return time_; }
    void set(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Moves the clock on (or back, for a negative count), carrying into days, months, years.
    void advanceSeconds(long long seconds);

  private:
    std::tm time_{};
};

}  // namespace zep
