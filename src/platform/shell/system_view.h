// A system view laid over the engine's view at a fixed frame (the advertising views). It takes no
// touches: they go on to whatever lies below. Shown by default; main thread only.
#pragma once

#include <string>

#include "platform/shell/view_geometry.h"
#include "platform/system/json.h"

namespace pelmira {

class SystemView {
 public:
  virtual ~SystemView() = default;

  int id() const { return id_; }
  const std::string& kind() const { return kind_; }
  // kind and number, e.g. "banner2": how the call record names the view.
  std::string name() const { return kind_ + std::to_string(id_); }
  // The field that holds the view ("veskView2", "lumora_icon[3]"), or empty.
  const std::string& fieldName() const { return fieldName_; }
  ViewRect frame() const { return frame_; }

  bool isHidden() const { return hidden_; }
  // Records "<kind>_hidden" {"id", "hidden"}.
  void setHidden(bool hidden);

  // The label of the placeholder box the window draws in its place.
  virtual std::string placeholderText() const = 0;

 protected:
  // Numbers the view within its kind and records "<kind>_create" {"id", "frame"} (and "name" when
  // a field name is given).
  SystemView(std::string kind, ViewRect frame, std::string fieldName = {});
  // Records `op` with {"id", "name" (when there is one), ...args}.
  void record(const std::string& op, Json args = Json::object()) const;

 private:
  std::string kind_;
  std::string fieldName_;
  int id_;
  ViewRect frame_;
  bool hidden_ = false;
};

}  // namespace pelmira
