// A battle screen built in-process for tests: a virtual clock, a store in a fresh folder, pictures
// of fixed sizes without pixels, a sound engine that only records, and AppController's screen
// metrics for 320 x 568 or 320 x 480. The saved state starts as a first launch leaves it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_controller.h"
#include "battle/game.h"
#include "battle/rules/enemy_tables.h"
#include "platform/audio/sound_engine.h"
#include "platform/engine/director.h"
#include "platform/engine/fake_texture_loader.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/store/user_defaults.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"
#include "platform/system/virtual_clock.h"
#include "progress/saved_keys.h"
#include "progress/saved_pair.h"
#include "support/battle_pictures.h"

namespace pelmira {

// Records every call as one line: "stop_music", "music battle03.mp3 loop", "effect se_select.mp3".
class ListeningSoundEngine : public SoundEngine {
 public:
  explicit ListeningSoundEngine(std::vector<std::string>& heard) : heard_(heard) {}
  void preloadEffect(const std::string& file) override { heard_.push_back("preload_effect " + file); }
  void preloadBackgroundMusic(const std::string& file) override { heard_.push_back("preload_music " + file); }
  void playEffect(const std::string& file) override { heard_.push_back("effect " + file); }
  void playBackgroundMusic(const std::string& file, bool loop) override {
    heard_.push_back("music " + file + (loop ? " loop" : ""));
  }
  void stopBackgroundMusic() override { heard_.push_back("stop_music"); }
  void setBackgroundMusicVolume(float) override {}
  void setEffectsVolume(float) override {}

 private:
  std::vector<std::string>& heard_;
};

using testing::enemyPictureSize;

class GameTest : public ::testing::Test {
 protected:
  static constexpr double kStart = 1800000000.0;  // the virtual wall clock at the start

  void SetUp() override {
    char pattern[] = "/tmp/pelmira-game-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    clock = std::make_shared<VirtualClock>(kStart);
    Clock::setShared(clock);
    UserDefaults::setStandardFolder(folder_);
    Director::resetShared();
    auto loader = std::make_unique<FakeTextureLoader>();
    addPictures(*loader);
    Director::shared().textureCache().setLoader(std::move(loader));
    SoundEngine::setShared(std::make_unique<ListeningSoundEngine>(heard));
    AppController::resetShared();
    Random::reset();
    useScreen(568);
    writeFirstLaunchState();
  }

  void TearDown() override {
    Director::resetShared();
    AppController::resetShared();
    SoundEngine::setShared(nullptr);
    UserDefaults::setStandardFolder(std::nullopt);
    Clock::setShared(nullptr);
    Random::reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // A fresh process and store, as SetUp leaves them, for each case of a table.
  void restart() {
    TearDown();
    SetUp();
  }

  // The screen metrics of the launch, for a 480- or 568-point tall screen.
  void useScreen(int height) {
    AppController& app = AppController::shared();
    app.setDisp_kbn(height == 568 ? 1 : 0);
    app.setDisp_w(320);
    app.setDisp_h(height);
    Director::shared().setWinSize({320.0f, static_cast<float>(height)});
  }

  // The store and AppController as the first launch leaves them, help picture asked for.
  void writeFirstLaunchState() {
    UserDefaults& d = store();
    for (int k = 0; k < 6; ++k) d.setInteger(0, keys::korvelKbnCnt(k));
    for (int k = 0; k < 6; ++k) d.setInteger(1, keys::korvelKbnLv(k));
    d.setInteger(0, keys::kTapCnt);
    writeSavedPair(d, keys::kDamagePair, 0);
    writeSavedPair(d, keys::kGoaldPair, 0);
    d.setInteger(1, keys::kEnemyNo);
    writeSavedPair(d, keys::kEnemyHpPair, 200000);
    d.setInteger(0, keys::kFerverCnt);
    d.setDate(kStart, keys::kFerverDate);
    d.setDate(kStart, keys::kEndDate);
    d.setInteger(0, keys::kBonusCnt);
    d.synchronize();
    AppController& app = AppController::shared();
    app.progress().setSe_vol(0.5f);
    app.progress().setBgm_vol(0.5f);
    app.setSetumei_flg(true);
  }

  // A later launch: the help picture is not asked for.
  void withoutHelp() { AppController::shared().setSetumei_flg(false); }

  UserDefaults& store() { return UserDefaults::standard(); }

  // Builds a battle scene and runs it as the director's first scene.
  Game& build() {
    auto scene = Game::scene();
    game_ = static_cast<Game*>(scene->children().front().get());
    Director::shared().runWithScene(scene);
    return *game_;
  }

  // Plays frames of 1/60 s for `seconds`.
  void run(double seconds) {
    const double dt = 1.0 / 60.0;
    for (double t = 0.0; t + 1e-9 < seconds; t += dt) {
      clock->advanceFrame(dt);
      Director::shared().mainLoop(dt);
    }
  }

  // The battle screen's child called `name` ("menu_bg[6]"), or null.
  Node* node(const std::string& name) const {
    for (const auto& child : game_->children()) {
      if (child->name() == name) return child.get();
    }
    return nullptr;
  }
  Sprite* sprite(const std::string& name) const { return dynamic_cast<Sprite*>(node(name)); }
  Label* label(const std::string& name) const { return dynamic_cast<Label*>(node(name)); }

  std::shared_ptr<VirtualClock> clock;
  std::vector<std::string> heard;

 private:
  static void addPictures(FakeTextureLoader& loader) {
    for (const auto& [file, size] : testing::battlePictures()) loader.add(file, size);
  }

  std::filesystem::path folder_;
  Game* game_ = nullptr;
};

}  // namespace pelmira
