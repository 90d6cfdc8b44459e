// Shared fixture of the engine tests: a fresh director with a fake texture loader and a running
// scene, and helpers to step frames of 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/director.h"
#include "platform/engine/fake_texture_loader.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"

namespace pelmira::testing {

inline constexpr double kFrame = 1.0 / 60.0;

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::resetShared();
    auto loader = std::make_unique<FakeTextureLoader>();
    loader_ = loader.get();
    loader_->add("dot_white.png", {1, 1});
    loader_->add("tap_effect.png", {600, 240});
    loader_->add("korvel4_3.png", {96, 128});
    loader_->add("korvel4_4.png", {96, 128});
    director().textureCache().setLoader(std::move(loader));
    director().setWinSize({320, 480});
    scene_ = Scene::create();
    director().runWithScene(scene_);
  }
  void TearDown() override {
    scene_.reset();
    Director::resetShared();
  }

  static Director& director() { return Director::shared(); }

  // Frames stepped so far by step(); the first frame is number 1.
  int frame() const { return frame_; }
  void step(int frames = 1, double dt = kFrame) {
    for (int i = 0; i < frames; ++i) {
      ++frame_;
      director().mainLoop(dt);
    }
  }

  // A plain node added to the running scene.
  Node* addNode(Node& parent, int z = 0) { return parent.addChild(Node::create(), z); }
  Node* addNode() { return addNode(*scene_); }

  FakeTextureLoader* loader_ = nullptr;
  std::shared_ptr<Scene> scene_;
  int frame_ = 0;
};

}  // namespace pelmira::testing
