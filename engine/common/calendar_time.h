#pragma once

namespace KyC {

// A calendar time in UTC. Fields are kept as given, in range or not.
class KyTime {
 public:
  KyTime(int year, int month, int day, int hour, int minute, int second)
      : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), second_(second) {}

  int GetYear() const { return year_; }
  int GetMonth() const { return month_; }
  int GetDay() const { return day_; }
  int GetHour() const { return hour_; }
  int GetMinute() const { return minute_; }
  int GetSecond() const { return second_; }

 private:
  int year_;
  int month_;
  int day_;
  int hour_;
  int minute_;
  int second_;
};

// Seconds since 1970 began, from fields that an int holds. Fields out of their ranges carry over, as 13
// months make a year and a month; years are kept within 20,000 of year 0.
double SecondsSince1970(double year, double month, double day, double hour, double minute, double second);

}  // namespace KyC
