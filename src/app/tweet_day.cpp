#include "app/tweet_day.h"

#include <stdexcept>

namespace pelmira::tweet_day {

int64_t dayNumber(const CalendarDay& day) {
  // 64 bits: the calendar converts years far beyond what 32-bit day numbers hold.
  return int64_t{day.year} * 10000 + int64_t{day.month} * 100 + day.day;
}

bool rewardDue(std::optional<double> tweet_date, double now) {
  if (!tweet_date) return true;
  try {
    return dayNumber(Calendar::dayOf(*tweet_date)) < dayNumber(Calendar::dayOf(now));
  } catch (const std::out_of_range&) {
    return *tweet_date < now;
  }
}

}  // namespace pelmira::tweet_day
