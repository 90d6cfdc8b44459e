#include "progress/saved_value_check.h"

#include <string>

#include "progress/unit_kinds.h"

namespace pelmira {
namespace {

constexpr std::string_view kItemPrefix = "key_item_";
constexpr std::string_view kCountPrefix = "key_korvel_kbn_cnt_";
constexpr std::string_view kLevelPrefix = "key_korvel_kbn_lv_";

// "<prefix>1" .. "<prefix>6": one key per unit kind.
bool isKindKey(std::string_view key, std::string_view prefix) {
  if (!key.starts_with(prefix)) return false;
  const std::string_view number = key.substr(prefix.size());
  return number.size() == 1 && number[0] >= '1' && number[0] < '1' + kKindCount;
}

}  // namespace

bool isPlayableSavedValue(std::string_view key, const StoreValue& value) {
  const int32_t n = value.toInteger();
  if (key.starts_with(kItemPrefix)) return n == 0 || n == 1;
  if (isKindKey(key, kCountPrefix)) return n >= 0;
  if (isKindKey(key, kLevelPrefix)) return n >= 1;
  return true;
}

}  // namespace pelmira
