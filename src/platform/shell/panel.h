// What the window shows for a presented system view or an alert: a title, lines of text, an optional
// picture and buttons in order. Headless runs never draw it; touches are tested against its layout.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/rgba_image.h"

namespace pelmira {

struct Panel {
  std::string title;
  std::vector<std::string> lines;
  std::shared_ptr<const RgbaImage> image;  // may be null
  std::vector<std::string> buttons;
};

}  // namespace pelmira
