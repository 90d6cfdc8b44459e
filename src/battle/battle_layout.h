// Fixed places, sizes and colours of the battle screen's nodes, in points of the 320 x 480 layout
// area measured from the bottom left, for the node creation. The touch handler's hit boxes
// (touch_boxes.h) do not read them: they keep their own numbers, and only the header buttons' and
// the item arrows' boxes follow a node's position.
#pragma once

#include <cstdint>

#include "platform/engine/color.h"
#include "platform/engine/geometry.h"

namespace pelmira::layout {

inline constexpr Color3 kMenuBlue{90, 70, 255};
inline constexpr Color3 kBlue{0, 0, 255};
inline constexpr Color3 kYellow{255, 255, 0};
inline constexpr Color3 kRed{255, 0, 0};

// Enemy: its default place; enemies 5 and 6 stand at x 60, enemy 16 at x 40.
inline constexpr float kEnemyY = 280.0f;
inline constexpr float enemyX(int enemy_no) {
  if (enemy_no == 5 || enemy_no == 6) return 60.0f;
  if (enemy_no == 16) return 40.0f;
  return 50.0f;
}

// Life bar: centred 16 points below the enemy's picture; the frame is 2 points larger than the fill.
inline constexpr float kLifeBarGap = 16.0f;
inline constexpr float kLifeBarLength = 50.0f;
inline constexpr Size kLifeBarFrame{52.0f, 6.0f};
inline constexpr Size kLifeBarFill{50.0f, 4.0f};

inline constexpr Point kChestStart{140.0f, 260.0f};

// Header strip.
inline constexpr float kHeaderY = 468.0f;
inline constexpr float kHeaderHeight = 24.0f;
inline constexpr Point kCoinIcon{12.0f, kHeaderY};
inline constexpr Point kCoinLabel{24.0f, kHeaderY};
inline constexpr Point kTwitterButton{305.0f, kHeaderY};
inline constexpr Point kTwitterRankButton{273.0f, kHeaderY};
inline constexpr Point kStarButton{241.0f, kHeaderY};
inline constexpr Point kSoundButton{209.0f, kHeaderY};
inline constexpr Point kOtherGameButton{177.0f, kHeaderY};
inline constexpr float kHeaderButtonScale = 0.9f;

// Acceleration stock icons and the acceleration-running icon over the third one.
inline constexpr float kStockY = 442.0f;
inline constexpr float stockX(int i) {
  return 14.0f + 24.0f * static_cast<float>(i);
}
inline constexpr Point kAccelerationIcon{62.0f, kStockY};

// Tab bar.
inline constexpr float kTabY = 65.0f;
inline constexpr float tabX(int i) {
  return 27.0f + 53.0f * static_cast<float>(i);
}
inline constexpr Size kTabFrame{50.0f, 30.0f};
inline constexpr Size kTabFill{48.0f, 28.0f};
inline constexpr float kBannerY = 25.0f;

// Menu overlay: back button and title (x is the screen's centre).
inline constexpr float kBackButtonY = 65.0f;
inline constexpr Size kBackButtonFrame{54.0f, 30.0f};
inline constexpr Size kBackButtonFill{52.0f, 28.0f};
inline constexpr float kTitleY = 444.0f;

// Menu rows, i = 0..5 from the top.
inline constexpr float rowY(int i) {
  return 410.0f - 60.0f * static_cast<float>(i);
}
inline constexpr float kRowTextOffset = 12.0f;  // upper text above, lower text below the centre
inline constexpr float kRowIconX = 80.0f;
inline constexpr float kRowTextX = 120.0f;
inline constexpr float kRowCoinX = 124.0f;
inline constexpr float kRowPriceX = 132.0f;
inline constexpr Size kRowFrame{200.0f, 46.0f};
inline constexpr Size kRowFill{198.0f, 44.0f};
inline constexpr std::uint8_t kRowCoverOpacity = 140;
inline constexpr int kRowFontSize = 10;

// Item-page arrows.
inline constexpr Point kLeftArrow{30.0f, 260.0f};
inline constexpr Point kRightArrow{290.0f, 260.0f};

// Encyclopedia: cell i of the 4 x 4 grid, four to a row from the top left.
inline constexpr Point encyclopediaCell(int i) {
  return {40.0f + 80.0f * static_cast<float>(i % 4), 390.0f - 80.0f * static_cast<float>(i / 4)};
}
inline constexpr Size kCellFrame{74.0f, 74.0f};
inline constexpr Size kCellFill{72.0f, 72.0f};

inline constexpr float kHelpPictureY = 265.0f;
inline constexpr float kHelpPictureScale = 0.94f;

inline constexpr Point kCommentStart{160.0f, 240.0f};
inline constexpr float kCommentY = 100.0f;

// Formation slot s (0..54): row s / 5 from the bottom, column s % 5 from the left. The unit of an
// odd row stands 16 points left of the base point; its weapon and effect stand on it.
inline constexpr Point slotBasePoint(int s) {
  return {168.0f + 34.0f * static_cast<float>(s % 5), 98.0f + 34.0f * static_cast<float>(s / 5)};
}
inline constexpr Point slotUnitPoint(int s) {
  const Point base = slotBasePoint(s);
  return s % 10 >= 5 ? Point{base.x - 16.0f, base.y} : base;
}

}  // namespace pelmira::layout
