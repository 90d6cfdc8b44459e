/*
 * Gives each view a number within its kind and writes its creation and visibility changes to the
 * shared call log.
 */
#include "platform/shell/system_view.h"

#include <utility>

#include "platform/system/call_log.h"

namespace pelmira {

SystemView::SystemView(std::string kind, ViewRect frame, std::string fieldName)
    : kind_(std::move(kind)),
      fieldName_(std::move(fieldName)),
      id_(CallLog::shared().nextId(kind_)),
      frame_(frame) {
  record(kind_ + "_create", Json::object().set("frame", toJson(frame_)));
}

void SystemView::record(const std::string& op, Json args) const {
  Json all = Json::object().set("id", id_);
  if (!fieldName_.empty()) all.set("name", fieldName_);
  for (const auto& [key, value] : args.asObject()) all.set(key, value);
  CallLog::shared().record(op, std::move(all));
}

// Records every call, even one that changes nothing.
void SystemView::setHidden(bool hidden) {
  record(kind_ + "_hidden", Json::object().set("hidden", hidden));
  hidden_ = hidden;
}

}  // namespace pelmira
