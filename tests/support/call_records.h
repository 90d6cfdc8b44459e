// The calls the stand-ins recorded in this process (CallLog), read back as JSON values for
// in-process tests.
//
//   CallLog::shared().drain();                    // forget what came before
//   ... act ...
//   for (const JsonValue& c : recordedCalls("report_score")) ...
#pragma once

#include <string>
#include <vector>

#include "platform/system/call_log.h"
#include "support/json_reader.h"

namespace pelmira::testing {

// Every call recorded since the last drain, or only those of one op.
inline std::vector<JsonValue> recordedCalls(const std::string& op = {}) {
  std::vector<JsonValue> out;
  for (const Json& call : CallLog::shared().calls()) {
    JsonValue v = JsonValue::parse(call.dump());
    if (op.empty() || v["op"].asString() == op) out.push_back(std::move(v));
  }
  return out;
}

// The ops recorded since the last drain, in order.
inline std::vector<std::string> recordedOps() {
  std::vector<std::string> out;
  for (const JsonValue& call : recordedCalls()) out.push_back(call["op"].asString());
  return out;
}

}  // namespace pelmira::testing
