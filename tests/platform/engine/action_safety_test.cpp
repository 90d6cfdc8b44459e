// Calls made by actions may change anything: stop actions, start actions, add, remove or destroy
// nodes, replace the scene. These cases must stay memory-safe (they also run under ASan/UBSan).
#include <cmath>
#include <functional>
#include <string>
#include <vector>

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

TEST_F(ActionSafety, CallThatStartsActionsBeginsThemAtItsMomentInTheSameFrame) {
  // Frames of 0.1 s; the call at 0.25 s (frame 3) leaves 0.05 s of its frame. The chains it starts
  // count from 0.25 s, on its own node and on nodes visited before and after it.
  Node* earlier = addNode();
  Node* node = addNode();
  Node* later = addNode();
  earlier->setVisible(false);
  later->setVisible(false);
  auto chain = [this](Node* on, const std::string& name) {
    on->runAction(Sequence::create(
        {Show::create(), DelayTime::create(0.25), note(name + " " + std::to_string(frame()))}));
  };
  node->runAction(Sequence::create({DelayTime::create(0.25), call([&] {
                                      chain(earlier, "earlier");
                                      chain(node, "own");
                                      chain(later, "later");
                                    })}));
  step(3, 0.1);
  // Their first steps show in the frame of the call.
  EXPECT_TRUE(earlier->isVisible());
  EXPECT_TRUE(later->isVisible());
  EXPECT_TRUE(log_.empty());
  step(1, 0.1);
  EXPECT_TRUE(log_.empty());
  // 0.5 s: frame 5 (counting from the end of frame 3 would give 0.55 s, frame 6), in the order
  // the nodes first got an action.
  step(1, 0.1);
  EXPECT_EQ(log_, (std::vector<std::string>{"own 3", "earlier 3", "later 3"}));
}

TEST_F(ActionSafety, ChainsHandedOnFromCallToCallKeepTheirTimeline) {
  // Every round waits 10.5 frames and starts the next from its call: round k falls due 10.5 k
  // frames after the start, in the frame that reaches that moment, for as long as it runs.
  Node* node = addNode();
  std::vector<int> fired;
  std::function<void()> round = [&] {
    fired.push_back(frame());
    node->runAction(Sequence::create({DelayTime::create(10.5 * kFrame), call([&] { round(); })}));
  };
  node->runAction(Sequence::create({DelayTime::create(10.5 * kFrame), call([&] { round(); })}));
  step(1060);
  ASSERT_EQ(fired.size(), 100u);
  for (std::size_t k = 0; k < fired.size(); ++k) {
    EXPECT_EQ(fired[k], static_cast<int>(std::ceil(10.5 * static_cast<double>(k + 1)))) << "round " << k + 1;
  }
}

TEST_F(ActionSafety, CallThatStartsAChainCallingBackAtTheSameMomentEndsEveryFrame) {
  // A loop of zero length through calls: each frame runs it a bounded number of times and goes on.
  Node* node = addNode();
  int calls = 0;
  std::function<void()> again = [&] {
    ++calls;
    node->runAction(Sequence::create({call([&] { again(); })}));
  };
  node->runAction(Sequence::create({call([&] { again(); })}));
  std::vector<int> perFrame;
  for (int f = 0; f < 5; ++f) {
    const int before = calls;
    step();
    perFrame.push_back(calls - before);
  }
  for (int n : perFrame) {
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 2);
  }
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(ActionSafety, ChainsStartedByACallMayStopDestroyAndReplaceWhileTheyCatchUp) {
  // The chains a call starts run in the same frame, and their own calls change everything again.
  auto victimOwned = Node::create();
  std::weak_ptr<Node> weakVictim = victimOwned;
  Node* victim = scene_->addChild(std::move(victimOwned));
  Node* doomed = addNode();
  Node* runner = addNode();
  runner->runAction(Sequence::create(
      {DelayTime::create(0.5 * kFrame), call([&] {
         // Begins now, then loses its node before it can catch up.
         doomed->runAction(Sequence::create({note("doomed")}));
         doomed->removeFromParent();
         victim->runAction(Sequence::create({note("victim"), call([&] {
                                               victim->runAction(Sequence::create({note("victim again")}));
                                               victim->removeFromParent();
                                             }),
                                             note("never")}));
         runner->runAction(Sequence::create({note("runner"), call([&] {
                                               runner->stopAllActions();
                                               director().replaceScene(Scene::create());
                                             }),
                                             note("never")}));
       })}));
  step();
  EXPECT_EQ(log_, (std::vector<std::string>{"victim", "runner"}));
  EXPECT_TRUE(weakVictim.expired());
  step(3);
  EXPECT_EQ(log_.size(), 2u);
  EXPECT_EQ(director().actionManager().targetCount(), 0u);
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

TEST_F(ActionSafety, NodesThatEnterDuringAFrameBeginTheirActionsAtTheMomentTheyEnter) {
  // Frames of 0.1 s: the nodes enter at 0.25 s, so waits of 0.27 s and 0.33 s end at 0.52 s and
  // 0.58 s, both in frame 6 (counting from the frame's start gives 0.47 s, from its end 0.63 s).
  auto first = Node::create();
  auto second = Node::create();
  first->setVisible(false);
  addNode()->runAction(Sequence::create({DelayTime::create(0.25), call([&] {
                                           scene_->addChild(first);
                                           scene_->addChild(second);
                                         })}));
  first->runAction(Sequence::create({Show::create(), DelayTime::create(0.27), note("first")}));
  second->runAction(Sequence::create({DelayTime::create(0.33), note("second")}));
  step(3, 0.1);
  EXPECT_TRUE(first->isVisible());
  step(2, 0.1);
  EXPECT_TRUE(log_.empty());
  step(1, 0.1);
  EXPECT_EQ(log_, (std::vector<std::string>{"first", "second"}));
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
  // Each step counts from the moment of the call that started it, the start of frame 1: no drift.
  EXPECT_EQ(frames, (std::vector<int>{1, 30, 60, 90, 120}));
  EXPECT_FALSE(weakSlot.expired());
  unit->removeFromParent();
  EXPECT_TRUE(weakNode.expired());
  EXPECT_TRUE(weakSlot.expired());
  step(60);
  EXPECT_EQ(frames.size(), 5u);
}

}  // namespace
}  // namespace pelmira::testing
