/*
 * Gathers the text, picture and link of a compose sheet, each setter recording its call and
 * replacing the earlier value. didPresent() passes what has been gathered to the Application's
 * compose archive, so a value set after that is shown on the panel but not kept.
 */
#include "platform/services/compose_view_controller.h"

#include <utility>

#include "platform/shell/application.h"
#include "platform/system/call_log.h"

namespace pelmira {

std::shared_ptr<ComposeViewController> ComposeViewController::forTwitter() {
  CallLog::shared().record("compose_create", Json::object().set("service", "twitter"));
  return std::shared_ptr<ComposeViewController>(new ComposeViewController());
}

bool ComposeViewController::setInitialText(std::string text) {
  CallLog::shared().record("compose_text", Json::object().set("text", text));
  tweet_.text = std::move(text);
  return true;
}

bool ComposeViewController::addImage(std::shared_ptr<const RgbaImage> image) {
  // A null picture is recorded as 0 by 0 and takes away one added earlier.
  CallLog::shared().record(
      "compose_image",
      Json::object().set("width", image ? image->width() : 0).set("height", image ? image->height() : 0));
  tweet_.image = std::move(image);
  return true;
}

bool ComposeViewController::addUrl(std::string url) {
  CallLog::shared().record("compose_url", Json::object().set("url", url));
  tweet_.url = std::move(url);
  return true;
}

void ComposeViewController::didPresent() {
  if (kept_) return;  // presented again: already kept
  kept_ = true;
  keptAs_ = Application::shared().composeArchive().keep(tweet_);
}

Panel ComposeViewController::panel() const {
  Panel p;
  p.title = "Tweet";
  p.lines.push_back(tweet_.text);
  if (!tweet_.url.empty()) p.lines.push_back(tweet_.url);
  // Empty until the sheet is presented, and afterwards too if the archive had nothing to say.
  if (!keptAs_.empty()) p.lines.push_back(keptAs_);
  p.image = tweet_.image;
  p.buttons.push_back(kCloseButton);
  return p;
}

}  // namespace pelmira
