/*
 * Appends calls to one in-memory list as flat JSON objects with op first; drain swaps that list
 * with an empty one and returns it.
 */
#include "platform/system/call_log.h"

#include <utility>

namespace pelmira {

CallLog& CallLog::shared() {
  static CallLog log;
  return log;
}

void CallLog::record(const std::string& op, Json args) {
  Json call = Json::object();
  call.set("op", op);
  if (args.isObject()) {
    for (const auto& [key, value] : args.asObject()) call.set(key, value);
  }
  calls_.push_back(std::move(call));
}

std::vector<Json> CallLog::drain() {
  std::vector<Json> out;
  out.swap(calls_);
  return out;
}

}  // namespace pelmira
