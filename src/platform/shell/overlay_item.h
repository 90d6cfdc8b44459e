// What the window draws over the game for the system views, as plain boxes, texts and pictures in
// system view coordinates (points, top left, y down): each shown advertising view as a labelled
// placeholder box at its frame, the top presented view's panel, the top alert, then the reminder
// messages. Built
// from the Application's state; the window turns it into engine nodes (SystemOverlay).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/rgba_image.h"
#include "platform/shell/view_geometry.h"

namespace pelmira {

struct OverlayItem {
  enum class Kind { Box, Text, Picture };

  Kind kind = Kind::Box;
  ViewRect frame;
  ViewColor color;
  uint8_t opacity = 255;
  // Text only: one line, centred in the frame or starting at its left edge, vertically centred.
  std::string text;
  int fontSize = 0;
  bool centred = true;
  // Picture only: shown stretched over the frame (which has its proportions). Shared with the panel;
  // items are equal only when they show the same picture object.
  std::shared_ptr<const RgbaImage> picture;

  bool operator==(const OverlayItem&) const = default;
};

// A reminder's in-game message.
struct OverlayNotice {
  std::string title;
  std::string body;
  bool operator==(const OverlayNotice&) const = default;
};

// Everything over the game, back to front, for the key window's views, the shown alerts and the
// notices (oldest first).
std::vector<OverlayItem> describeSystemOverlay(const std::vector<OverlayNotice>& notices);

}  // namespace pelmira
