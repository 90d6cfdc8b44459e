// Strict number reading for the runner's options and commands: the whole text must be the number,
// and it must be finite. Nothing is read from the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pelmira::headless {

std::optional<int64_t> parseInteger(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

}  // namespace pelmira::headless
