/*
 * Caption settings for an advertising icon, each recorded before it is stored, and the placeholder
 * label, worked out afresh on each call from the attached loader's spot and paused state.
 */
#include "platform/services/ad_icon_view.h"

#include "platform/services/ad_icon_loader.h"

namespace pelmira {

void AdIconView::setCaptionHidden(bool hidden) {
  record("icon_view_caption_hidden", Json::object().set("hidden", hidden));
  captionHidden_ = hidden;
}

void AdIconView::setCaptionColor(ViewColor color) {
  record("icon_view_caption_color", Json::object().set("color", toJson(color)));
  captionColor_ = color;
}

std::string AdIconView::placeholderText() const {
  auto owner = loader();
  // Covers an icon never attached as well as one whose loader has been destroyed.
  if (!owner) return "Icon ad";
  std::string text = "Icon " + (owner->spotId().empty() ? std::string("(no spot)") : owner->spotId());
  if (owner->isPaused()) text += " (paused)";
  return text;
}

}  // namespace pelmira
