// Number text with the positive format ",###": digits grouped by threes with ",", no fraction;
// 0 gives "0" and a negative amount a leading "-". Stateless; any thread.
#pragma once

#include <cstdint>
#include <string>

namespace pelmira {

class NumberFormatter {
 public:
  std::string format(int64_t value) const;
};

}  // namespace pelmira
