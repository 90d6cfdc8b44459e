// A reminder scheduled with the system: shown at its fire date with its text and badge number.
#pragma once

#include <cstdint>
#include <string>

namespace pelmira {

struct LocalNotification {
  // The system's default time zone: the fire date is a fixed moment, shown in local time.
  static constexpr const char* kDefaultTimeZone = "default";

  double fireDate = 0;  // seconds since the epoch
  std::string timeZone = kDefaultTimeZone;
  std::string alertBody;
  std::string soundName;  // empty: silent
  int64_t badgeNumber = 0;

  bool operator==(const LocalNotification&) const = default;
};

}  // namespace pelmira
