// The compose sheet stand-in: initial text, a picture and a link, presented modally. Once presented
// it hands the sheet to the Application's compose archive (on the desktop: saved in the data folder)
// and shows the text, the picture and where it went, with a close button. Whether anything is posted
// is never reported, as with the real sheet. Create with forTwitter(); main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/services/compose_archive.h"
#include "platform/shell/panel_view_controller.h"

namespace pelmira {

class ComposeViewController : public PanelViewController {
 public:
  static constexpr const char* kCloseButton = "Close";

  // Records "compose_create" {"service": "twitter"}.
  static std::shared_ptr<ComposeViewController> forTwitter();

  std::string name() const override { return "compose"; }

  // Records "compose_text" {"text"}.
  bool setInitialText(std::string text);
  // Records "compose_image" {"width", "height"}. Shared, not copied.
  bool addImage(std::shared_ptr<const RgbaImage> image);
  // Records "compose_url" {"url"}.
  bool addUrl(std::string url);

  const ComposedTweet& tweet() const { return tweet_; }
  Panel panel() const override;
  void didPresent() override;

 private:
  ComposeViewController() = default;

  ComposedTweet tweet_;
  std::string keptAs_;
  bool kept_ = false;
};

}  // namespace pelmira
