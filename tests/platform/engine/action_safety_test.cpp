// Calls made by actions may change anything: stop actions, start actions, add, remove or destroy
// nodes, replace the scene. These cases must stay memory-safe (they also run under ASan/UBSan).
#include "engine_fixture.h"
#include "platform/engine/actions.h"

namespace pelmira::testing {
namespace {

class ActionSafety : public EngineTest {
 protected:
  FiniteActionPtr call(std::function<void()> fn) { return CallFunc::create(std::move(fn)); }
  std::vector<std::string> log_;
  FiniteActionPtr note(std::string what) {
    return call([this, what] { log_.push_back(what); });
  }
};

TEST_F(ActionSafety, CallThatStopsItsOwnNodeEndsTheRestOfItsChain) {
  Node* node = addNode();
  node->runAction(
      Sequence::create({note("before"), call([node] { node->stopAllActions(); }), note("after")}));
  node->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.1), note("other")})));
  step(20);
  EXPECT_EQ(log_, (std::vector<std::string>{"before"}));
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionSafety, CallThatStopsOtherNodesBeforeAndAfterItInTheFrame) {
  Node* earlier = addNode();
  earlier->runAction(RepeatForever::create(Sequence::create({DelayTime::create(kFrame), note("earlier")})));
  Node* stopper = addNode();
  Node* later = addNode();
  stopper->runAction(Sequence::create({DelayTime::create(2 * kFrame), call([earlier, later] {
                                         earlier->stopAllActions();
                                         later->stopAllActions();
                                       })}));
  later->runAction(RepeatForever::create(Sequence::create({DelayTime::create(kFrame), note("later")})));
  step(5);
  EXPECT_EQ(log_, (std::vector<std::string>{"earlier", "later", "earlier"}));
}

