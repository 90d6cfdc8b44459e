/*
 * Formats integers through one formatter and compares the text, from zero to both ends of the
 * 64-bit range.
 */
#include "platform/system/number_formatter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace pelmira {
namespace {

TEST(NumberFormatter, GroupsDigitsByThrees) {
  struct Case {
    int64_t value;
    const char* text;
  };
  // The -999 row catches a separator placed right after the sign. The minimum has no positive
  // counterpart in int64_t, so negating it before grouping would overflow.
  const Case cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {12345, "12,345"},
      {200000, "200,000"},
      {1000000, "1,000,000"},
      {2222222222222, "2,222,222,222,222"},
      {999999999999999999, "999,999,999,999,999,999"},
      {std::numeric_limits<int64_t>::max(), "9,223,372,036,854,775,807"},
      {-1, "-1"},
      {-999, "-999"},
      {-1000, "-1,000"},
      {-1234567, "-1,234,567"},
      {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  const NumberFormatter fmt;
  for (const Case& c : cases) EXPECT_EQ(fmt.format(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace pelmira
