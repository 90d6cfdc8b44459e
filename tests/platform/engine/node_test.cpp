// Scene graph: child order, transforms, entering and leaving, removal, drawing order.
#include <cmath>

#include "engine_fixture.h"
#include "platform/engine/actions.h"
#include "platform/engine/geometry.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"

namespace pelmira::testing {
namespace {

using NodeTest = EngineTest;

std::vector<std::string> namesOf(const Node& parent) {
  std::vector<std::string> names;
  for (const auto& child : parent.children()) names.push_back(child->name());
  return names;
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenByArrival) {
  auto parent = Node::create();
  // Three nodes share z 10 and two share z 3, added among the others, so the expected order
  // depends on arrival as well as on z. Each node is named through the raw pointer addChild
  // returns, while the parent keeps it alive.
  for (const auto& [name, z] : std::vector<std::pair<std::string, int>>{
           {"a10", 10}, {"b3", 3}, {"c10", 10}, {"d-1", -1}, {"e3", 3}, {"f13", 13}, {"g10", 10}}) {
    parent->addChild(Node::create(), z)->setName(name);
  }
  EXPECT_EQ(namesOf(*parent), (std::vector<std::string>{"d-1", "b3", "e3", "a10", "c10", "g10", "f13"}));
  // Index 3 is "a10" only because of the order checked just above. Setting the z it already has
  // still counts as a new arrival, so it moves behind "c10" and "g10" but stays before "f13".
  parent->children()[3]->setZOrder(10);  // a10 again at z 10: now the latest of its z
  EXPECT_EQ(namesOf(*parent), (std::vector<std::string>{"d-1", "b3", "e3", "c10", "g10", "a10", "f13"}));
}

TEST_F(NodeTest, DrawListFollowsTheTreeInDrawingOrder) {
  auto parent = Sprite::create("dot_white.png");
  parent->setName("parent");
  // The parent has z 1 and "back", though added later, has z 0, so "back" is drawn first. Within
  // the parent, a child with negative z comes before the parent's own picture and one with
  // positive z after it.
  Node* raw = scene_->addChild(parent, 1);
  raw->addChild(Sprite::create("dot_white.png"), -1)->setName("under");
  raw->addChild(Sprite::create("dot_white.png"), 1)->setName("over");
  scene_->addChild(Sprite::create("dot_white.png"), 0)->setName("back");
  Node* hidden = scene_->addChild(Sprite::create("dot_white.png"), 5);
  hidden->setVisible(false);
  // This child is not hidden itself. If hiding a node did not cover its subtree, the child would
  // add a fifth entry to the list.
  hidden->addChild(Sprite::create("dot_white.png"));
  step();
  std::vector<std::string> drawn;
  for (const auto& command : director().lastDrawList().commands) drawn.push_back(command.node->name());
  EXPECT_EQ(drawn, (std::vector<std::string>{"back", "under", "parent", "over"}));
}

TEST_F(NodeTest, NestedTransformsPlaceChildrenInTheParentsContentSpace) {
  auto parent = Sprite::create("tap_effect.png", {{0, 0}, {100, 50}});
  parent->setPosition({160, 240});
  parent->setScale(2.0f);
  Node* raw = scene_->addChild(parent);
  Node* child = raw->addChild(Node::create());
  child->setPosition({100, 50});  // the parent's top-right corner
  // The parent is anchored at its middle, (50, 25) in its own 100 by 50 space. The child at (100,
  // 50) is thus (50, 25) away from it; doubled, that is (100, 50), and added to (160, 240) it
  // gives (260, 290).
  const Point world = child->contentToWorldTransform().apply({0, 0});
  EXPECT_FLOAT_EQ(world.x, 260.0f);
  EXPECT_FLOAT_EQ(world.y, 290.0f);
  // Clockwise rotation by 90 degrees turns +x into -y.
  raw->setScale(1.0f);
  // With the scale back at 1 the offset from the anchor is (50, 25) again. Turned clockwise it
  // becomes (25, -50), which gives (185, 190). The checks allow a small error because the sine and
  // cosine of a right angle are not exact in floating point.
  raw->setRotation(90.0f);
  const Point rotated = child->contentToWorldTransform().apply({0, 0});
  EXPECT_NEAR(rotated.x, 160.0f + 25.0f, 1e-3);
  EXPECT_NEAR(rotated.y, 240.0f - 50.0f, 1e-3);
}

TEST_F(NodeTest, SpriteCommandCarriesItsBoxTintOpacityBlendAndFlip) {
  auto box = Sprite::create("dot_white.png");
  box->setPosition({160, 100});
  box->setScaleX(50.0f);
  box->setScaleY(4.0f);
  box->setColor({90, 70, 255});
  box->setBlend(BlendMode::Additive);
  box->setFlipX(true);
  box->setOpacity(128);
  // Opacity multiplies down the tree: 128 * 128 / 255 is about 64.25, which the command must carry
  // as 64.
  scene_->setOpacity(128);
  scene_->addChild(box);
  step();
  // This must be an ASSERT: the next line indexes the list, so an empty one has to end the test
  // here.
  ASSERT_EQ(director().lastDrawList().commands.size(), 1u);
  const DrawCommand& command = director().lastDrawList().commands[0];
  EXPECT_EQ(command.kind, DrawKind::Sprite);
  EXPECT_EQ(command.texture->file(), "dot_white.png");
  EXPECT_EQ(command.textureRect, (Rect{{0, 0}, {1, 1}}));
  // The one-texel picture scaled to 50 by 4 reaches 25 and 2 units either way from (160, 100).
  // Corner 0 is the lower left and corner 2 the upper right, with y pointing up, and flipping
  // leaves both where they are.
  EXPECT_EQ(command.corners[0], (Point{135, 98}));
  EXPECT_EQ(command.corners[2], (Point{185, 102}));
  EXPECT_EQ(command.color, (Color3{90, 70, 255}));
  EXPECT_EQ(command.opacity, 64);
  EXPECT_EQ(command.blend, BlendMode::Additive);
  EXPECT_TRUE(command.flipX);
}

TEST_F(NodeTest, LabelCommandCarriesItsTextFontAnchorAndFlip) {
  auto label = Label::create("12,345", "Helvetica", 20);
  label->setPosition({10, 20});
  label->setAnchorPoint({0, 0.5f});
  label->setColor(kBlack);
  label->setFlipX(true);
  Label* raw = static_cast<Label*>(scene_->addChild(label));
  // Text and font size change after the label has joined the scene but before the step, so the
  // command must show the values held at drawing time, not those given to create().
  raw->setString("99");
  raw->setFontSize(14);
  step();
  const DrawCommand& command = director().lastDrawList().commands.at(0);
  EXPECT_EQ(command.kind, DrawKind::Label);
  EXPECT_EQ(command.text, "99");
  EXPECT_EQ(command.fontName, "Helvetica");
  EXPECT_EQ(command.fontSize, 14);
  EXPECT_EQ(command.anchor, (Point{0, 0.5f}));
  // The anchor travels in the command by itself. The transform maps the origin to the label's
  // position, not to a corner of its text box.
  EXPECT_EQ(command.transform.apply({0, 0}), (Point{10, 20}));
  EXPECT_EQ(command.color, kBlack);
  EXPECT_TRUE(command.flipX);
}

TEST_F(NodeTest, EnteringAndLeavingFollowTheRunningScene) {
  auto parent = Node::create();
  Node* child = parent->addChild(Node::create());
  // Having a parent is not enough to run: this tree has not joined the running scene yet. Adding
  // its root below must start the child too, and a node added to a running parent starts at once.
  EXPECT_FALSE(child->isRunning());
  Node* raw = scene_->addChild(parent);
  EXPECT_TRUE(raw->isRunning());
  EXPECT_TRUE(child->isRunning());
  Node* late = raw->addChild(Node::create());
  EXPECT_TRUE(late->isRunning());
}

TEST_F(NodeTest, RemovedChildIsDestroyedWithItsActionsAndCalls) {
  auto child = Node::create();
  std::weak_ptr<Node> weak = child;
  // Moving the pointer in leaves the scene as the only owner, so removal has to destroy the node
  // for `weak` to expire.
  Node* raw = scene_->addChild(std::move(child));
  auto probe = std::make_shared<int>(0);
  std::weak_ptr<int> weakProbe = probe;
  raw->runAction(
      RepeatForever::create(Sequence::create({DelayTime::create(1.0), CallFunc::create([probe] {})})));
  raw->scheduleOnce([probe] {}, 5.0);
  // From here only the two closures hold the probe, one inside an action that never ends by itself
  // and one in a call still five seconds away. It expires only if removal releases both.
  probe.reset();
  // `raw` dangles after this call and must not be used again.
  raw->removeFromParent();
  EXPECT_TRUE(weak.expired());
  EXPECT_TRUE(weakProbe.expired());
  EXPECT_EQ(director().actionManager().targetCount(), 0u);
  EXPECT_EQ(director().scheduler().pendingCount(), 0u);
}

TEST_F(NodeTest, AddChildRefusesANodeThatHasAParent) {
  auto child = Node::create();
  Node* raw = scene_->addChild(child);
  // The test keeps its own reference, so the second call passes a live node whose parent is
  // already set.
  EXPECT_THROW(scene_->addChild(child), std::logic_error);
  EXPECT_THROW(raw->addChild(nullptr), std::invalid_argument);
}

TEST_F(NodeTest, LayerAndSceneCoverTheWindowFromTheBottomLeft) {
  auto layer = Layer::create();
  EXPECT_EQ(layer->anchorPoint(), (Point{0, 0}));
  EXPECT_EQ(layer->contentSize(), (Size{320, 480}));
  EXPECT_EQ(std::string(layer->kind()), "layer");
  EXPECT_EQ(std::string(scene_->kind()), "scene");
}

TEST(AffineTransformTest, CompositionAppliesTheInnerTransformFirst) {
  const auto outer = AffineTransform::translation(10, 0);
  const auto inner = AffineTransform::scaling(2, 3);
  // The right-hand factor acts first: (1, 1) scales to (2, 3) and then moves to (12, 3). In the
  // other order it moves to (11, 1) and then scales to (22, 3).
  EXPECT_EQ((outer * inner).apply({1, 1}), (Point{12, 3}));
  EXPECT_EQ((inner * outer).apply({1, 1}), (Point{22, 3}));
  // A clockwise quarter turn takes the upward unit vector to the right, which fixes the sign
  // convention used for node rotation.
  const Point turned = AffineTransform::clockwiseRotation(90).apply({0, 1});
  EXPECT_NEAR(turned.x, 1.0f, 1e-6);
  EXPECT_NEAR(turned.y, 0.0f, 1e-6);
}

}  // namespace
}  // namespace pelmira::testing
