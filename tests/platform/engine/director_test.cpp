// Director: scene replacement with and without the fade, frame loop states, touches, reset.
#include "engine_fixture.h"
#include "platform/engine/actions.h"
#include "platform/engine/layer.h"

namespace pelmira::testing {
namespace {

// Turns every touch batch into one line of text such as "old 100,80". All layers of a test share
// the fixture's log by reference, so the order of its lines is the order of delivery, and the log
// has to outlive the layers.
class RecordingLayer : public Layer {
 public:
  explicit RecordingLayer(std::vector<std::string>& log, std::string name)
      : log_(log), name_(std::move(name)) {}
  void touchesBegan(const std::vector<Touch>& touches) override {
    // Only the first touch of a batch is recorded, so the batch must not be empty. View y grows
    // downwards: 400 in a 480 high window is logged as 80.
    const Point p = Director::shared().convertToGL(touches.front().locationInView);
    log_.push_back(name_ + " " + std::to_string(static_cast<int>(p.x)) + "," +
                   std::to_string(static_cast<int>(p.y)));
    // The line is logged before the hook runs, so a handler that changes the scene still leaves
    // its own trace.
    if (onTouch) onTouch();
  }
  std::function<void()> onTouch;

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

class DirectorTest : public EngineTest {
 protected:
  // A scene whose one sprite is named `name`, so the draw list tells which scene shows.
  std::shared_ptr<Scene> makeScene(const std::string& name) {
    auto scene = Scene::create();
    scene->setName(name);
    scene->addChild(Sprite::create("dot_white.png"))->setName(name);
    return scene;
  }
  // Reads the first draw command, which belongs to the scene because the fade quad and the overlay
  // are drawn after it. Gives an empty name when nothing is drawn or the first command has no
  // node.
  std::string shownScene() const {
    const auto& commands = director().lastDrawList().commands;
    return commands.empty() || commands.front().node == nullptr ? "" : commands.front().node->name();
  }
  // The pointer leads into the director's last draw list, so the tests ask for it again after each
  // step instead of keeping it.
  const DrawCommand* fadeQuad() const {
    for (const auto& command : director().lastDrawList().commands) {
      if (command.kind == DrawKind::ColorQuad) return &command;
    }
    return nullptr;
  }
  std::vector<std::string> log_;
};

TEST_F(DirectorTest, FadeThroughAColourShowsOldThenNewSceneAndDestroysTheOld) {
  scene_->setName("old");
  scene_->addChild(Sprite::create("dot_white.png"))->setName("old");
  std::weak_ptr<Scene> oldScene = scene_;
  // Once the local handle is dropped, only the closure inside the action owns this number. Its
  // expiry therefore proves that the action itself was destroyed, not just the scene.
  auto probe = std::make_shared<int>(0);
  std::weak_ptr<int> oldActionCapture = probe;
  // The old scene's node holds a call that owns its own node: a cycle that the teardown breaks.
  std::shared_ptr<Node> selfHolding = Node::create();
  Node* holder = scene_->addChild(selfHolding);
  holder->runAction(RepeatForever::create(
      Sequence::create({DelayTime::create(0.1), CallFunc::create([selfHolding, probe] { (void)*probe; })})));
  selfHolding.reset();
  probe.reset();
  // The director is now the only owner of the old scene; a handle left here would keep the weak
  // pointer from expiring. scene_ is null from here on, so the next node is added through
  // runningScene() rather than addNode().
  scene_.reset();

  auto incoming = makeScene("new");
  int newSceneTicks = 0;
  // An instant call repeated forever runs once per frame, so the counter equals the frames in
  // which the new scene's actions ran.
  incoming->children().front()->runAction(RepeatForever::create(CallFunc::create([&] { ++newSceneTicks; })));
  std::weak_ptr<Scene> newScene = incoming;
  // Asked for from inside an action, as the game does.
  addNode(*director().runningScene())->runAction(CallFunc::create([&] {
    director().replaceScene(incoming, 3.0, kBlack);
  }));
  step();
  EXPECT_TRUE(director().isInTransition());
  // The new scene counts as running from the start of the fade, although the old one is still what
  // is drawn.
  EXPECT_EQ(director().runningScene(), newScene.lock().get());
  EXPECT_TRUE(newScene.lock()->isRunning());
  EXPECT_EQ(newSceneTicks, 0);  // entered after this frame's actions
  EXPECT_EQ(shownScene(), "old");
  ASSERT_NE(fadeQuad(), nullptr);
  EXPECT_EQ(fadeQuad()->opacity, 0);
  EXPECT_EQ(fadeQuad()->color, kBlack);
  EXPECT_EQ(fadeQuad()->size, (Size{320, 480}));
  // The overlay is empty in this test, so the quad is the last command and covers the whole scene.
  EXPECT_EQ(&director().lastDrawList().commands.back(), fadeQuad());

  step(45);  // 0.75 s: half-way up
  EXPECT_EQ(newSceneTicks, 45);
  EXPECT_EQ(shownScene(), "old");
  // The quad goes from 0 to 255 in the first 1.5 s, so 0.75 s gives 127.5, which is rounded up to
  // 128.
  EXPECT_EQ(fadeQuad()->opacity, 128);
  step(45);  // 1.5 s: the middle
  // The scenes are swapped while the quad is fully opaque, so the cut itself can't be seen.
  EXPECT_EQ(shownScene(), "new");
  EXPECT_EQ(fadeQuad()->opacity, 255);
  step(45);
  EXPECT_EQ(fadeQuad()->opacity, 128);
  // The old scene has not been drawn since the middle, but it is kept until the fade is over.
  EXPECT_FALSE(oldScene.expired());
  // The entry frame drew the fade at 0 s. Since then 45 + 45 + 45 + 44 = 179 frames have passed,
  // one short of the 180 that make 3 s.
  step(44);
  EXPECT_TRUE(director().isInTransition());
  step();  // 3.0 s
  EXPECT_FALSE(director().isInTransition());
  EXPECT_EQ(fadeQuad(), nullptr);
  EXPECT_EQ(shownScene(), "new");
  EXPECT_TRUE(oldScene.expired());
  EXPECT_TRUE(oldActionCapture.expired());
  EXPECT_EQ(director().outgoingScene(), nullptr);
}

TEST_F(DirectorTest, OldScenesChainsRunThroughTheFadeAndEndWithIt) {
  int ticks = 0;
  std::weak_ptr<Scene> oldScene = scene_;
  auto text = std::make_shared<std::string>("27");
  // The string is moved into the call below, which leaves the action as its only owner.
  std::weak_ptr<std::string> weakText = text;
  addNode()->runAction(RepeatForever::create(
      Sequence::create({DelayTime::create(0.1),
                        CallFuncWithObject<std::string>::create(
                            [&](const std::shared_ptr<std::string>&) { ++ticks; }, std::move(text))})));
  // This must come after addNode(), which adds to scene_.
  scene_.reset();
  director().replaceScene(makeScene("new"), 3.0, kBlack);
  // Asked for between frames: the fade starts at the end of the first frame and is drawn in 180.
  step(180);
  EXPECT_TRUE(director().isInTransition());
  // A delay of 0.1 s is 6 frames, and 180 / 6 = 30 calls.
  EXPECT_EQ(ticks, 30);  // the old scene's chain goes on under the fade
  step();
  EXPECT_TRUE(oldScene.expired());
  EXPECT_TRUE(weakText.expired());
  const int atTheEnd = ticks;
  // A chain that had survived the fade would add ten more calls in these 60 frames.
  step(60);
  EXPECT_EQ(ticks, atTheEnd);
}

TEST_F(DirectorTest, ARendererThatWantsNoDrawListGetsAnEmptyOneWhileActionsRun) {
  Node* moving = scene_->addChild(Sprite::create("dot_white.png"));
  moving->runAction(MoveBy::create(1.0, {60, 0}));
  step();
  EXPECT_EQ(director().lastDrawList().commands.size(), 1u);
  director().setRenderer(std::make_unique<NullRenderer>(NullRenderer::kSkipDrawLists));
  // With the frame before the change of renderer this makes 30 frames, or 0.5 s: half of the 60
  // points. The move goes on although no list is built.
  step(29);
  EXPECT_TRUE(director().lastDrawList().commands.empty());
  EXPECT_FLOAT_EQ(moving->position().x, 30.0f);
  // A list asked for explicitly (a screenshot) is still built in full.
  DrawList asked;
  director().buildDrawList(asked);
  ASSERT_EQ(asked.commands.size(), 1u);
  EXPECT_EQ(asked.commands[0].node, moving);
}

TEST_F(DirectorTest, NoTouchIsDeliveredDuringATransition) {
  auto first = std::make_shared<RecordingLayer>(log_, "old");
  first->setTouchEnabled(true);
  scene_->addChild(first);
  auto incoming = makeScene("new");
  auto second = std::make_shared<RecordingLayer>(log_, "new");
  second->setTouchEnabled(true);
  incoming->addChild(second);
  const std::vector<Touch> tap{{{100, 400}}};
  director().dispatchTouchesBegan(tap);
  director().replaceScene(incoming, 1.0, kWhite);
  director().dispatchTouchesBegan(tap);  // still before the change takes effect
  // Asked for between frames, the fade starts at the end of the next frame, which draws it at
  // its start, and is drawn in 60 frames.
  for (int i = 0; i < 60; ++i) {
    step();
    EXPECT_TRUE(director().isInTransition());
    // Both layers have touch enabled, so a tap let through in any of these 60 frames would add a
    // line to the log.
    director().dispatchTouchesBegan(tap);
  }
  // The 61st frame is the first at a full second of fade, because the first frame drew it at 0 s.
  step();
  EXPECT_FALSE(director().isInTransition());
  director().dispatchTouchesBegan(tap);
  // The two "old" lines come from the taps before the first frame, the "new" one from the tap
  // after the fade.
  EXPECT_EQ(log_, (std::vector<std::string>{"old 100,80", "old 100,80", "new 100,80"}));
}

TEST_F(DirectorTest, TouchesReachOnlyEnabledLayersInDrawingOrder) {
  auto back = std::make_shared<RecordingLayer>(log_, "back");
  auto front = std::make_shared<RecordingLayer>(log_, "front");
  auto off = std::make_shared<RecordingLayer>(log_, "off");
  back->setTouchEnabled(true);
  front->setTouchEnabled(true);
  // The layers are added in the reverse of their z order, so the expected log can only come from
  // sorting by z, not from the order of adding.
  scene_->addChild(front, 2);
  scene_->addChild(back, 1);
  scene_->addChild(off, 0);
  // The flip uses the window height in force at the time of the touch: 568 - 568 = 0, where the
  // fixture's 480 would give -88.
  director().setWinSize({320, 568});
  director().dispatchTouchesBegan({{{10, 568}}});
  EXPECT_EQ(log_, (std::vector<std::string>{"back 10,0", "front 10,0"}));
}

TEST_F(DirectorTest, TouchHandlerMayReplaceTheSceneOrRemoveOtherLayers) {
  auto first = std::make_shared<RecordingLayer>(log_, "first");
  auto second = std::make_shared<RecordingLayer>(log_, "second");
  first->setTouchEnabled(true);
  second->setTouchEnabled(true);
  // A raw pointer lets the handler remove the layer without owning it. A shared one captured there
  // would keep the layer alive and spoil the expiry check.
  RecordingLayer* secondRaw = second.get();
  scene_->addChild(first, 1);
  scene_->addChild(second, 2);
  std::weak_ptr<Layer> weakSecond = second;
  second.reset();
  first->onTouch = [&] {
    // The second layer is next in line for this very touch. It has to be skipped once removed, so
    // the log holds only the first layer's line.
    secondRaw->removeFromParent();
    director().replaceScene(makeScene("next"));
  };
  director().dispatchTouchesBegan({{{1, 1}}});
  EXPECT_TRUE(weakSecond.expired());
  EXPECT_EQ(log_, (std::vector<std::string>{"first 1,479"}));
  std::weak_ptr<Scene> old = scene_;
  scene_.reset();
  first.reset();
  EXPECT_FALSE(old.expired());  // takes effect between frames
  step();
  EXPECT_TRUE(old.expired());
  EXPECT_EQ(director().runningScene()->name(), "next");
}

TEST_F(DirectorTest, PlainReplacementTakesEffectAtTheNextFrame) {
  auto next = makeScene("next");
  // The shared pointer is moved into the request, so this address is all the test keeps for
  // comparing.
  Scene* nextRaw = next.get();
  director().replaceScene(std::move(next));
  EXPECT_NE(director().runningScene(), nextRaw);
  step();
  EXPECT_EQ(director().runningScene(), nextRaw);
  EXPECT_FALSE(director().isInTransition());
  // The fixture still holds the old scene, which is why it can be asked after it has left the
  // director.
  EXPECT_FALSE(scene_->isRunning());
  EXPECT_EQ(shownScene(), "next");
}

// A scene that enters counts time from the frame after its entry, like an action started
// during a frame: a 1 s delay fires in the 60th frame after the first that draws the scene,
// whether the scene was asked for between frames or from inside a frame, plainly or with a fade.
struct EntryCase {
  // Also becomes the suffix of the generated test name, so it must be unique and made of
  // characters GoogleTest accepts there.
  const char* name;
  bool fromInsideAFrame;
  double fade;  // 0: plain replacement
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EntryCase. Failures then show the case's name instead of its raw bytes.
void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << c.name;
}

class SceneEntryTest : public DirectorTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SceneEntryTest, ADelayOnANewlyEnteredSceneLastsItsFramesFromTheNextFrameOn) {
  auto next = makeScene("next");
  Node* sprite = next->children().front().get();
  std::vector<std::string> fired;
  auto record = [&](const char* what) { fired.push_back(what + std::string(" ") + std::to_string(frame())); };
  // The action and the timer below are both set up before the scene enters. Their second must not
  // begin until it does, which is what the frame numbers in the log check.
  sprite->runAction(Sequence::create({DelayTime::create(1.0), CallFunc::create([&] { record("action"); })}));
  sprite->scheduleOnce([&] { record("scheduled"); }, 1.0);
  const auto ask = [&] {
    if (GetParam().fade > 0.0) {
      director().replaceScene(next, GetParam().fade, kWhite);
    } else {
      director().replaceScene(next);
    }
  };
  // A request made between frames takes effect at the end of frame 1. One made inside a frame
  // comes from an action in frame 5, after four plain steps, and takes effect at the end of that
  // same frame.
  int entryFrame = 1;
  if (GetParam().fromInsideAFrame) {
    step(4);
    addNode()->runAction(CallFunc::create(ask));
    entryFrame = 5;
  } else {
    ask();
  }
  while (frame() < entryFrame) step();
  ASSERT_EQ(director().runningScene(), next.get());  // entered in that frame, after its actions
  ASSERT_TRUE(sprite->isRunning());
  step(59);
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(fired.empty()) << fired.front();
  step();
  // Frame 61 or 65. In the 3 s case the fade is still going on then, so the delay doesn't wait for
  // it to end.
  const std::string expected = std::to_string(entryFrame + 60);
  EXPECT_EQ(fired, (std::vector<std::string>{"action " + expected, "scheduled " + expected}));
}

INSTANTIATE_TEST_SUITE_P(Entries, SceneEntryTest,
                         ::testing::Values(EntryCase{"PlainBetweenFrames", false, 0.0},
                                           EntryCase{"PlainFromInsideAFrame", true, 0.0},
                                           EntryCase{"FadeBetweenFrames", false, 1.0},
                                           EntryCase{"FadeFromInsideAFrame", true, 3.0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(DirectorTest, LaterRequestWinsAndRequestsDuringAFadeWaitForItsEnd) {
  // This request is still pending when the next one replaces it, so its scene never enters.
  director().replaceScene(makeScene("dropped"), 1.0, kWhite);
  director().replaceScene(makeScene("a"), 1.0, kWhite);
  step();
  EXPECT_EQ(director().runningScene()->name(), "a");
  director().replaceScene(makeScene("b"));
  step(30);
  EXPECT_EQ(director().runningScene()->name(), "a");
  // The fade to "a" ends in frame 1 + 30 + 30 = 61, and the waiting request takes effect in that
  // same frame.
  step(30);
  EXPECT_EQ(director().runningScene()->name(), "b");
}

TEST_F(DirectorTest, AskingTwiceForTheSameSceneKeepsItsActions) {
  auto next = makeScene("next");
  bool ran = false;
  next->runAction(CallFunc::create([&] { ran = true; }));
  director().replaceScene(next, 0.5, kWhite);
  // The second request replaces a pending one for the same scene. Dropping the first must not
  // clean up the scene, or its action would be lost.
  director().replaceScene(next, 0.5, kWhite);
  // The scene enters in the first frame and runs its action in the second.
  step(2);
  EXPECT_TRUE(ran);
}

TEST_F(DirectorTest, ResetFromInsideAFrameIsRefused) {
  bool refused = false;
  addNode()->runAction(CallFunc::create([&] {
    // Caught within the action, so the exception doesn't travel through the frame loop and the
    // frame can finish.
    try {
      Director::resetShared();
    } catch (const std::logic_error&) {
      refused = true;
    }
  }));
  step();
  EXPECT_TRUE(refused);
  EXPECT_EQ(director().runningScene(), scene_.get());
}

TEST_F(DirectorTest, PausedFramesDrawButDoNotAdvance) {
  Node* node = addNode();
  node->runAction(MoveBy::create(1.0, {60, 0}));
  step(10);
  director().pause();
  step(10);
  // The move covers one point per frame. The ten paused frames are counted but add nothing, and
  // after resume() it goes on from 10 without catching up.
  EXPECT_FLOAT_EQ(node->position().x, 10.0f);
  EXPECT_EQ(director().frameCount(), 20u);
  director().resume();
  step(10);
  EXPECT_FLOAT_EQ(node->position().x, 20.0f);
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFrames) {
  Node* node = addNode();
  node->runAction(MoveBy::create(1.0, {60, 0}));
  director().stopAnimation();
  step(10);
  // Unlike a pause, a stopped loop doesn't count frames either. The fixture's own frame() still
  // rises, so the two numbers differ from here on.
  EXPECT_EQ(director().frameCount(), 0u);
  EXPECT_FLOAT_EQ(node->position().x, 0.0f);
  director().startAnimation();
  step(10);
  EXPECT_EQ(director().frameCount(), 10u);
  EXPECT_FLOAT_EQ(node->position().x, 10.0f);
}

TEST_F(DirectorTest, EndDestroysTheSceneAndStopsFrames) {
  std::weak_ptr<Scene> weak = scene_;
  scene_.reset();
  // Takes effect at once, without waiting for a frame as a scene replacement does.
  director().end();
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(director().runningScene(), nullptr);
  step();
  EXPECT_EQ(director().frameCount(), 0u);
  EXPECT_FALSE(director().isAnimating());
}

TEST_F(DirectorTest, ResetDestroysEverythingAndStartsAfresh) {
  Node* node = addNode();
  // An action that never finishes, so the target count can drop to zero only through the reset.
  node->runAction(RepeatForever::create(DelayTime::create(1.0)));
  std::weak_ptr<Scene> weak = scene_;
  auto texture = director().textureCache().addImage("dot_white.png");
  scene_.reset();
  Director::resetShared();
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(director().runningScene(), nullptr);
  EXPECT_EQ(director().actionManager().targetCount(), 0u);
  EXPECT_EQ(director().textureCache().size(), 0u);
  EXPECT_EQ(director().frameCount(), 0u);
  EXPECT_EQ(texture->file(), "dot_white.png");  // still valid for its holder
}

TEST_F(DirectorTest, OverlayIsDrawnLastAndItsActionsRun) {
  Node* panel = director().overlay().addChild(Sprite::create("dot_white.png"));
  panel->setName("panel");
  panel->setVisible(false);
  // The panel starts hidden, so seeing it visible proves that the overlay's actions run.
  panel->runAction(Show::create());
  director().replaceScene(makeScene("next"), 1.0, kWhite);
  step();
  EXPECT_TRUE(panel->isVisible());
  // The fade has begun in this frame and drew its quad, yet the panel comes after it.
  EXPECT_EQ(director().lastDrawList().commands.back().node, panel);
}

TEST_F(DirectorTest, ConvertToGLFlipsTheVerticalAxis) {
  for (const float height : {480.0f, 568.0f}) {
    director().setWinSize({320, height});
    // 30 from the top becomes 450 from the bottom at height 480, and 538 at 568.
    EXPECT_EQ(director().convertToGL({20, 30}), (Point{20, height - 30}));
  }
}

}  // namespace
}  // namespace pelmira::testing
