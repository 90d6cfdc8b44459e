// Places a panel in the middle of the screen, in system view coordinates (points, top left, y down).
// The window draws this layout and the touch test reads the same one, so what is seen is what is hit.
#pragma once

#include <string>
#include <vector>

#include "platform/shell/panel.h"
#include "platform/shell/view_geometry.h"

namespace pelmira {

struct PanelText {
  std::string text;
  ViewRect frame;
  float fontSize = 0;
  bool isTitle = false;
};

struct PanelLayout {
  ViewRect frame;
  std::vector<PanelText> texts;  // the title first (when there is one), then the wrapped lines
  ViewRect image;                // zero size when the panel has no picture
  std::vector<PanelText> buttons;

  // Index of the button under p, or -1.
  int buttonAt(ViewPoint p) const;
};

inline constexpr float kPanelTitleFontSize = 17;
inline constexpr float kPanelTextFontSize = 13;
inline constexpr float kPanelButtonFontSize = 15;

PanelLayout layoutPanel(const Panel& panel, float screenWidth, float screenHeight);

// Splits text at '\n' and wherever a line would grow wider than maxWidth points at fontSize
// (an estimate: Latin characters about half an em, other characters one em). UTF-8 stays whole.
std::vector<std::string> wrapText(const std::string& text, float fontSize, float maxWidth);
// The width in points wrapText reckons one line of text takes at fontSize.
float estimatedTextWidth(const std::string& text, float fontSize);

}  // namespace pelmira
