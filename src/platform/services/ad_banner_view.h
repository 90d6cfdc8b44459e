// A banner advertising view (320 x 50 points at its frame, system view coordinates). The stand-in
// loads nothing: the window draws a labelled placeholder box while it is shown. Every call is
// recorded with the view's number. Main thread only.
#pragma once

#include <string>
#include <utility>

#include "platform/services/service_delegate.h"
#include "platform/shell/system_view.h"

namespace pelmira {

class AdBannerView : public SystemView {
 public:
  // Records "banner_create" {"id", "frame"}; `fieldName` names the view in every record ("name").
  explicit AdBannerView(ViewRect frame, std::string fieldName = {})
      : SystemView("banner", frame, std::move(fieldName)) {}

  // Records "banner_logging" {"id", "enabled"}.
  void setLogging(bool enabled);
  // Records "banner_account" {"id", "api_key", "spot"}.
  void setAccount(std::string apiKey, std::string spotId);
  // Records "banner_delegate" {"id", "set"}. Not owned; never called back.
  void setDelegate(ServiceDelegate* delegate);
  // Records "banner_load" {"id"}.
  void load();
  // Record "banner_pause" / "banner_resume" {"id"}.
  void pause();
  void resume();

  bool isLoggingEnabled() const { return logging_; }
  const std::string& apiKey() const { return apiKey_; }
  const std::string& spotId() const { return spot_; }
  bool hasDelegate() const { return delegate_ != nullptr; }
  bool isLoaded() const { return loaded_; }
  bool isPaused() const { return paused_; }

  std::string placeholderText() const override;

 private:
  bool logging_ = true;
  std::string apiKey_;
  std::string spot_;
  ServiceDelegate* delegate_ = nullptr;
  bool loaded_ = false;
  bool paused_ = false;
};

}  // namespace pelmira
