/*
 * Turns a view's index or number and the screen variant into a fixed rectangle by plain
 * arithmetic, keeping no state.
 */
#include "app/ad_frames.h"

namespace pelmira::ad_frames {
namespace {

constexpr float kBannerWidth = 320;
constexpr float kBannerHeight = 50;
constexpr float kGridIconSize = 75;
constexpr int kFooterIconSize = 70;

// x of grid column 0..3.
float gridColumnX(int column) {
  return static_cast<float>(3 + 80 * column);
}

}  // namespace

ViewRect banner(int disp_kbn) {
  return {0, disp_kbn == 1 ? 518.0f : 430.0f, kBannerWidth, kBannerHeight};
}

ViewRect footerIcon(int i, int disp_h) {
  // Computed as integers, then taken as points.
  const int x = -9 + 54 * i;
  const int y = disp_h - 50;
  return {static_cast<float>(x), static_cast<float>(y), kFooterIconSize, kFooterIconSize};
}

ViewRect topGridIcon(int number) {
  return {gridColumnX(number - 1), 10, kGridIconSize, kGridIconSize};
}

// Numbers 5 to 8 become columns 0 to 3, so number 7 sits at x = 3 + 80 * 2 = 163. Callers must
// keep to that range.
ViewRect lowerGridIcon(int number, int disp_kbn) {
  return {gridColumnX(number - 5), disp_kbn == 1 ? 388.0f : 300.0f, kGridIconSize, kGridIconSize};
}

}  // namespace pelmira::ad_frames
