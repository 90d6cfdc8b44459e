// The values of page_no: the battle (no page open) and the menu pages. No other value is set.
#pragma once

namespace pelmira::page {

inline constexpr int kBattle = 0;
inline constexpr int kCompanions = 1;
inline constexpr int kLevels = 2;
inline constexpr int kData = 3;
inline constexpr int kEncyclopedia = 4;
inline constexpr int kOther = 5;
inline constexpr int kCredits = 6;
inline constexpr int kKskTime = 8;
inline constexpr int kFirstItems = 10;
inline constexpr int kLastItems = 13;

// The acceleration-time page's reset button is its fifth row.
inline constexpr int kKskResetRow = 4;

inline constexpr bool isItems(int page) {
  return page >= kFirstItems && page <= kLastItems;
}

}  // namespace pelmira::page
