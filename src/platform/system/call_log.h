// The record of every sound and service call, in order, for the headless runner's `dump calls`.
// One shared record per process (main thread only); stand-ins append, the runner drains.
#pragma once

#include <string>
#include <vector>

#include "platform/system/json.h"

namespace pelmira {

class CallLog {
 public:
  static CallLog& shared();

  // Appends {"op": op, ...args}; args must be a JSON object (or null for none).
  void record(const std::string& op, Json args = Json::object());
  // Returns every call since the last drain and forgets them.
  std::vector<Json> drain();
  const std::vector<Json>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

 private:
  std::vector<Json> calls_;
};

}  // namespace pelmira
