// The scripted player: from a first launch it plays the game as a person would over a long time, on
// the runner's virtual clock, in-process: taps the enemy in bursts, visits the shop pages every minute
// and buys the cheapest open row, starts an acceleration whenever the stock allows, taps every chest
// it sees, presses the header buttons now and then and closes what they open, goes to the background
// and back, and relaunches as a killed process every few hours. It checks, as it goes, that nothing
// bought or earned is lost. Main thread only.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tools/longplay/play_tally.h"
#include "tools/longplay/player_options.h"
#include "tools/play/game_snapshot.h"
#include "tools/play/play_session.h"
#include "tools/play/screen_probe.h"

namespace pelmira::longplay {

class Player {
 public:
  Player(play::PlaySession& session, const PlayerOptions& options);

  // Plays until the game time of the options has passed. Throws only when the game itself throws.
  void play();

  const PlayTally& tally() const { return tally_; }

 private:
  enum class Readiness { Busy, Ready };

  void playLong(int64_t endFrame);
  // True until the game time of the options has passed (and, when asked, the restart was seen).
  bool playingOn(int64_t endFrame) const;
  void playSaves(int64_t endFrame);

  // Looks after what needs a player's attention before anything else (system views, the help
  // picture, the closing picture, a page left open); Ready when the battle page takes taps.
  Readiness tend();
  void tapChest(const play::ScreenProbe& probe);
  void startAcceleration(const play::ScreenProbe& probe, const play::GameSnapshot& game);
  void burst();
  void shopRound();
  // Buys up to `buys` times the cheapest open row of the page on show; false when the page closed.
  bool buyOnPage(int buys);
  void pressHeaderButton(int button);
  void goAway();
  void relaunch();
  void resetStock();
  void waitForBattle();

  // Taps and then lets a few frames pass, as a hand does.
  void tapAndPause(Point p);
  void announce(const char* phase);
  int64_t framesOf(double seconds) const {
    return static_cast<int64_t>(seconds * play::PlaySession::kFramesPerSecond);
  }
  int64_t framesBetween(double lowSeconds, double highSeconds);
  void failure(const std::string& what);
  void checkStore(const char* when);
  void noteHour();

  play::PlaySession& session_;
  PlayerOptions options_;
  std::mt19937_64 rng_;
  PlayTally tally_;
  int64_t nextShop_ = 0;
  int64_t nextHeader_ = 0;
  int64_t nextAway_ = 0;
  int64_t nextRelaunch_ = 0;
  int64_t nextHour_ = 0;
  int64_t nextStockTry_ = 0;
};

}  // namespace pelmira::longplay
