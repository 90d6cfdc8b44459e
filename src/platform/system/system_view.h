// A system view laid over the engine's view at a fixed frame (the advertising views). It takes no
// touches: they go on to whatever lies below. Shown by default; main thread only.
#pragma once

#include <string>

#include "platform/system/view_geometry.h"

namespace pelmira {

class SystemView {
 public:
  virtual ~SystemView() = default;

  int id() const { return id_; }
  const std::string& kind() const { return kind_; }
  // kind and number, e.g. "banner2": how the call record names the view.
  std::string name() const { return kind_ + std::to_string(id_); }
  ViewRect frame() const { return frame_; }

  bool isHidden() const { return hidden_; }
  // Records "<kind>_hidden" {"id", "hidden"}.
  void setHidden(bool hidden);

  // The label of the placeholder box the window draws in its place.
  virtual std::string placeholderText() const = 0;

 protected:
  // Numbers the view within its kind and records "<kind>_create" {"id", "frame"}.
  SystemView(std::string kind, ViewRect frame);

 private:
  std::string kind_;
  int id_;
  ViewRect frame_;
  bool hidden_ = false;
};

}  // namespace pelmira
