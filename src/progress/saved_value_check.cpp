#include "progress/saved_value_check.h"

#include <string>

#include "progress/saved_keys.h"
#include "progress/unit_kinds.h"

namespace pelmira {
namespace {

// Every item key is "key_item_" + line + "_" + tier; the flags are the battle screen's own.
constexpr std::string_view kItemPrefix = "key_item_";

// The kind index k of a key made by `keyOf` (keys::korvelKbnCnt, keys::korvelKbnLv), or -1.
int kindOf(std::string_view key, std::string (*keyOf)(int)) {
  for (int k = 0; k < kKindCount; ++k) {
    if (key == keyOf(k)) return k;
  }
  return -1;
}

}  // namespace

bool isPlayableSavedValue(std::string_view key, const StoreValue& value) {
  const int32_t n = value.toInteger();
  if (key.starts_with(kItemPrefix)) return n == 0 || n == 1;
  if (kindOf(key, keys::korvelKbnCnt) >= 0) return n >= 0;
  if (kindOf(key, keys::korvelKbnLv) >= 0) return n >= 1;
  return true;
}

}  // namespace pelmira
