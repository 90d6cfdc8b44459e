// The slot text: the one object every step of a unit's cycle is handed, a text holding the
// formation slot in decimal ("%d"). Made once per slot and passed on unchanged from step to step;
// the engine actions that carry it keep it alive as long as the chain. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace pelmira {

using SlotText = std::shared_ptr<const std::string>;

// A new text holding `s` in decimal.
SlotText makeSlotText(int s);
// The slot the text names, if it is a plain decimal number 0..54 (no sign, space or other
// character); nothing for anything else, so a bad text reaches no slot.
std::optional<int> readSlot(const SlotText& text);

}  // namespace pelmira
