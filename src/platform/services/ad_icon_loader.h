// Fills the icon views attached to it from one advertising account. The stand-in loads nothing; its
// spot and paused state label the views' placeholders. Every call is recorded with the loader's
// number. Create with AdIconLoader::create(); main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/ad_icon_view.h"
#include "platform/services/service_delegate.h"

namespace pelmira {

class AdIconLoader : public std::enable_shared_from_this<AdIconLoader> {
 public:
  // Records "icon_loader_create" {"id"}; `fieldName` (the field that holds the loader,
  // "ralto_loder") names it in every record ("name").
  static std::shared_ptr<AdIconLoader> create(std::string fieldName = {});

  int id() const { return id_; }
  const std::string& fieldName() const { return fieldName_; }

  // Records "icon_loader_logging" {"id", "enabled"}.
  void setLogging(bool enabled);
  // Records "icon_loader_attach" {"id", "view"}. The loader keeps the view.
  void addIconView(const std::shared_ptr<AdIconView>& view);
  // Records "icon_loader_account" {"id", "api_key", "spot"}.
  void setAccount(std::string apiKey, std::string spotId);
  // Records "icon_loader_delegate" {"id", "set"}. Not owned; never called back.
  void setDelegate(ServiceDelegate* delegate);
  // Records "icon_loader_load" {"id"}.
  void load();
  // Record "icon_loader_pause" / "icon_loader_resume" {"id"}.
  void pause();
  void resume();

  bool isLoggingEnabled() const { return logging_; }
  const std::string& apiKey() const { return apiKey_; }
  const std::string& spotId() const { return spot_; }
  bool hasDelegate() const { return delegate_ != nullptr; }
  bool isLoaded() const { return loaded_; }
  bool isPaused() const { return paused_; }
  const std::vector<std::shared_ptr<AdIconView>>& iconViews() const { return views_; }

 private:
  explicit AdIconLoader(std::string fieldName);
  void record(const char* op, Json args = Json::object()) const;

  std::string fieldName_;
  int id_;
  bool logging_ = true;
  std::string apiKey_;
  std::string spot_;
  ServiceDelegate* delegate_ = nullptr;
  bool loaded_ = false;
  bool paused_ = false;
  std::vector<std::shared_ptr<AdIconView>> views_;
};

}  // namespace pelmira
