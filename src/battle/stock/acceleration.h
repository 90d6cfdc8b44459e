// Acceleration: the stock of starts with its refill over real time (acceleration_stock.cpp), and a running
// acceleration with its start, end and the acceleration-time page (acceleration.cpp,
// acceleration_page.cpp).
//
// An acceleration runs while `ksk` is shown: the battle's speed is 2.0 and the full-screen tint is
// blue. The icons are children of the battle layer; the fields are plain pointers, null until
// created. Units: seconds of real time. Main thread only.
#pragma once

#include <array>

namespace pelmira {

struct BattleState;
class Hits;
class Layer;
class Menus;
class Progress;
class Sprite;

class Acceleration {
 public:
  static constexpr int kStockIconCount = 5;

  // `battle`: the speed and the tint; `menus`: the acceleration-time page's first row; `hits`:
  // the rising message.
  Acceleration(Layer& layer, Progress& progress, BattleState& battle, Menus& menus, Hits& hits)
      : layer_(layer), progress_(progress), battle_(battle), menus_(menus), hits_(hits) {}

  // The stock icons, the refill shown on them, then the hidden running icon.
  void createStock();

  // Adds the refill periods passed since ferver_date to the stock, saves both at once when a
  // period has passed, and shows icon i exactly when i < ferver_cnt.
  void setFerver();
  // A start from the stock, after the stock icon's click sound: one stock less (a full stock
  // starts a new period), the icons hidden, then startAcceleration(). Nothing is saved.
  void kskStart();
  // 60 s of double speed under the blue tint, ended by kskEnd; the stock is not touched. A chest
  // reward starts one this way too.
  void startAcceleration();
  // The end of a running acceleration: normal speed, no tint, the icons of the stock shown.
  void kskEnd();
  // The acceleration-time page's reset: the stock emptied and its period started now, saved at
  // once. A running acceleration goes on.
  void kskTimeReset();
  // The acceleration-time page's live text on its first row.
  void showKskTime();

  std::array<Sprite*, kStockIconCount> sp_ferver{};  // stock icons
  Sprite* ksk = nullptr;  // acceleration running; host of the 60 s acceleration timer

 private:
  Layer& layer_;
  Progress& progress_;
  BattleState& battle_;
  Menus& menus_;
  Hits& hits_;
};

}  // namespace pelmira
