/*
 * Lets the calendar resolve only year and month to a day number, then adds the other fields as
 * plain arithmetic, fractions included.
 */
#include "engine/common/calendar_time.h"

#include <algorithm>
#include <chrono>

namespace KyC {

double SecondsSince1970(double year, double month, double day, double hour, double minute, double second) {
  using namespace std::chrono;
  const year_month_day january{std::chrono::year{static_cast<int>(std::clamp(year, -20'000.0, 20'000.0))},
                               std::chrono::month{1}, std::chrono::day{1}};
  const int monthsOn = static_cast<int>(std::clamp(month - 1, -1e5, 1e5));
  const sys_days firstOfMonth{january + months{monthsOn}};
  // Day 1 adds nothing; January 32 comes out as February 1.
  const double dayNumber = static_cast<double>(firstOfMonth.time_since_epoch().count()) + day - 1;
  return dayNumber * 86'400 + hour * 3'600 + minute * 60 + second;
}

}  // namespace KyC
