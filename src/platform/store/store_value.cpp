/*
 * Converts a StoreValue to the type a reader asks for, switching on the type it holds so that
 * std::get names the alternative in use and does not throw.
 */
#include "platform/store/store_value.h"

#include <cmath>
#include <limits>

namespace pelmira {

const char* storeTypeName(StoreType type) {
  switch (type) {
    case StoreType::Integer:
      return "int";
    case StoreType::Float:
      return "float";
    case StoreType::Date:
      return "date";
  }
  return "?";
}

const char* StoreValue::typeName() const {
  return storeTypeName(type());
}

namespace {

// Widening to double makes both limits exact, whereas 2147483647 has no exact float. NaN goes
// first because it fails both comparisons and casting it is undefined; infinities saturate. So
// -2.7 gives -2 and 3e9 gives 2147483647.
int32_t truncateToInteger(float value) {
  if (std::isnan(value)) return 0;
  const double whole = std::trunc(static_cast<double>(value));
  if (whole <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (whole >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(whole);
}

}  // namespace

int32_t StoreValue::toInteger() const {
  switch (type()) {
    case StoreType::Integer:
      return std::get<int32_t>(value_);
    case StoreType::Float:
      return truncateToInteger(std::get<float>(value_));
    case StoreType::Date:
      break;
  }
  return 0;
}

float StoreValue::toFloat() const {
  switch (type()) {
    case StoreType::Integer:
      // 16777217 reads as 16777216, since a float carries 24 significant bits.
      return static_cast<float>(std::get<int32_t>(value_));
    case StoreType::Float:
      return std::get<float>(value_);
    case StoreType::Date:
      break;
  }
  return 0.0f;
}

std::optional<double> StoreValue::toDate() const {
  if (type() == StoreType::Date) return std::get<double>(value_);
  return std::nullopt;
}

}  // namespace pelmira
