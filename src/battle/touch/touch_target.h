// What a touch on the battle screen reaches: the one action the touch handler runs for it.
// A plain value; main thread only.
#pragma once

namespace pelmira {

// The five header buttons, in the order the handler tests them.
enum class HeaderButton { Tweet, Leaderboard, FriendRanking, SoundSwitch, OtherGames };
inline constexpr int kHeaderButtonCount = 5;

struct TouchTarget {
  enum class Kind {
    None,          // outside every box, or a box whose gate is closed
    Chest,         // the shown treasure chest
    Enemy,         // the enemy's picture rectangle
    Tab,           // index: tab 0..5
    HeaderButton,  // index: HeaderButton as int
    StockIcon,     // index: stock icon 0..4 (shown, at speed 1.0)
    BackButton,    // the back button of the open page
    ItemArrow,     // index: kLeftArrow or kRightArrow (menus.h); the page turns only if the arrow is shown
    Row,           // index: row 0..5 of the open page, which acts on it
  };

  Kind kind = Kind::None;
  int index = 0;

  friend bool operator==(const TouchTarget&, const TouchTarget&) = default;
};

}  // namespace pelmira
