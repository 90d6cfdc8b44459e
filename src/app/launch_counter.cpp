// The launch counter: "key_play_cnt" + 1, saved at once, then the review prompt or the dialog
// advertisement wait.
#include "app/launch_counter.h"

#include <limits>
#include <utility>

#include "app/app_controller.h"
#include "platform/services/dialog_ad_agent.h"
#include "platform/store/user_defaults.h"
#include "progress/saved_keys.h"

namespace pelmira {
namespace launch_counter {

// Adding 1 to the largest value would be signed overflow, which is undefined in C++.
int32_t next(int32_t old) {
  return old == std::numeric_limits<int32_t>::max() ? old : old + 1;
}

// The prompt is tested first: count 30 fits both rules and gives ReviewPrompt while review is 0,
// otherwise DialogWait. At the ceiling of 2147483647 neither rule matches, so a stuck count does
// nothing.
LaunchStep step(int32_t old, int32_t count, int review) {
  if (count % 10 == 0 && review == 0) return LaunchStep::ReviewPrompt;
  if (old >= 1 && count % 3 == 0) return LaunchStep::DialogWait;
  return LaunchStep::Nothing;
}

}  // namespace launch_counter

void AppController::countLaunch(std::shared_ptr<DialogAdAgent> agent) {
  UserDefaults& d = progress_.useStore();
  const int32_t old = d.integerForKey(keys::kPlayCnt);  // 0 when absent
  const int32_t count = launch_counter::next(old);
  d.setInteger(count, keys::kPlayCnt);
  // Written out before the step is chosen, so the launch stays counted even if the game ends
  // during the prompt or the wait.
  d.synchronize();
  switch (launch_counter::step(old, count, progress_.review())) {
    case launch_counter::LaunchStep::ReviewPrompt:
      showReview();
      return;
    case launch_counter::LaunchStep::DialogWait:
      startDialogWait(std::move(agent));
      return;
    case launch_counter::LaunchStep::Nothing:
      return;
  }
}

}  // namespace pelmira
