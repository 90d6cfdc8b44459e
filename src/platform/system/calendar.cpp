#include "platform/system/calendar.h"

#include <cerrno>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace pelmira {
namespace {

// Splits a date into whole seconds (rounded down) and the fraction left over.
std::time_t wholeSeconds(double date, double& fraction) {
  if (!Calendar::covers(date)) throw std::out_of_range("date outside the calendar");
  const double whole = std::floor(date);
  fraction = date - whole;
  return static_cast<std::time_t>(whole);
}

std::tm localParts(std::time_t seconds) {
  tzset();  // follow a TZ changed since the last call
  std::tm parts{};
  if (localtime_r(&seconds, &parts) == nullptr) throw std::out_of_range("date outside the calendar");
  return parts;
}

}  // namespace

bool Calendar::covers(double date) {
  return std::isfinite(date) && std::fabs(date) <= kReach;
}

CalendarDay Calendar::dayOf(double date) {
  double fraction = 0.0;
  const std::tm parts = localParts(wholeSeconds(date, fraction));
  return CalendarDay{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

double Calendar::oneDayEarlier(double date) {
  double fraction = 0.0;
  std::tm parts = localParts(wholeSeconds(date, fraction));
  parts.tm_mday -= 1;
  parts.tm_isdst = -1;  // let mktime decide whether that day's local time is summer time
  errno = 0;
  const std::time_t earlier = std::mktime(&parts);
  if (earlier == static_cast<std::time_t>(-1) && errno != 0)
    throw std::out_of_range("date outside the calendar");
  return static_cast<double>(earlier) + fraction;
}

}  // namespace pelmira
