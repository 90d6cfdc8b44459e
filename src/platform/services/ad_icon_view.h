// One advertising icon at its frame (system view coordinates), filled by the icon loader it is attached
// to. The stand-in shows a labelled placeholder box and, unless hidden, its caption below it in the
// caption colour. Every call is recorded with the view's number. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/shell/system_view.h"

namespace pelmira {

class AdIconLoader;

class AdIconView : public SystemView {
 public:
  // Records "icon_view_create" {"id", "frame"}; `fieldName` names the view in every record ("name").
  explicit AdIconView(ViewRect frame, std::string fieldName = {})
      : SystemView("icon_view", frame, std::move(fieldName)) {}

  // Records "icon_view_caption_hidden" {"id", "hidden"}.
  void setCaptionHidden(bool hidden);
  // Records "icon_view_caption_color" {"id", "color": [r, g, b]}.
  void setCaptionColor(ViewColor color);

  bool isCaptionHidden() const { return captionHidden_; }
  ViewColor captionColor() const { return captionColor_; }
  // The loader it is attached to, or null.
  std::shared_ptr<AdIconLoader> loader() const { return loader_.lock(); }

  std::string placeholderText() const override;

 private:
  friend class AdIconLoader;

  bool captionHidden_ = false;
  ViewColor captionColor_{0, 0, 0};
  std::weak_ptr<AdIconLoader> loader_;
};

}  // namespace pelmira
