/*
 * Flattens the Application's current state into one list of draw items. describeSystemOverlay()
 * hands the same vector to each add helper in turn, and every helper only appends, so call order
 * is paint order and later items cover earlier ones. Panel geometry comes from layoutPanel() and
 * notice lines from wrapText(). Nothing is kept between calls, so two results can be compared to
 * tell whether the drawing changed.
 */
#include "platform/shell/overlay_item.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/services/ad_icon_view.h"
#include "platform/shell/application.h"
#include "platform/shell/panel_layout.h"
#include "platform/shell/panel_view_controller.h"
#include "platform/shell/window.h"

namespace pelmira {
namespace {

constexpr ViewColor kPlaceholderEdge{170, 170, 170};
constexpr ViewColor kPlaceholderFill{60, 60, 72};
constexpr ViewColor kWhite{255, 255, 255};
constexpr ViewColor kBlack{0, 0, 0};
constexpr ViewColor kPanelFill{245, 245, 245};
constexpr ViewColor kPanelText{20, 20, 20};
constexpr ViewColor kButtonFill{0, 110, 230};
constexpr ViewColor kPictureFill{90, 90, 90};
constexpr ViewColor kNoticeFill{40, 40, 48};
constexpr ViewColor kNoticeTitle{190, 190, 200};
constexpr uint8_t kBackdropOpacity = 140;
constexpr float kPlaceholderInset = 2;
constexpr float kPlaceholderMinFont = 6;
constexpr float kNoticeMargin = 8;
constexpr float kNoticePadding = 8;
constexpr float kNoticeTitleHeight = 16;
constexpr float kNoticeLineHeight = 17;
constexpr int kNoticeTitleFont = 11;
constexpr int kNoticeBodyFont = 13;

// The initialisers follow the field order of OverlayItem. Fields a box does not use get fixed
// values, so the defaulted operator== finds two identical boxes equal.
OverlayItem box(ViewRect frame, ViewColor color, uint8_t opacity = 255) {
  return {OverlayItem::Kind::Box, frame, color, opacity, {}, 0, true, nullptr};
}

OverlayItem text(std::string s, ViewRect frame, float fontSize, ViewColor color, bool centred) {
  return {OverlayItem::Kind::Text,
          frame,
          color,
          255,
          std::move(s),
          static_cast<int>(std::lround(fontSize)),
          centred,
          nullptr};
}

OverlayItem picture(std::shared_ptr<const RgbaImage> image, ViewRect frame) {
  return {OverlayItem::Kind::Picture, frame, kWhite, 255, {}, 0, true, std::move(image)};
}

void addPlaceholder(const SystemView& view, std::vector<OverlayItem>& out) {
  const ViewRect f = view.frame();
  out.push_back(box(f, kPlaceholderEdge));
  out.push_back(box({f.x + 1, f.y + 1, f.width - 2, f.height - 2}, kPlaceholderFill));
  // A label too long for its box is set smaller (a paused icon's, in a 75-point box).
  const std::string label = view.placeholderText();
  const float room = f.width - 2 * kPlaceholderInset;
  float fontSize = f.width < 100 ? 9 : 12;
  // The estimate grows linearly with the font size, so scaling by room / wanted makes the label
  // fit, and rounding down keeps it from growing past the room again. A 16-letter label in a
  // 75-point box has 71 points of room but wants 79.2 at size 9, so it is set at 8. The minimum
  // size takes precedence over fitting.
  if (const float wanted = estimatedTextWidth(label, fontSize); wanted > room) {
    fontSize = std::max(kPlaceholderMinFont, std::floor(fontSize * room / wanted));
  }
  out.push_back(text(label, f, fontSize, kWhite, true));
  // The caption strip runs from 14 to 2 points above the icon's bottom edge, and is added last so
  // that it lies over the fill.
  if (const auto* icon = dynamic_cast<const AdIconView*>(&view);
      icon != nullptr && !icon->isCaptionHidden()) {
    out.push_back(text("Game", {f.x, f.y + f.height - 14, f.width, 12}, 9, icon->captionColor(), true));
  }
}

// Each panel brings its own backdrop over the full screen, so an alert above a presented panel
// dims that panel too.
void addPanel(const Panel& panel, ViewRect screen, std::vector<OverlayItem>& out) {
  out.push_back(box(screen, kBlack, kBackdropOpacity));
  const PanelLayout layout = layoutPanel(panel, screen.width, screen.height);
  out.push_back(box(layout.frame, kPanelFill));
  for (const auto& t : layout.texts) {
    // The title is centred; the lines start at the left.
    out.push_back(text(t.text, t.frame, t.fontSize, kPanelText, t.isTitle));
  }
  // layoutPanel() gives the image a width only when panel.image is set and has a positive size, so
  // the pointer is not null here.
  if (layout.image.width > 0) {
    // The box is what is left to see when the picture cannot be drawn.
    out.push_back(box(layout.image, kPictureFill));
    out.push_back(picture(panel.image, layout.image));
  }
  for (const auto& b : layout.buttons) {
    out.push_back(box(b.frame, kButtonFill));
    out.push_back(text(b.text, b.frame, b.fontSize, kWhite, true));
  }
}

// Stacks the notices downwards, each as tall as its wrapped body. Two body lines give 16 + 16 + 34
// = 66 points, so the first box starts at 8 and the next at 8 + 66 + 4 = 78. An empty body still
// counts as one line, since wrapText() returns at least one.
void addNotices(const std::vector<OverlayNotice>& notices, ViewRect screen, std::vector<OverlayItem>& out) {
  float y = kNoticeMargin;
  const float width = screen.width - 2 * kNoticeMargin;
  const float inner = width - 2 * kNoticePadding;
  for (const auto& notice : notices) {
    auto lines = wrapText(notice.body, kNoticeBodyFont, inner);
    const float height = 2 * kNoticePadding + kNoticeTitleHeight + lines.size() * kNoticeLineHeight;
    out.push_back(box({kNoticeMargin, y, width, height}, kNoticeFill));
    float lineY = y + kNoticePadding;
    out.push_back(text(notice.title, {kNoticeMargin + kNoticePadding, lineY, inner, kNoticeTitleHeight},
                       kNoticeTitleFont, kNoticeTitle, false));
    lineY += kNoticeTitleHeight;
    for (auto& line : lines) {
      out.push_back(text(std::move(line), {kNoticeMargin + kNoticePadding, lineY, inner, kNoticeLineHeight},
                         kNoticeBodyFont, kWhite, false));
      lineY += kNoticeLineHeight;
    }
    y += height + kNoticeMargin / 2;
  }
}

}  // namespace

std::vector<OverlayItem> describeSystemOverlay(const std::vector<OverlayNotice>& notices) {
  Application& app = Application::shared();
  const ViewRect screen = app.applicationFrame();
  std::vector<OverlayItem> out;
  if (Window* window = app.keyWindow(); window != nullptr && window->rootViewController() != nullptr) {
    NavigationController& nav = *window->rootViewController();
    for (const auto& view : nav.subviews()) {
      if (!view->isHidden()) addPlaceholder(*view, out);
    }
    // The cast yields null both when nothing is presented and when the presented view is not a
    // panel; neither adds items.
    if (const auto* panel = dynamic_cast<const PanelViewController*>(nav.presentedViewController())) {
      addPanel(panel->panel(), screen, out);
    }
  }
  if (const AlertView* alert = app.topAlert()) addPanel(alert->panel(), screen, out);
  addNotices(notices, screen, out);
  return out;
}

}  // namespace pelmira
