/*
 * Records calls made to an icon advertisement loader and keeps the state they set. Every entry
 * passes through one helper that puts the loader's number, and its field name if it has one, ahead
 * of the call's own values.
 */
#include "platform/services/ad_icon_loader.h"

#include <utility>

#include "platform/system/call_log.h"

namespace pelmira {

std::shared_ptr<AdIconLoader> AdIconLoader::create(std::string fieldName) {
  // The constructor is private, so make_shared cannot reach it. Shared ownership is needed for
  // weak_from_this when views are attached.
  return std::shared_ptr<AdIconLoader>(new AdIconLoader(std::move(fieldName)));
}

AdIconLoader::AdIconLoader(std::string fieldName)
    : fieldName_(std::move(fieldName)), id_(CallLog::shared().nextId("icon_loader")) {
  // The helper reads the name and number, so both are set in the initialiser list.
  record("icon_loader_create");
}

void AdIconLoader::record(const char* op, Json args) const {
  Json all = Json::object().set("id", id_);
  if (!fieldName_.empty()) all.set("name", fieldName_);
  for (const auto& [key, value] : args.asObject()) all.set(key, value);
  CallLog::shared().record(op, std::move(all));
}

void AdIconLoader::setLogging(bool enabled) {
  record("icon_loader_logging", Json::object().set("enabled", enabled));
  logging_ = enabled;
}

void AdIconLoader::addIconView(const std::shared_ptr<AdIconView>& view) {
  // A null view is ignored and leaves no record.
  if (!view) return;
  record("icon_loader_attach", Json::object().set("view", view->id()));
  // The link back is weak because the loader owns its views; a strong one would keep both alive
  // forever.
  view->loader_ = weak_from_this();
  views_.push_back(view);
}

void AdIconLoader::setAccount(std::string apiKey, std::string spotId) {
  record("icon_loader_account", Json::object().set("api_key", apiKey).set("spot", spotId));
  apiKey_ = std::move(apiKey);
  spot_ = std::move(spotId);
}

void AdIconLoader::setDelegate(ServiceDelegate* delegate) {
  record("icon_loader_delegate", Json::object().set("set", delegate != nullptr));
  delegate_ = delegate;
}

void AdIconLoader::load() {
  record("icon_loader_load");
  loaded_ = true;
}

void AdIconLoader::pause() {
  record("icon_loader_pause");
  paused_ = true;
}

void AdIconLoader::resume() {
  record("icon_loader_resume");
  paused_ = false;
}

}  // namespace pelmira
