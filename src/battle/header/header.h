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

  // Number text with the digits grouped by threes (",###"); kanma is the comma.
  std::string setKanma(int64_t v) const;
  // The coin count `goald` as the header's number text.
  void showGoald(int64_t goald);
  // The header button that hosts the timer of support-attack tier `tier` (1..3).
  Sprite* supportTimerHost(int tier) const;
  // The strip's dark backdrop shown (battle page) or hidden (a menu page is open).
  void showStrip(bool show);
  // The sound button's other picture shown: the switch has just turned the effects on or off.
  void switchSoundPicture();
  // The house banner shown until the banner timer decides again.
  void showHouseBanner();
  // The banner rotation: changeBanner now and every 180 s, a timer on the house banner.
  void startBannerTimer();
  // One step of the footer ad rotation; the house banner shows only while no icon row does.
  void changeBanner();

  Label* lbl_gold = nullptr;         // coin count (goald)
  Sprite* coin = nullptr;            // coin icon
  Sprite* coin_bg = nullptr;         // dark backdrop of the strip, hidden while a page is open
  Sprite* twitter = nullptr;         // tweet button; host of the 2.1 s support timer
  Sprite* star = nullptr;            // leaderboard button; host of the 1.1 s support timer
  std::array<Sprite*, 2> sound{};    // sound switch: [0] effects on, [1] off; one shows
  Sprite* twitter_freand = nullptr;  // friend-ranking button; host of the 0.5 s support timer
  Sprite* othergame = nullptr;       // other-games button
  Sprite* banner = nullptr;          // house banner; host of the 180 s timer
  NumberFormatter fmt;               // ",###", for setKanma

 private:
  Layer& layer_;
  const Progress& progress_;
  AppController& app_;
};

}  // namespace pelmira
