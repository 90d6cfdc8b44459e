// Purchases on the menu pages: hiring a unit, raising a level, buying an item. The touch handler
// calls these once a row's gate is open. Main thread only.
#pragma once

namespace pelmira {

class Purchases {
 public:
  // A unit of kind k (companions page), each with its own click sound.
  void hireKorvel(int k);
  // A level of kind k (levels page).
  void levelUpKorvel(int k);
  // The item of row `row` on item page `page` (10..13).
  void buyItem(int page, int row);
};

}  // namespace pelmira
