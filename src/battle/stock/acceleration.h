// Acceleration: the stock of starts with its refill over real time (acceleration_stock.cpp), and a running
// acceleration with its start, end and the acceleration-time page (acceleration.cpp,
// acceleration_page.cpp).
//
// An acceleration runs while `ksk` is shown: the battle's speed is 2.0 and the full-screen tint is
// blue. The icons are children of the battle layer; the fields are plain pointers, null until
// created. Units: seconds of real time. Main thread only.
#pragma once

#include <array>

#include "battle/rules/stock_page_text.h"

namespace pelmira {

struct BattleState;
class Layer;
class Progress;
class Sprite;

class Acceleration {
 public:
  static constexpr int kStockIconCount = 5;
  // The message the acceleration-time page's reset shows.
  static constexpr const char* kResetMessage = "游戏内时间更新了";

  // `battle`: the speed and the tint.
  Acceleration(Layer& layer, Progress& progress, BattleState& battle)
      : layer_(layer), progress_(progress), battle_(battle) {}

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
  // The acceleration-time page's live text: the stock with the periods passed since its last
  // refill, and the minutes to the next one. Nothing is refilled.
  StockPageText pageText() const;
  // An acceleration is running (its icon shows).
  bool running() const;

  std::array<Sprite*, kStockIconCount> sp_ferver{};  // stock icons
  Sprite* ksk = nullptr;  // acceleration running; host of the 60 s acceleration timer

 private:
  Layer& layer_;
  Progress& progress_;
  BattleState& battle_;
};

}  // namespace pelmira
