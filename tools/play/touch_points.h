// Where a player taps on the battle screen, in engine points (origin bottom left): the middle of each
// fixed hit box. Buttons that follow a node (the header buttons, the item arrows, the enemy, the chest)
// are tapped at the node's position, read from a ScreenProbe.
#pragma once

#include <array>

#include "platform/engine/geometry.h"

namespace pelmira::play {

inline constexpr int kTabCount = 6;
inline constexpr int kRowCount = 6;
inline constexpr int kStockIconCount = 5;

// Tab i = 0..5: companions, levels, items, data, encyclopedia, other.
enum Tab { kCompanionsTab, kLevelsTab, kItemsTab, kDataTab, kEncyclopediaTab, kOtherTab };
inline Point tabPoint(int i) {
  return {27.0f + 53.0f * static_cast<float>(i), 65.0f};
}
// Menu row i = 0..5, top to bottom.
inline Point rowPoint(int i) {
  return {160.0f, 410.0f - 60.0f * static_cast<float>(i)};
}
inline Point stockPoint(int i) {
  return {14.0f + 24.0f * static_cast<float>(i), 442.0f};
}
inline constexpr Point kBackButton{160.0f, 65.0f};
// Inside no box on any page: below the tab bar, over the house banner.
inline constexpr Point kEmptySpot{160.0f, 30.0f};

// The header buttons by their node names, in the order the touch handler tests them.
inline constexpr std::array<const char*, 5> kHeaderButtons = {"twitter", "star", "twitter_freand", "sound[0]",
                                                              "othergame"};
inline constexpr const char* kLeftArrow = "menu_yajirusi[0]";
inline constexpr const char* kRightArrow = "menu_yajirusi[1]";

// Rows of the other page (tab 5) and the acceleration-time page it opens.
inline constexpr int kOtherPageHelpRow = 3;
inline constexpr int kOtherPageCreditsRow = 4;
inline constexpr int kOtherPageKskTimeRow = 5;
inline constexpr int kKskTimeResetRow = 4;

}  // namespace pelmira::play
