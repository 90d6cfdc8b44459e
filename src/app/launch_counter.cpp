// The launch counter: "key_play_cnt" + 1, saved at once, then the review prompt or the dialog
// advertisement wait.
#include "app/launch_counter.h"

#include <limits>
#include <utility>

#include "app/app_controller.h"
#include "app/saved_keys.h"
#include "platform/services/dialog_ad_agent.h"
#include "platform/store/user_defaults.h"

namespace pelmira {
namespace launch_counter {

int32_t next(int32_t old) {
  return old == std::numeric_limits<int32_t>::max() ? old : old + 1;
}

LaunchStep step(int32_t old, int32_t count, int review) {
  if (count % 10 == 0 && review == 0) return LaunchStep::ReviewPrompt;
  if (old >= 1 && count % 3 == 0) return LaunchStep::DialogWait;
  return LaunchStep::Nothing;
}

}  // namespace launch_counter

void AppController::countLaunch(std::shared_ptr<DialogAdAgent> agent) {
  defaults_ = &UserDefaults::standard();
  const int32_t old = defaults_->integerForKey(keys::kPlayCnt);  // 0 when absent
  const int32_t count = launch_counter::next(old);
  defaults_->setInteger(count, keys::kPlayCnt);
  defaults_->synchronize();
  switch (launch_counter::step(old, count, review_)) {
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
