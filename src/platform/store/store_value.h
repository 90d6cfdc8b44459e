// One typed value of the user-defaults store: a 32-bit integer, a single-precision float or a
// date (seconds since the Unix epoch, double). Plain value type; any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace pelmira {

enum class StoreType { Integer, Float, Date };

class StoreValue {
 public:
  static StoreValue ofInteger(int32_t value) { return StoreValue(value); }
  static StoreValue ofFloat(float value) { return StoreValue(value); }
  static StoreValue ofDate(double secondsSinceEpoch) { return StoreValue(secondsSinceEpoch); }

  StoreType type() const { return static_cast<StoreType>(value_.index()); }
  // "int", "float" or "date": the names used on disk and in the headless runner's dumps.
  const char* typeName() const;

  // Reading a value as another type:
  // - integer as float: the integer's value rounded to single precision;
  // - float as integer: truncated toward zero, saturated at the 32-bit limits;
  // - a date is not a number: it reads as 0 and 0.0; a number is not a date: it reads as no date.
  int32_t toInteger() const;
  float toFloat() const;
  std::optional<double> toDate() const;

  bool operator==(const StoreValue&) const = default;

 private:
  explicit StoreValue(int32_t v) : value_(v) {}
  explicit StoreValue(float v) : value_(v) {}
  explicit StoreValue(double v) : value_(v) {}

  // The index of each alternative is its StoreType.
  std::variant<int32_t, float, double> value_;
};

const char* storeTypeName(StoreType type);

// Whether a stored value is one its owner can use (false: the store treats the row as bad, as it
// treats a value that does not fit its type). No check lets every value through.
using ValueCheck = std::function<bool(std::string_view key, const StoreValue& value)>;

// A key with its value, as listed by the store.
struct StoreEntry {
  std::string key;
  StoreValue value;
};

}  // namespace pelmira
