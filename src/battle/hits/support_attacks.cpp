// The support attacks' timers: one endless timer per owned tier, side by side, each on a header
// button of its own. The intervals do not follow the speed.
#include <array>

#include "battle/forever.h"
#include "battle/header/header.h"
#include "battle/hits/hits.h"
#include "platform/engine/actions.h"
#include "platform/engine/sprite.h"

namespace pelmira {
namespace {

// Intervals of the support attacks of tiers 1, 2 and 3.
constexpr std::array<double, 3> kSupportInterval = {2.1, 1.1, 0.5};

}  // namespace

void Hits::startSupportTimer(int tier) {
  const auto i = static_cast<std::size_t>(tier - 1);
  header_.supportTimerHost(tier)->runAction(
      forever({DelayTime::create(kSupportInterval.at(i)), CallFunc::create([this] { autoTap(); })}));
}

}  // namespace pelmira
