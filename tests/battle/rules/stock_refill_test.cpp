#include "battle/rules/stock_refill.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace pelmira {
namespace {

constexpr double kNow = 1700000000.0;
constexpr double kMinute = 60.0;

TEST(StockPeriods, CountWholeMinutesInSinglePrecisionAndNoPeriodWhileTheStartLiesAhead) {
  struct Case {
    double elapsed;
    int32_t feaver_time;
    int32_t m, n;
  };
  const Case cases[] = {
      {12.5 * kMinute, 30, 12, 0}, {31 * kMinute, 30, 31, 1},   {30 * kMinute, 30, 30, 1},
      {29.9 * kMinute, 30, 29, 0}, {75 * kMinute, 30, 75, 2},   {45 * kMinute, 15, 45, 3},
      {59.99999, 30, 0, 0},        {59.9999999, 30, 1, 0},  // narrowed to single precision it is 60 seconds
      {-10 * kMinute, 30, -10, 0}, {-60 * kMinute, 30, -60, 0},  // a clock set back two periods counts none
      {-1e9, 15, -16666667, 0},                                  // the quotient rounds to a whole float first
      {100 * kMinute, 0, 100, 0},                                // no period shorter than a minute
  };
  for (const Case& c : cases) {
    const StockPeriods p = stockPeriods(c.elapsed, c.feaver_time);
    EXPECT_EQ(p.m, c.m) << c.elapsed << " s, " << c.feaver_time << " min";
    EXPECT_EQ(p.n, c.n) << c.elapsed << " s, " << c.feaver_time << " min";
  }
}

TEST(StockRefill, AddsThePeriodsPassedUpToFiveAndKeepsTheMinutesTowardTheNext) {
  struct Case {
    int32_t stock;
    std::optional<double> start;  // seconds relative to now; none for a missing date
    int32_t feaver_time;
    int32_t stock_after;
    double start_after;  // relative to now
    bool write;
  };
  const Case cases[] = {
      {2, -75 * kMinute, 30, 4, -15 * kMinute, true},
      {5, -100 * kMinute, 30, 5, -10 * kMinute, true},  // a full stock banks no time
      {0, -29.9 * kMinute, 30, 0, -29.9 * kMinute, false},
      {0, -30 * kMinute, 30, 1, 0.0, true},
      {3, -45 * kMinute, 15, 5, 0.0, true},
      {1, -59.99 * kMinute, 28, 3, -3 * kMinute, true},
      {3, 60 * kMinute, 30, 3, 60 * kMinute, false},  // a clock set back neither lowers nor writes
      {3, 10 * kMinute, 30, 3, 10 * kMinute, false},
      {-3, -30 * kMinute, 30, -2, 0.0, true},  // a stock an older build lowered below 0 refills
      {2, std::nullopt, 30, 2, 0.0, true},     // a missing date starts the period now
      {2, -100 * kMinute, 0, 2, -100 * kMinute, false},
  };
  for (const Case& c : cases) {
    const std::optional<double> start = c.start ? std::optional<double>(kNow + *c.start) : std::nullopt;
    const StockRefill r = refillStock(c.stock, start, kNow, c.feaver_time);
    const std::string at = "stock " + std::to_string(c.stock) + ", start " +
                           (c.start ? std::to_string(*c.start) : std::string("none")) + " s";
    EXPECT_EQ(r.ferver_cnt, c.stock_after) << at;
    EXPECT_EQ(r.ferver_date, kNow + c.start_after) << at;
    EXPECT_EQ(r.write, c.write) << at;
  }
}

TEST(StockRefill, AStartAheadOfTheClockHoldsTheStockUntilTheClockPassesIt) {
  const double start = kNow + 60 * kMinute;
  StockRefill r{3, start, false};
  // The 60-second refill timer, five times.
  for (int i = 1; i <= 5; ++i) {
    r = refillStock(r.ferver_cnt, r.ferver_date, kNow + i * kMinute, 30);
    EXPECT_EQ(r.ferver_cnt, 3) << "refill " << i;
    EXPECT_EQ(r.ferver_date, start) << "refill " << i;
    EXPECT_FALSE(r.write) << "refill " << i;
  }
  r = refillStock(r.ferver_cnt, r.ferver_date, start + 31 * kMinute, 30);
  EXPECT_EQ(r.ferver_cnt, 4);
  EXPECT_EQ(r.ferver_date, start + 30 * kMinute);
  EXPECT_TRUE(r.write);
}

}  // namespace
}  // namespace pelmira
