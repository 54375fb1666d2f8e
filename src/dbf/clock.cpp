#include "dbf/clock.h"

namespace zep {
namespace {

class RealClock final : public Clock {
  public:
    std::tm now() const override {
        std::time_t t = std::time(nullptr);
        std::tm out{};
        ::localtime_r(&t, &out);
        return out;
    }
};

}  // namespace

Clock& realClock() {
    static RealClock clock;
    return clock;
}

FixedClock::FixedClock(int year, int month, int day, int hour, int minute, int second) {
    set(year, month, day, hour, minute, second);
}

void FixedClock::set(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // timegm/gmtime_r normalise the fields (and fill in the weekday) without any
    // time-zone or daylight-saving shift, so the clock shows exactly what was set.
    std::time_t s = ::timegm(&t);
    ::gmtime_r(&s, &time_);
}

void FixedClock::advanceSeconds(long long seconds) {
    std::tm t = time_;
    std::time_t s = ::timegm(&t) + static_cast<std::time_t>(seconds);
    ::gmtime_r(&s, &time_);
}

}  // namespace zep
