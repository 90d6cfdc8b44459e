// A small JSON value and writer for the headless runner's dumps and the call record.
// Objects keep their keys in insertion order so dumps read in a stable order.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace pelmira {

class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  Json() = default;  // null
  Json(std::nullptr_t) {}
  Json(bool b) : value_(b) {}
  Json(int v) : value_(static_cast<int64_t>(v)) {}
  Json(long v) : value_(static_cast<int64_t>(v)) {}
  Json(long long v) : value_(static_cast<int64_t>(v)) {}
  Json(unsigned v) : value_(static_cast<int64_t>(v)) {}
  Json(double v) : value_(v) {}
  Json(float v) : value_(static_cast<double>(v)) {}
  Json(const char* s) : value_(std::string(s)) {}
  Json(std::string s) : value_(std::move(s)) {}
  Json(Array a) : value_(std::move(a)) {}
  Json(Object o) : value_(std::move(o)) {}

  static Json object() { return Json(Object{}); }
  static Json array() { return Json(Array{}); }

  // Appends a key to an object (keys are not checked for duplicates).
  Json& set(std::string key, Json v);
  // Appends an element to an array.
  Json& push(Json v);

  bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool isObject() const { return std::holds_alternative<Object>(value_); }
  bool isArray() const { return std::holds_alternative<Array>(value_); }
  const Object& asObject() const { return std::get<Object>(value_); }
  const Array& asArray() const { return std::get<Array>(value_); }
  // Looks a key up in an object; null when absent.
  const Json& operator[](const std::string& key) const;

  // Compact one-line text. Doubles print with enough digits to read back exactly.
  std::string dump() const;

 private:
  void write(std::string& out) const;
  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value_;
};

std::string jsonEscape(const std::string& s);

}  // namespace pelmira
