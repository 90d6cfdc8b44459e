// The unit kinds of the game: 0 the hero, 1 warrior, 2 mage, 3 swordsman, 4 curse-user,
// 5 sorcerer. Per-kind arrays of the progress and of the battle screen use this length.
#pragma once

namespace pelmira {

inline constexpr int kKindCount = 6;

}  // namespace pelmira
