/*
 * Puts an alert up and takes it down again. show() hands the alert to the Application, and
 * answer() checks the button index, has the alert removed and then tells the delegate. visible_
 * links the two: it is what makes a repeated answer fail.
 */
#include "platform/services/alert_view.h"

#include "platform/shell/application.h"
#include "platform/system/call_log.h"

namespace pelmira {
namespace {

Json textOrNull(const std::string& s) {
  return s.empty() ? Json() : Json(s);
}

}  // namespace

int64_t AlertView::addButtonWithTitle(std::string title) {
  buttons_.push_back(std::move(title));
  return static_cast<int64_t>(buttons_.size()) - 1;
}

void AlertView::show() {
  Json buttons = Json::array();
  for (const auto& b : buttons_) buttons.push(b);
  CallLog::shared().record("alert", Json::object()
                                        .set("title", textOrNull(title_))
                                        .set("message", textOrNull(message_))
                                        .set("buttons", buttons));
  // A second show() while the alert is up is still recorded, but the Application is not given it
  // twice.
  if (visible_) return;
  visible_ = true;
  Application::shared().showAlert(shared_from_this());
}

bool AlertView::answer(int64_t index) {
  if (!visible_ || index < 0 || index >= static_cast<int64_t>(buttons_.size())) return false;
  auto self = shared_from_this();  // the Application lets go of it below
  // Cleared before the delegate hears, so that the delegate may call show() on this same alert
  // again.
  visible_ = false;
  Application::shared().removeAlert(*this);
  if (delegate_ != nullptr) delegate_->alertViewClickedButtonAtIndex(*this, index);
  return true;
}

Panel AlertView::panel() const {
  Panel p;
  p.title = title_;
  if (!message_.empty()) p.lines.push_back(message_);
  p.buttons = buttons_;
  return p;
}

}  // namespace pelmira
