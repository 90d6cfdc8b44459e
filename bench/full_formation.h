// The battle screen with a full formation for the benchmarks: 14 warriors and 10 of every other
// hired kind beside the hero, all 24 items, the last enemy at full hit points, at speed 2, on a
// virtual clock. The pictures come from the loader given (sizes only, or the generated files).
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/app_controller.h"
#include "battle/game.h"
#include "battle/shop/item_lines.h"
#include "platform/audio/silent_sound_engine.h"
#include "platform/audio/sound_engine.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/engine/texture_loader.h"
#include "platform/store/user_defaults.h"
#include "platform/system/clock.h"
#include "platform/system/virtual_clock.h"
#include "progress/saved_keys.h"
#include "progress/saved_pair.h"
#include "tools/support/temporary_folder.h"

namespace pelmira::bench {

inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr double kStart = 1800000000.0;
inline constexpr int64_t kLastEnemyHp = 2222222222222;

// The store of a later launch with every kind at its cap and every item owned.
inline void writeFullFormation(UserDefaults& d) {
  constexpr int kCounts[6] = {0, 14, 10, 10, 10, 10};
  d.setInteger(1, keys::kInitKbn);
  for (int k = 0; k < 6; ++k) {
    d.setInteger(kCounts[k], keys::korvelKbnCnt(k));
    d.setInteger(1, keys::korvelKbnLv(k));
  }
  for (const ItemLine& line : kItemLines) {
    for (int tier = 1; tier <= 3; ++tier) d.setInteger(1, itemKey(line.name, tier));
  }
  d.setInteger(16, keys::kEnemyNo);
  writeSavedPair(d, keys::kEnemyHpPair, kLastEnemyHp);
  writeSavedPair(d, keys::kDamagePair, 0);
  writeSavedPair(d, keys::kGoaldPair, 0);
  d.setInteger(5, keys::kFerverCnt);
  d.setDate(kStart, keys::kFerverDate);
  d.setDate(kStart, keys::kEndDate);
  d.synchronize();
}

class FullFormation {
 public:
  explicit FullFormation(std::unique_ptr<TextureLoader> pictures) {
    clock_ = std::make_shared<VirtualClock>(kStart);
    Clock::setShared(clock_);
    UserDefaults::setStandardFolder(folder_.path());
    Director::resetShared();
    Director::shared().textureCache().setLoader(std::move(pictures));
    Director::shared().setWinSize({320.0f, 568.0f});
    SoundEngine::setShared(std::make_unique<SilentSoundEngine>());
    AppController::resetShared();
    AppController& app = AppController::shared();
    app.setDisp_kbn(1);
    app.setDisp_w(320);
    app.setDisp_h(568);
    writeFullFormation(UserDefaults::standard());
    auto scene = Game::scene();
    game_ = static_cast<Game*>(scene->children().front().get());
    Director::shared().runWithScene(scene);
    game_->battle.speed = 2.0f;
  }
  ~FullFormation() {
    Director::resetShared();
    AppController::resetShared();
    SoundEngine::setShared(nullptr);
    UserDefaults::setStandardFolder(std::nullopt);
    Clock::setShared(nullptr);
  }

  void frame() {
    clock_->advanceFrame(kFrame);
    Director::shared().mainLoop(kFrame);
  }
  const Game& game() const { return *game_; }

 private:
  TemporaryFolder folder_{"pelmira-bench"};
  std::shared_ptr<VirtualClock> clock_;
  Game* game_ = nullptr;
};

}  // namespace pelmira::bench
