// The node-building helpers.
#include <gtest/gtest.h>

#include "platform/engine/director.h"
#include "platform/engine/fake_texture_loader.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_factory.h"
#include "platform/engine/sprite.h"

namespace pelmira {
namespace {

// Needs no running scene or window size: the helpers are given their parent directly, and only a
// texture loader has to be in place.
class NodeFactory : public ::testing::Test {
 protected:
  void SetUp() override {
    auto loader = std::make_unique<FakeTextureLoader>();
    loader->add("enemy1.png", {200, 180});
    loader->add("dot_white.png", {1, 1});
    // Has to be set before a test makes its first sprite, because picture sizes come from the
    // loader.
    Director::shared().textureCache().setLoader(std::move(loader));
    layer = Layer::create();
  }
  void TearDown() override { Director::resetShared(); }

  std::shared_ptr<Layer> layer;
};

// Checks the attributes for which the helpers take no argument; they must keep these values
// whichever helper made the node.
void expectUntouchedAttributes(const Node& node) {
  EXPECT_EQ(node.anchorPoint(), (Point{0.5f, 0.5f}));
  EXPECT_EQ(node.opacity(), 255);
  EXPECT_TRUE(node.isVisible());
  EXPECT_FLOAT_EQ(node.rotation(), 0.0f);
}

TEST_F(NodeFactory, SpriteShowsTheWholePictureAtItsPointAndZ) {
  // The helper returns a plain pointer and the layer owns the sprite, so the pointer must not be
  // used after the layer is gone.
  Sprite* sprite = setSp("enemy1.png", {100, 250}, 4, layer.get(), "enemy");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->parent(), layer.get());
  EXPECT_EQ(sprite->zOrder(), 4);
  EXPECT_EQ(sprite->name(), "enemy");
  EXPECT_EQ(sprite->textureFile(), "enemy1.png");
  // No rectangle was given, so the size is the 200 x 180 registered with the fake loader.
  EXPECT_EQ(sprite->textureRect(), (Rect{{0, 0}, {200, 180}}));
  EXPECT_EQ(sprite->position(), (Point{100, 250}));
  EXPECT_EQ(sprite->color(), kWhite);
  EXPECT_FLOAT_EQ(sprite->scaleX(), 1.0f);
  EXPECT_FLOAT_EQ(sprite->scaleY(), 1.0f);
  expectUntouchedAttributes(*sprite);
}

TEST_F(NodeFactory, SpriteWithRectShowsOnlyThatRectangle) {
  // The rectangle picks another overload. The name is left out here and must come back empty.
  Sprite* sprite = setSp("enemy1.png", {10, 20}, Rect{{32, 64}, {32, 32}}, -1, layer.get());
  EXPECT_EQ(sprite->textureRect(), (Rect{{32, 64}, {32, 32}}));
  EXPECT_EQ(sprite->contentSize(), (Size{32, 32}));
  EXPECT_EQ(sprite->zOrder(), -1);
  EXPECT_EQ(sprite->name(), "");
}

TEST_F(NodeFactory, LabelUsesHelveticaAtTheGivenSizeAndColour) {
  Label* label = setLbl("战士", {160, 400}, 12, Color3{90, 70, 255}, 5, layer.get(), "lbl");
  // Text outside ASCII has to come back unchanged.
  EXPECT_EQ(label->string(), "战士");
  EXPECT_EQ(label->fontName(), "Helvetica");
  EXPECT_EQ(label->fontSize(), 12);
  EXPECT_EQ(label->color(), (Color3{90, 70, 255}));
  EXPECT_EQ(label->position(), (Point{160, 400}));
  EXPECT_EQ(label->zOrder(), 5);
  EXPECT_EQ(label->parent(), layer.get());
  expectUntouchedAttributes(*label);
}

TEST_F(NodeFactory, TexBoxCoversItsSizeCentredOnItsPoint) {
  Sprite* box = setTexBox({160, 240}, {320, 480}, kBlack, 2, layer.get(), "box");
  EXPECT_EQ(box->textureFile(), "dot_white.png");
  EXPECT_EQ(box->color(), kBlack);
  // The picture is 1 x 1, so the scale factors equal the box's size in points.
  EXPECT_FLOAT_EQ(box->scaleX(), 320.0f);
  EXPECT_FLOAT_EQ(box->scaleY(), 480.0f);
  const AffineTransform toLayer = box->contentToParentTransform();
  EXPECT_EQ(toLayer.apply({0, 0}), (Point{0, 0}));
  // With the anchor in the middle, the box reaches 160 and 240 to each side of (160, 240), so its
  // corners land on (0, 0) and (320, 480).
  EXPECT_EQ(toLayer.apply({1, 1}), (Point{320, 480}));
  expectUntouchedAttributes(*box);
}

TEST_F(NodeFactory, EveryCallMakesANewNode) {
  Sprite* first = setSp("enemy1.png", {1, 2}, 0, layer.get());
  Sprite* second = setSp("enemy1.png", {1, 2}, 0, layer.get());
  // Equal arguments must not lead to a shared or reused node.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->position(), (Point{1, 2}));
  Label* a = setLbl("x", {0, 0}, 10, kWhite, 0, layer.get());
  Label* b = setLbl("x", {0, 0}, 10, kWhite, 0, layer.get());
  EXPECT_NE(a, b);
  // Two sprites and two labels: each call also added its node to the layer.
  EXPECT_EQ(layer->children().size(), 4u);
  // Equal z: drawn in the order added.
  EXPECT_EQ(layer->children()[0].get(), first);
  EXPECT_EQ(layer->children()[1].get(), second);
}

}  // namespace
}  // namespace pelmira
