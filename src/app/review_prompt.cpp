// The review prompt the launch counter opens, and its answer.
#include <cstdlib>

#include "app/app_controller.h"
#include "platform/services/alert_view.h"
#include "platform/shell/application.h"
#include "platform/store/user_defaults.h"
#include "platform/system/link.h"
#include "progress/saved_keys.h"

namespace pelmira {
namespace {

constexpr const char* kReviewText = "请在AppStore上给个评价鼓励我们吧！";
constexpr float kMessageFromVersion = 7.0f;  // older systems put the text in the title

enum ReviewButton : int64_t { kHelp = 0, kNeverAgain = 1 };

// The version string's float value: its leading number, 0 when there is none.
float systemVersionNumber() {
  return std::strtof(Application::shared().systemVersion().c_str(), nullptr);
}

}  // namespace

void AppController::showReview() {
  auto alert = AlertView::create();
  alert->setDelegate(this);
  if (systemVersionNumber() < kMessageFromVersion)
    alert->setTitle(kReviewText);
  else
    alert->setMessage(kReviewText);
  for (const char* title : {"帮助", "以后不显示", "算了"}) alert->addButtonWithTitle(title);
  alert->show();
}

void AppController::alertViewClickedButtonAtIndex(AlertView& /*alert*/, int64_t buttonIndex) {
  // The review prompt is the only alert answered here. `review` keeps the value read at launch.
  UserDefaults& d = progress_.useStore();
  if (buttonIndex != kHelp && buttonIndex != kNeverAgain) return;
  d.setInteger(1, keys::kReview);
  d.synchronize();  // before the page opens, so the answer is kept whatever it does
  if (buttonIndex == kHelp) Application::shared().openURL(Link::StoreReview);
}

}  // namespace pelmira
