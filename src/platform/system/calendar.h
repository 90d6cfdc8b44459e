// Calendar days of dates in the device's time zone (the process's TZ, read again on every call).
// Dates are seconds since the epoch as double. Main thread only.
#pragma once

namespace pelmira {

struct CalendarDay {
  int year;   // e.g. 2024
  int month;  // 1..12
  int day;    // 1..31
  bool operator==(const CalendarDay&) const = default;
};

class Calendar {
 public:
  // Dates it converts lie within this many seconds of the epoch (about a billion years) either way.
  static constexpr double kReach = 0x1p55;
  // True for a finite date within kReach of the epoch: one that dayOf and oneDayEarlier convert.
  static bool covers(double date);

  // Year, month and day of the date in local time. Throws std::out_of_range for a date that is not finite
  // or lies outside what the C library can convert.
  static CalendarDay dayOf(double date);
  // The same local time of day one calendar day earlier (23, 24 or 25 hours before across a DST change);
  // a local time that does not exist on that day is moved as mktime moves it. Fractions of a second kept.
  static double oneDayEarlier(double date);
};

}  // namespace pelmira
