// Cost of one frame of the battle screen with a full formation: 14 warriors and 10 of every other
// hired kind beside the hero, all 24 items, the last enemy at full hit points, at speed 2, past its
// first 30 s. The counter "frame_budget" is one frame's update and draw (actions, timers and the
// draw list handed to a null renderer) as a fraction of the 1/60 s frame; the goal is 0.05.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/app_controller.h"
#include "battle/game.h"
#include "battle/shop/item_lines.h"
#include "platform/audio/sound_engine.h"
#include "platform/engine/director.h"
#include "platform/engine/fake_texture_loader.h"
#include "platform/engine/scene.h"
#include "platform/store/user_defaults.h"
#include "platform/system/clock.h"
#include "platform/system/virtual_clock.h"
#include "progress/saved_keys.h"
#include "progress/saved_pair.h"
#include "support/battle_pictures.h"
#include "tools/support/temporary_folder.h"

namespace pelmira {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kStart = 1800000000.0;
constexpr int64_t kLastEnemyHp = 2222222222222;

class SilentSoundEngine : public SoundEngine {
 public:
  void preloadEffect(const std::string&) override {}
  void preloadBackgroundMusic(const std::string&) override {}
  void playEffect(const std::string&) override {}
  void playBackgroundMusic(const std::string&, bool) override {}
  void stopBackgroundMusic() override {}
  void setBackgroundMusicVolume(float) override {}
  void setEffectsVolume(float) override {}
};

// The store of a later launch with every kind at its cap and every item owned.
void writeFullFormation(UserDefaults& d) {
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
  FullFormation() {
    clock_ = std::make_shared<VirtualClock>(kStart);
    Clock::setShared(clock_);
    UserDefaults::setStandardFolder(folder_.path());
    Director::resetShared();
    auto loader = std::make_unique<FakeTextureLoader>();
    for (const auto& [file, size] : testing::battlePictures()) loader->add(file, size);
    Director::shared().textureCache().setLoader(std::move(loader));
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

void BM_FormationFrame(benchmark::State& state) {
  FullFormation battle;
  for (int i = 0; i < 30 * 60; ++i) battle.frame();  // past the first 30 s: every unit in its cycle
  std::chrono::steady_clock::duration total{};
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    battle.frame();
    total += std::chrono::steady_clock::now() - begin;
  }
  const double perFrame =
      std::chrono::duration<double>(total).count() / static_cast<double>(state.iterations());
  state.counters["frame_budget"] = perFrame / kFrame;
  state.counters["korvel_cnt"] = battle.game().formation.korvel_cnt;
}
BENCHMARK(BM_FormationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelmira

BENCHMARK_MAIN();
