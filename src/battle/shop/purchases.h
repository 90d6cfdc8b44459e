// Purchases on the menu pages: hiring a unit, raising a level, buying an item. The touch handler
// calls these once a row's cover is hidden; the cover is the only check that the coins suffice, so
// a purchase takes its price without comparing. Each purchase plays the click sound, shows the new
// coins and a message, draws its page again and ends with a save. Main thread only.
#pragma once

#include <functional>
#include <utility>

namespace pelmira {

class Chest;
class DamageModel;
class Formation;
class Header;
class Hits;
class Items;
class Menus;
class Progress;

class Purchases {
 public:
  // `startSupportTimer`: starts the support-attack timer of a tier (1..3) the battle screen keeps.
  Purchases(Progress& progress, DamageModel& damage_model, Items& items, Header& header, Menus& menus,
            Formation& formation, Chest& chest, Hits& hits, std::function<void(int)> startSupportTimer)
      : progress_(progress),
        damage_model_(damage_model),
        items_(items),
        header_(header),
        menus_(menus),
        formation_(formation),
        chest_(chest),
        hits_(hits),
        startSupportTimer_(std::move(startSupportTimer)) {}

  // A unit of kind k (1..5, companions page); the hero and any other k do nothing.
  void hireKorvel(int k);
  // A level of kind k (0..5, levels page); any other k does nothing.
  void levelUpKorvel(int k);
  // The item of row `row` (0..5) on item page `page` (10..13); any other page or row does nothing.
  void buyItem(int page, int row);

 private:
  // What owning item n (0..23) changes, from now on (purchases_items.cpp).
  void applyItemEffect(int n);
  // The header's coin count.
  void showGoald();
  // Recomputes the rate of damage done while away for the new counts, levels and items.
  void refreshSecDamage();

  Progress& progress_;
  DamageModel& damage_model_;
  Items& items_;
  Header& header_;
  Menus& menus_;
  Formation& formation_;
  Chest& chest_;
  Hits& hits_;
  std::function<void(int)> startSupportTimer_;
};

}  // namespace pelmira
