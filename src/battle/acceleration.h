// Acceleration: the stock of starts with its refill over real time (stock.cpp), and a running
// acceleration with its start, end and the acceleration-time page (acceleration.cpp).
//
// The icons are children of the battle layer; the fields are plain pointers, null until created.
// Main thread only.
#pragma once

#include <array>

namespace pelmira {

class Layer;
class Sprite;

class Acceleration {
 public:
  static constexpr int kStockIconCount = 5;

  explicit Acceleration(Layer& layer) : layer_(layer) {}

  // The stock icons, the refill shown on them, then the hidden running icon.
  void createStock();

  // Adds the refill periods passed since ferver_date to the stock and shows its icons.
  void setFerver();
  // A start from the stock, after the stock icon's click sound.
  void kskStart();
  // The end of a running acceleration.
  void kskEnd();
  // The acceleration-time page's reset of the stock and its period.
  void kskTimeReset();
  // The acceleration-time page's text.
  void showKskTime();

  std::array<Sprite*, kStockIconCount> sp_ferver{};  // stock icons
  Sprite* ksk = nullptr;  // acceleration running; host of the 60 s acceleration timer

 private:
  Layer& layer_;
};

}  // namespace pelmira
