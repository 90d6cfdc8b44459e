/*
 * Wraps std::from_chars, which ignores the locale, in one template shared by the three parsers.
 * The two floating-point ones add a finite check, because from_chars accepts "inf" and "nan".
 */
#include "tools/headless/number_parsing.h"

#include <charconv>
#include <cmath>

namespace pelmira::headless {
namespace {

// from_chars does not take a leading '+'.
std::string_view withoutPlus(std::string_view text) {
  // The plus of "+-5" is kept so that from_chars refuses it; stripped, the text would pass as -5.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

template <typename T>
std::optional<T> parse(std::string_view text) {
  text = withoutPlus(text);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12x" gives 12 without an error;
  // only the end check refuses it.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int64_t> parseInteger(std::string_view text) {
  return parse<int64_t>(text);
}

std::optional<double> parseDouble(std::string_view text) {
  const std::optional<double> v = parse<double>(text);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

std::optional<float> parseFloat(std::string_view text) {
  const std::optional<float> v = parse<float>(text);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

}  // namespace pelmira::headless
