/*
 * Checks the conversion of dates, given as seconds since 1970 in UTC, to local calendar days, and
 * the step to the same local time one day earlier. Tests switch the process's TZ through useZone()
 * before converting, and the fixture restores it. The last tests fix the range of dates that can
 * be converted.
 */
#include "platform/system/calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace pelmira {
namespace {

// POSIX rule strings, so the tests need no time zone database.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";
// POSIX offsets count west of UTC, so CET-1 is one hour ahead of it. The changes fall on the last
// Sundays of March and October.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

// Runs a test in a given TZ and puts the process's TZ back afterwards.
class CalendarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
  }
  void TearDown() override {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  // tzset() makes the C library take up the new TZ; setting the variable alone may leave the old
  // zone in use.
  static void useZone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

// The cases sit on both sides of local midnight. A date of -0.5 must round down to 31 December
// 1969; cutting off the fraction would give 1 January 1970.
TEST_F(CalendarTest, DayOfUsesTheLocalTimeZone) {
  struct Case {
    const char* tz;
    double date;
    CalendarDay expected;
  };
  const Case cases[] = {
      {"UTC0", 0.0, {1970, 1, 1}},
      {"UTC0", -0.5, {1969, 12, 31}},
      {"UTC0", 951782400.0, {2000, 2, 29}},
      {kNewYork, 1704085199.0, {2023, 12, 31}},  // 23:59:59 local, already 2024 in UTC
      {kNewYork, 1704085200.0, {2024, 1, 1}},
      {kBerlin, 1704063599.0, {2023, 12, 31}},
      {kBerlin, 1704063600.0, {2024, 1, 1}},  // 00:00 local is 23:00 UTC of the day before
  };
  for (const Case& c : cases) {
    useZone(c.tz);
    EXPECT_EQ(Calendar::dayOf(c.date), c.expected) << c.tz << " " << c.date;
  }
}

// A day is not always 86400 seconds: noon to noon across New York's spring change is 82800, and
// across the autumn change 90000. Subtracting a fixed 24 hours would shift the local time.
TEST_F(CalendarTest, OneDayEarlierKeepsTheLocalTimeAcrossDaylightSaving) {
  struct Case {
    const char* tz;
    double date;
    double expected;
    const char* what;
  };
  const Case cases[] = {
      {kNewYork, 1710172800.0, 1710086400.0, "day after spring change: 24 h"},
      {kNewYork, 1710086400.0, 1710003600.0, "spring change day: 23 h"},
      {kNewYork, 1730739600.0, 1730653200.0, "day after autumn change: 24 h"},
      {kNewYork, 1730653200.0, 1730563200.0, "autumn change day: 25 h"},
      {kNewYork, 1709271000.0, 1709184600.0, "across a leap-year month end"},
      {kNewYork, 1704085200.0, 1703998800.0, "across a year end"},
      {kBerlin, 1711879200.0, 1711796400.0, "Berlin spring change day: 23 h"},
      {kBerlin, 1730026800.0, 1729936800.0, "Berlin autumn change day: 25 h"},
      {kNewYork, 1704085200.25, 1703998800.25, "fraction of a second kept"},
  };
  for (const Case& c : cases) {
    useZone(c.tz);
    EXPECT_EQ(Calendar::oneDayEarlier(c.date), c.expected) << c.what;
  }
}

TEST_F(CalendarTest, OneDayEarlierLandsOnThePreviousDayWhenTheTimeDoesNotExist) {
  useZone(kNewYork);
  // 02:30 on 11 March 2024; 02:30 on 10 March was skipped by the spring change.
  const double earlier = Calendar::oneDayEarlier(1710138600.0);
  // Only the day is checked, because 02:30 does not exist on it and no exact second is required.
  EXPECT_EQ(Calendar::dayOf(earlier), (CalendarDay{2024, 3, 10}));
}

TEST_F(CalendarTest, RefusesDatesOutsideTheCalendar) {
  useZone("UTC0");
  EXPECT_THROW(Calendar::dayOf(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
  EXPECT_THROW(Calendar::dayOf(std::numeric_limits<double>::infinity()), std::out_of_range);
  EXPECT_THROW(Calendar::oneDayEarlier(1e300), std::out_of_range);
}

// covers() is what callers check before handing a date over: it must agree with the conversions.
TEST_F(CalendarTest, CoversExactlyTheDatesItConverts) {
  useZone("UTC0");
  // Both edges are inside the range, and oneDayEarlier() must work even at the lower one, where
  // its result lies below the edge.
  for (const double edge : {Calendar::kReach, -Calendar::kReach}) {
    EXPECT_TRUE(Calendar::covers(edge));
    EXPECT_NO_THROW(Calendar::dayOf(edge));
    EXPECT_NO_THROW(Calendar::oneDayEarlier(edge));
    // Doubling the edge points away from zero for either sign, so this is the nearest double just
    // outside the range.
    const double beyond = std::nextafter(edge, edge * 2);
    EXPECT_FALSE(Calendar::covers(beyond));
    EXPECT_THROW(Calendar::dayOf(beyond), std::out_of_range);
  }
  EXPECT_FALSE(Calendar::covers(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(Calendar::covers(-std::numeric_limits<double>::infinity()));
}

}  // namespace
}  // namespace pelmira
