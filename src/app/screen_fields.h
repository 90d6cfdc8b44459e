// A screen's top layer describing itself to inspection tools (the headless runner's `dump game`).
// The splash layer and the battle layer implement it; main thread only.
#pragma once

#include "platform/system/json.h"

namespace pelmira {

class InspectableScreen {
 public:
  virtual ~InspectableScreen() = default;

  // "intro" for the splash, "game" for a battle screen.
  virtual const char* screenName() const = 0;
  // Appends the screen's own number fields to the JSON object `out`, by field name (arrays as
  // lists). Fields not built yet are left out.
  virtual void appendFields(Json& out) const { (void)out; }
};

}  // namespace pelmira
