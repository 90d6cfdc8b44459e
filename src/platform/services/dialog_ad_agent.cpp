/*
 * Imitates a dialog advertisement, recording each step under an id taken from the call log.
 * startLoading() settles at once whether there is content, hasLoaded() reports that result, and
 * showDialog() presents an information panel from the key window's root view controller.
 */
#include "platform/services/dialog_ad_agent.h"

#include <utility>
#include <vector>

#include "platform/shell/application.h"
#include "platform/shell/panel_view_controller.h"
#include "platform/shell/window.h"
#include "platform/system/call_log.h"

namespace pelmira {

std::shared_ptr<DialogAdAgent> DialogAdAgent::create(std::string mediaCode) {
  // make_shared cannot reach the private constructor, hence the plain new.
  return std::shared_ptr<DialogAdAgent>(new DialogAdAgent(std::move(mediaCode)));
}

DialogAdAgent::DialogAdAgent(std::string mediaCode)
    : id_(CallLog::shared().nextId("dialog_ad")), media_(std::move(mediaCode)) {
  CallLog::shared().record("dialog_ad_create", Json::object().set("id", id_).set("media", media_));
}

void DialogAdAgent::startLoading() {
  CallLog::shared().record("dialog_ad_load", Json::object().set("id", id_));
  // Asked afresh on each call, so loading again can change the answer either way.
  loaded_ = Application::shared().dialogAdContentAvailable();
}

bool DialogAdAgent::hasLoaded() {
  CallLog::shared().record("dialog_ad_loaded", Json::object().set("id", id_).set("loaded", loaded_));
  return loaded_;
}

bool DialogAdAgent::showDialog() {
  CallLog::shared().record("dialog_ad_show", Json::object().set("id", id_));
  Window* window = Application::shared().keyWindow();
  // With nothing to present from, the call has been recorded but no dialog appears.
  if (window == nullptr || window->rootViewController() == nullptr) return false;
  window->rootViewController()->presentViewController(
      std::make_shared<InfoPanelViewController>("dialog_ad", "Advertisement",
                                                std::vector<std::string>{"Dialog advertisement, " + media_}),
      true);
  return true;
}

}  // namespace pelmira
