#pragma once

#include <optional>

namespace perico {

struct LocalTime {
    int year = 0, month = 0, day = 0; // month 1..12
    int hour = 0, minute = 0, second = 0;
    int dayOfWeek = 0; // 0 = Sunday
};

// The current local date and time; tests fix it.
class DateTime {
  public:
    LocalTime now() const;
    void fix(const LocalTime& time) { fixed_ = time; }
    void unfix() { fixed_.reset(); }

  private:
    std::optional<LocalTime> fixed_;
};

} // namespace perico
