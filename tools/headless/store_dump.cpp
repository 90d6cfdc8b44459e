/*
 * Writes the store as one JSON object keyed by entry, each holding its type name beside its value,
 * so an integer and a float of equal value can be told apart.
 */
#include "platform/store/user_defaults.h"
#include "tools/headless/dumps.h"

namespace pelmira::headless {
namespace {

Json valueOf(const StoreValue& value) {
  switch (value.type()) {
    case StoreType::Integer:
      return Json(value.toInteger());
    case StoreType::Float:
      return Json(value.toFloat());
    case StoreType::Date:
      // The dereference relies on the case label: the type is already known to be a date.
      return Json(*value.toDate());
  }
  return Json();
}

}  // namespace

Json dumpStore(const UserDefaults& defaults) {
  Json out = Json::object();
  for (const StoreEntry& entry : defaults.entries()) {
    out.set(entry.key, Json::object().set("type", entry.value.typeName()).set("value", valueOf(entry.value)));
  }
  return out;
}

}  // namespace pelmira::headless