TEST_F(ActionSafety, CallThatStopsOneActionLeavesTheOthers) {
  Node* node = addNode();
  Action* ticking = node->runAction(RepeatForever::create(note("stopped")));
  node->runAction(RepeatForever::create(note("kept")));
  addNode()->runAction(
      Sequence::create({DelayTime::create(2 * kFrame), call([=] { node->stopAction(ticking); })}));
  step(3);
  EXPECT_EQ(log_, (std::vector<std::string>{"stopped", "kept", "stopped", "kept", "kept"}));
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(ActionSafety, CallThatStartsActionsGivesThemTheirFirstStepNextFrame) {
  Node* node = addNode();
  Node* other = addNode();
  node->runAction(Sequence::create({call([&] {
    node->runAction(Sequence::create({DelayTime::create(kFrame), note("own")}));
    other->runAction(Sequence::create({DelayTime::create(kFrame), note("other")}));
    log_.push_back("started at " + std::to_string(frame()));
  })}));
  step();
  EXPECT_EQ(log_, (std::vector<std::string>{"started at 1"}));
  step();
  EXPECT_EQ(log_, (std::vector<std::string>{"started at 1", "own", "other"}));
}

TEST_F(ActionSafety, CallThatRestartsItsOwnActionInstance) {
  Node* node = addNode();
  std::shared_ptr<Sequence> loop;
  int rounds = 0;
  loop = Sequence::create({DelayTime::create(0.1), call([&] {
                             ++rounds;
                             node->stopAllActions();
                             if (rounds < 3) node->runAction(loop);
                           }),
                           note("never")});
  node->runAction(loop);
  step(30);
  EXPECT_EQ(rounds, 3);
  EXPECT_TRUE(log_.empty());
  EXPECT_THROW(
      {
        node->runAction(loop);
        node->runAction(loop);
      },
      std::logic_error);
  node->stopAllActions();
}

TEST_F(ActionSafety, CallThatAddsManyNodesWithActions) {
  Node* node = addNode();
  int started = 0;
  node->runAction(Sequence::create({call([&] {
    for (int i = 0; i < 500; ++i) {
      Node* added = scene_->addChild(Node::create(), i % 7);
      added->runAction(Sequence::create({DelayTime::create(0.05), call([&] { ++started; })}));
    }
  })}));
  step(10);
  EXPECT_EQ(started, 500);
  EXPECT_EQ(scene_->children().size(), 501u);
}

TEST_F(ActionSafety, CallThatDestroysItsOwnNode) {
  auto owned = Node::create();
  std::weak_ptr<Node> weak = owned;
  Node* node = scene_->addChild(std::move(owned));
  node->runAction(
      Spawn::create({Sequence::create({call([node] { node->removeFromParent(); }), note("after")}),
                     Sequence::create({note("sibling"), DelayTime::create(1.0)})}));
  node->runAction(Sequence::create({DelayTime::create(0.0), note("second action")}));
  step(3);
  EXPECT_TRUE(weak.expired());
  EXPECT_TRUE(log_.empty());
}

TEST_F(ActionSafety, CallThatDestroysAnotherNodeWhoseActionsWouldRunLater) {
  Node* killer = addNode();
  auto victimOwned = Node::create();
  std::weak_ptr<Node> weak = victimOwned;
  Node* victim = scene_->addChild(std::move(victimOwned));
  Node* grandchild = victim->addChild(Node::create());
  // The killer's call comes first in the frame's order.
  killer->runAction(Sequence::create({call([victim] { victim->removeFromParent(); })}));
  grandchild->runAction(RepeatForever::create(note("grandchild")));
  victim->runAction(RepeatForever::create(note("victim")));
  step(3);
  EXPECT_TRUE(weak.expired());
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(director().actionManager().targetCount(), 0u);
}

TEST_F(ActionSafety, NodeDestroyedAndAnotherAllocatedInTheSameFrame) {
  Node* node = addNode();
  node->runAction(Sequence::create({call([this, node] {
    node->removeFromParent();
    for (int i = 0; i < 20; ++i) {
      Node* fresh = addNode();
      fresh->runAction(Sequence::create({DelayTime::create(0.05), note("fresh")}));
    }
  })}));
  step(5);
  EXPECT_EQ(log_.size(), 20u);
}

TEST_F(ActionSafety, ActionsStartedBeforeTheNodeEntersWaitForTheEntry) {
  auto waiting = Node::create();
  waiting->runAction(Sequence::create({DelayTime::create(0.5), note("due")}));
  step(60);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(waiting->numberOfRunningActions(), 1u);
  scene_->addChild(waiting);
  const int entered = frame();
  step(29);
  EXPECT_TRUE(log_.empty());
  step();
  EXPECT_EQ(log_, (std::vector<std::string>{"due"}));
  EXPECT_EQ(frame() - entered, 30);
}

TEST_F(ActionSafety, NodeThatEntersDuringAFrameStartsCountingInTheNext) {
  // The entering node's actions come after the call in the frame's order.
  auto waiting = Node::create();
  addNode()->runAction(call([&] { scene_->addChild(waiting); }));
  waiting->runAction(Sequence::create({DelayTime::create(kFrame), note("due")}));
  step();
  EXPECT_TRUE(log_.empty());
  step();
  EXPECT_EQ(log_, (std::vector<std::string>{"due"}));
}

TEST_F(ActionSafety, ScheduledCallsRunOnceAndMaySchedule) {
  Node* node = addNode();
  node->scheduleOnce(
      [&] {
        log_.push_back("first " + std::to_string(frame()));
        node->scheduleOnce([&] { log_.push_back("second " + std::to_string(frame())); }, 0.5);
      },
      1.0);
  step(120);
  EXPECT_EQ(log_, (std::vector<std::string>{"first 60", "second 90"}));
}

TEST_F(ActionSafety, ScheduledCallWaitsForEntryAndIsCancelledOnExitOrRequest) {
  auto node = Node::create();
  node->scheduleOnce([&] { log_.push_back("splash done"); }, 1.0);
  step(100);
  Node* raw = scene_->addChild(node);
  step(59);
  EXPECT_TRUE(log_.empty());
  step();
  EXPECT_EQ(log_, (std::vector<std::string>{"splash done"}));
  raw->scheduleOnce([&] { log_.push_back("cancelled"); }, 0.1);
  raw->unscheduleAllCallbacks();
  raw->scheduleOnce([&] { log_.push_back("left"); }, 0.1);
  raw->removeFromParent();
  step(20);
  EXPECT_EQ(log_.size(), 1u);
}

TEST_F(ActionSafety, ScheduledCallThatDestroysItsNode) {
  auto owned = Node::create();
  std::weak_ptr<Node> weak = owned;
  Node* node = scene_->addChild(std::move(owned));
  node->scheduleOnce([node] { node->removeFromParent(); }, 0.1);
  node->runAction(RepeatForever::create(note("tick")));
  step(10);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(log_.size(), 6u);
}

TEST_F(ActionSafety, ChainHandedOnThroughCallsWithOneObjectThatRestartTheirNode) {
  // The shape of a unit's cycle: an endless loop beside a delayed call, which stops its own node
  // (and so the loop) and starts the next step with the same object, round after round.
  auto owned = Sprite::create("tap_effect.png", {{0, 0}, {1, 1}});
  std::weak_ptr<Node> weakNode = owned;
  Sprite* unit = static_cast<Sprite*>(scene_->addChild(std::move(owned)));
  auto slot = std::make_shared<std::string>("27");
  std::weak_ptr<std::string> weakSlot = slot;
  const std::string* original = slot.get();
  std::vector<int> frames;
  std::function<void(const std::shared_ptr<std::string>&)> next;
  next = [&](const std::shared_ptr<std::string>& text) {
    frames.push_back(frame());
    EXPECT_EQ(text.get(), original);
    unit->stopAllActions();
    // Still readable after the stop released the action that holds it.
    EXPECT_EQ(*text, "27");
    const Animation loop =
        Animation::fromCells("tap_effect.png", {{{0, 0}, {32, 32}}, {{32, 0}, {32, 32}}}, 0.3, 4294967295u);
    unit->runAction(Spawn::create(
        {Animate::create(loop),
         Sequence::create({DelayTime::create(0.5), CallFuncWithObject<std::string>::create(next, text)})}));
  };
  unit->runAction(CallFuncWithObject<std::string>::create(next, std::move(slot)));
  step(1 + 30 * 4);
  // Each step counts from the end of the frame of the call that started it: no drift.
  EXPECT_EQ(frames, (std::vector<int>{1, 31, 61, 91, 121}));
  EXPECT_FALSE(weakSlot.expired());
  unit->removeFromParent();
  EXPECT_TRUE(weakNode.expired());
  EXPECT_TRUE(weakSlot.expired());
  step(60);
  EXPECT_EQ(frames.size(), 5u);
}

}  // namespace
}  // namespace pelmira::testing
