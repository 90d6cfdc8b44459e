// The daily tweet reward's test: due when the last reward lies on an earlier calendar day of the
// device's time zone.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/system/calendar.h"

namespace pelmira::tweet_day {

// year × 10000 + month × 100 + day: later days give larger numbers.
int64_t dayNumber(const CalendarDay& day);
// Whether a reward last paid at `tweet_date` is due at `now` (seconds since the epoch). Never
// throws: no date is due, and a date the calendar cannot convert is due when it lies before now.
bool rewardDue(std::optional<double> tweet_date, double now);

}  // namespace pelmira::tweet_day
