// The header strip (coin icon and count, the five buttons) and the house banner at the bottom,
// with the number text every coin and damage count is shown in.
//
// The nodes are children of the battle layer; the fields are plain pointers, null until created.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/system/number_formatter.h"

namespace pelmira {

class AppController;
class Label;
class Layer;
class Progress;
class Sprite;

class Header {
 public:
  // `app` for the footer ad rotation that the house banner gives way to.
  Header(Layer& layer, const Progress& progress, AppController& app)
      : layer_(layer), progress_(progress), app_(app) {}

  // The house banner; made first of all the screen's nodes.
  void createBanner();
  // The strip, the coin icon and count and the five buttons, one sound picture hidden.
  void createHeader();

  // Number text with the digits grouped by threes (",###").
  std::string setKanma(int64_t v) const;
  // One step of the footer ad rotation; the house banner shows only while no icon row does.
  void changeBanner();

  Label* lbl_gold = nullptr;
  Sprite* coin = nullptr;
  Sprite* coin_bg = nullptr;
  Sprite* twitter = nullptr;  // tweet button; host of the 2.1 s support timer
  Sprite* star = nullptr;     // leaderboard button; host of the 1.1 s support timer
  std::array<Sprite*, 2> sound{};
  Sprite* twitter_freand = nullptr;  // friend-ranking button; host of the 0.5 s support timer
  Sprite* othergame = nullptr;
  Sprite* banner = nullptr;  // house banner; host of the 180 s timer
  NumberFormatter fmt;       // ",###"

 private:
  Layer& layer_;
  const Progress& progress_;
  AppController& app_;
};

}  // namespace pelmira
