/*
 * Numbers each view within its kind and records its creation and visibility calls.
 */
#include "platform/system/system_view.h"

#include <utility>

#include "platform/system/call_log.h"

namespace pelmira {

// kind_ is declared before id_, so it is already set when nextId reads it.
SystemView::SystemView(std::string kind, ViewRect frame)
    : kind_(std::move(kind)), id_(CallLog::shared().nextId(kind_)), frame_(frame) {
  CallLog::shared().record(kind_ + "_create", Json::object().set("id", id_).set("frame", toJson(frame_)));
}

void SystemView::setHidden(bool hidden) {
  CallLog::shared().record(kind_ + "_hidden", Json::object().set("id", id_).set("hidden", hidden));
  hidden_ = hidden;
}

}  // namespace pelmira
