/*
 * Draws small scenes offscreen and compares single pixels of the result with colours worked out by
 * hand. Most tests place nodes in the fixture's scene, then pass a table of points to
 * expectProbes(), which renders that scene once and looks up each point, so all nodes must be in
 * place before that call. Probe points are engine points with y up, while direct reads through
 * image.at() take a column and row counted from the top left.
 */
#include "platform/render/offscreen_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "render_test_support.h"

namespace pelmira {
namespace {

using namespace pelmira::testing;

// `at` is in engine points. At scale 1 a coordinate ending in .5 is the middle of a pixel: (90.5,
// 95.5) reads column 90 and row 472, as 568 - 95.5 is 472.5 and the fraction is dropped.
struct Probe {
  Point at;
  Rgba expected;
};

::testing::AssertionResult near(Rgba actual, Rgba expected, int tolerance) {
  const auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
      off(actual.a, expected.a)) {
    // The int casts make the channels print as numbers; an 8-bit value would be streamed as a
    // character.
    return ::testing::AssertionFailure()
           << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
           << int(actual.a) << "), expected (" << int(expected.r) << ", " << int(expected.g) << ", "
           << int(expected.b) << ", " << int(expected.a) << ")";
  }
  return ::testing::AssertionSuccess();
}

class OffscreenDrawingTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the director's loader already points at the
  // folder. The files only have to exist before a test creates its first sprite.
  OffscreenDrawingTest() { folder.writeStandardPictures(); }

  // The position is set before the move, which leaves `node` empty. The returned raw pointer does
  // not own the node; the scene does.
  Node* add(std::shared_ptr<Node> node, Point position, int z = 0) {
    node->setPosition(position);
    return fixture.scene().addChild(std::move(node), z);
  }
  // The picture is one white pixel, so its scale is its size in points, and white times the tint
  // is the tint itself. The position is the centre: 40 wide at x 100 covers 80..120.
  Node* box(Point position, float width, float height, Color3 color, int z = 0) {
    Node* node = add(Sprite::create("dot_white.png"), position, z);
    node->setScaleX(width);
    node->setScaleY(height);
    node->setColor(color);
    return node;
  }
  // The draw list is built anew on each call, so changes made to the scene since the last one are
  // drawn.
  RgbaImage draw() {
    renderer.render(fixture.drawList());
    return renderer.image();
  }
  void expectProbes(const std::vector<Probe>& probes, int tolerance = 0) {
    const RgbaImage image = draw();
    for (const Probe& probe : probes) {
      // EXPECT rather than ASSERT, so one wrong probe does not hide the others. A point outside
      // the 320 x 568 picture makes pixelAt throw.
      EXPECT_TRUE(near(pixelAt(image, probe.at.x, probe.at.y), probe.expected, tolerance))
          << "at (" << probe.at.x << ", " << probe.at.y << ")";
    }
  }

  // The order of these members matters: the fixture needs the folder's path, and on destruction
  // the director is reset before the folder is removed.
  PictureFolder folder;
  DirectorFixture fixture{folder};
  OffscreenRenderer renderer;
};

TEST_F(OffscreenDrawingTest, StartsOpaqueBlack) {
  // Nothing has been rendered yet, so this is the picture as the constructor leaves it.
  const RgbaImage image = renderer.image();
  ASSERT_EQ(image.width(), 320);
  ASSERT_EQ(image.height(), 568);
  EXPECT_EQ(image.at(0, 0), kBlackPixel);
  EXPECT_EQ(image.at(319, 567), kBlackPixel);
}

TEST_F(OffscreenDrawingTest, PlacesPicturesByTheirAnchor) {
  add(Sprite::create("red.png"), {100, 100});                          // centred: x 90..110, y 95..105
  add(Sprite::create("red.png"), {200, 100})->setAnchorPoint({0, 0});  // x 200..220, y 100..110
  // The probes lie half a point to either side of an edge: x 109.5 is column 109, the last red
  // one, and 110.5 is column 110, the first black one.
  expectProbes({
      {{90.5f, 95.5f}, kRed},
      {{109.5f, 104.5f}, kRed},
      {{89.5f, 100}, kBlackPixel},
      {{110.5f, 100}, kBlackPixel},
      {{100, 105.5f}, kBlackPixel},
      {{200.5f, 100.5f}, kRed},
      {{219.5f, 109.5f}, kRed},
      {{199.5f, 105}, kBlackPixel},
      {{210, 99.5f}, kBlackPixel},
  });
}

TEST_F(OffscreenDrawingTest, HigherZDrawsOverLowerAndEqualZInTheOrderAdded) {
  box({100, 300}, 40, 40, {255, 0, 0}, 1);  // added first, but higher
  box({110, 300}, 40, 40, {0, 255, 0}, 0);
  box({200, 300}, 40, 40, {255, 0, 0});
  box({210, 300}, 40, 40, {0, 0, 255});  // equal z, added later: on top
  // Only the overlaps tell the order. The first pair covers x 80..120 and 90..130, so 105 lies in
  // both and 125 in the second box alone; 205 and 185 do the same for the other pair.
  expectProbes({
      {{105, 300}, kRed},
      {{125, 300}, kGreen},
      {{205, 300}, kBlue},
      {{185, 300}, kRed},
  });
}

TEST_F(OffscreenDrawingTest, TintMultipliesThePictureAndOpacityBlendsItOver) {
  box({50, 50}, 20, 20, {90, 70, 255});
  // The picture's green and blue are 0, so the tint's 255 there adds nothing and only the halved
  // red is left.
  add(Sprite::create("red.png"), {100, 50})->setColor({128, 255, 255});
  box({150, 50}, 20, 20, {255, 255, 255})->setOpacity(128);
  box({200, 50}, 20, 20, {0, 0, 255});
  // Yellow at 64/255 over blue: red and green become 64, and blue keeps 255 * 191/255 = 191.
  box({200, 50}, 20, 20, {255, 255, 0}, 1)->setOpacity(64);
  Node* parent = add(Node::create(), {250, 50});
  parent->setOpacity(128);
  parent->addChild(Sprite::create("dot_white.png"))->setScale(20);  // 128/255 of the parent
  expectProbes(
      {
          {{50, 50}, {90, 70, 255, 255}},
          {{100, 50}, {128, 0, 0, 255}},
          {{150, 50}, {128, 128, 128, 255}},
          {{200, 50}, {64, 64, 191, 255}},
          {{250, 50}, {128, 128, 128, 255}},
      },
      1);
}

TEST_F(OffscreenDrawingTest, AdditiveBlendAddsSourceTimesAlpha) {
  box({50, 200}, 20, 20, {255, 0, 0});
  box({50, 200}, 20, 20, {0, 255, 0}, 1)->setBlend(BlendMode::Additive);
  box({100, 200}, 20, 20, {200, 0, 0});
  // Opacity scales the source before it is added: 200 * 128/255 is about 100 and 100 * 128/255
  // about 50.
  Node* half = box({100, 200}, 20, 20, {200, 100, 0}, 1);
  half->setBlend(BlendMode::Additive);
  half->setOpacity(128);
  box({150, 200}, 20, 20, {255, 0, 0});
  box({150, 200}, 20, 20, {0, 255, 0}, 1);  // normal blend covers
  expectProbes(
      {
          {{50, 200}, kYellow},
          {{100, 200}, {255, 50, 0, 255}},  // 200 + 100: saturates
          {{150, 200}, kGreen},
      },
      1);
}

TEST_F(OffscreenDrawingTest, FlipRotationAndScaleMoveThePicture) {
  // quad.png is 20 x 20: red top left, green top right, blue bottom left, white bottom right.
  add(Sprite::create("quad.png"), {50, 400});
  add(Sprite::create("quad.png"), {100, 400})->setFlipX(true);
  add(Sprite::create("quad.png"), {150, 400})->setRotation(90);  // clockwise: top left goes top right
  add(Sprite::create("quad.png"), {250, 400})->setScale(3);      // x 220..280, y 370..430
  Node* stretched = add(Sprite::create("red.png"), {50, 300});
  stretched->setScaleX(2);  // 40 x 10
  // The picture is a single colour, so the mirroring itself cannot be seen. The probes at x 31 and
  // 69 show that a negative scale still draws it, over the full x 30..70.
  stretched->setScaleY(-1);
  expectProbes({
      {{45, 405}, kRed},         {{55, 405}, kGreen},        {{45, 395}, kBlue},
      {{55, 395}, kWhitePixel},  {{95, 405}, kGreen},        {{105, 405}, kRed},
      {{95, 395}, kWhitePixel},  {{155, 405}, kRed},         {{155, 395}, kGreen},
      {{145, 395}, kWhitePixel}, {{145, 405}, kBlue},        {{222, 428}, kRed},
      {{278, 372}, kWhitePixel}, {{250.5f, 400.5f}, kGreen}, {{249.5f, 399.5f}, kBlue},
      {{219, 400}, kBlackPixel}, {{31, 300}, kRed},          {{69, 300}, kRed},
      {{29, 300}, kBlackPixel},
  });
}

TEST_F(OffscreenDrawingTest, TextureRectangleShowsOnlyItsPartOfTheSheet) {
  // The rectangle is the sheet's right half. The probes near the corners would show yellow if the
  // neighbouring half bled in when enlarged.
  add(Sprite::create("sheet.png", Rect{{20, 0}, {20, 20}}), {100, 100})->setScale(2);  // 40 x 40
  // Unscaled, the whole sheet would reach x 180..220; black at 210.5 shows that the rest is cut
  // off.
  add(Sprite::create("sheet.png", Rect{{0, 0}, {20, 20}}), {200, 100});
  expectProbes({
      {{80.5f, 80.5f}, kCyan},
      {{119.5f, 119.5f}, kCyan},
      {{100, 100}, kCyan},
      {{79.5f, 100}, kBlackPixel},
      {{190.5f, 100}, kYellow},
      {{209.5f, 100}, kYellow},
      {{210.5f, 100}, kBlackPixel},
  });
}

TEST_F(OffscreenDrawingTest, NestedNodesComposeTheirTransforms) {
  Node* parent = add(Node::create(), {100, 100});
  parent->setScale(2);
  parent->setRotation(90);
  // In the parent's space (20, 0) is 40 points to the right before the turn, so below after it.
  parent->addChild(Sprite::create("dot_white.png"))->setScale(4);
  parent->children().back()->setPosition({20, 0});
  // The child's offset is 20 * 2 = 40 points, turned from right to down: (100, 60). Its size is 4
  // * 2 = 8 points. (140, 100) is where it would be if the parent's rotation were ignored.
  expectProbes({
      {{100, 60}, kWhitePixel},
      {{140, 100}, kBlackPixel},
  });
}

TEST_F(OffscreenDrawingTest, FadeQuadCoversTheWindowWithItsAlpha) {
  box({160, 284}, 320, 568, {255, 0, 0});
  DrawList list = fixture.drawList();
  // Appended after the scene's own commands, so the quad is drawn last and covers them. The
  // reference holds only while no further command is added to the list.
  DrawCommand& fade = list.commands.emplace_back();
  fade.kind = DrawKind::ColorQuad;
  fade.anchor = {0, 0};
  fade.size = list.winSize;
  fade.corners = boxCorners(AffineTransform::identity(), fade.anchor, fade.size);
  fade.color = {255, 255, 255};
  fade.opacity = 128;
  renderer.render(list);
  const RgbaImage image = renderer.image();
  // SDL's software blending rounds by a few units.
  EXPECT_TRUE(near(image.at(0, 0), {255, 128, 128, 255}, 3));
  EXPECT_TRUE(near(image.at(319, 567), {255, 128, 128, 255}, 3));
}

TEST_F(OffscreenDrawingTest, TransitionDrawsTheColourOverTheScene) {
  box({160, 284}, 320, 568, {255, 255, 255});
  fixture.director().replaceScene(Scene::create(), 1.0, {0, 0, 0});
  fixture.director().mainLoop(0.0);  // starts the transition
  fixture.director().mainLoop(0.25);
  const RgbaImage image = draw();
  const Rgba middle = image.at(160, 284);
  // The bounds are wide on purpose: they ask for a partial cover, neither the bare white scene
  // (255) nor full black (0).
  EXPECT_GT(middle.r, 64);
  EXPECT_LT(middle.r, 192);
}

TEST_F(OffscreenDrawingTest, SamePixelsOnEveryRender) {
  buildTestScene(fixture.scene());
  const RgbaImage first = draw();
  OffscreenRenderer other;
  // A second renderer must give the same bytes as the first, and so must the first when it draws
  // again. The scene has additive and half-opaque parts, which would change if an earlier picture
  // were left underneath.
  other.render(fixture.drawList());
  EXPECT_EQ(first.bytes(), other.image().bytes());
  EXPECT_EQ(first.bytes(), draw().bytes());
}

TEST(OffscreenScaleTest, DrawsAtTheScaleWithTheHdTwinAtHalfItsPixelSize) {
  PictureFolder folder;
  folder.writeSolid("pic.png", 10, 10, kRed);
  folder.writeQuadrants("pic-hd.png", 20);
  folder.writeSolid("plain.png", 10, 10, kBlue);
  // The loader and the renderer below are both given scale 2. Only pic.png has a twin; plain.png
  // has to be enlarged to 20 x 20 pixels.
  DirectorFixture fixture(folder, 2);
  Node* hd = fixture.scene().addChild(Sprite::create("pic.png"));
  hd->setPosition({50, 50});
  Node* plain = fixture.scene().addChild(Sprite::create("plain.png"));
  plain->setPosition({100, 50});
  // The twin has 20 x 20 pixels, yet the size in points stays that of the plain picture, so layout
  // does not depend on the scale.
  EXPECT_EQ(hd->contentSize(), (Size{10, 10}));

  OffscreenRenderer renderer({320, 568}, 2);
  renderer.render(fixture.drawList());
  const RgbaImage image = renderer.image();
  ASSERT_EQ(image.width(), 640);
  // Every pixel of the hd picture shows: its top-left quadrant spans 10 x 10 pixels.
  EXPECT_EQ(pixelAt(image, 45.25f, 54.75f, 568, 2), kRed);
  // A quarter point is the middle of a pixel at scale 2: x 49.75 is column 99, the last red one,
  // and 50.25 is column 100, the first green one.
  EXPECT_EQ(pixelAt(image, 49.75f, 50.25f, 568, 2), kRed);
  EXPECT_EQ(pixelAt(image, 50.25f, 50.25f, 568, 2), kGreen);
  EXPECT_EQ(pixelAt(image, 54.75f, 45.25f, 568, 2), kWhitePixel);
  EXPECT_EQ(pixelAt(image, 95.25f, 45.25f, 568, 2), kBlue);
  EXPECT_EQ(pixelAt(image, 104.75f, 54.75f, 568, 2), kBlue);
}

}  // namespace
}  // namespace pelmira
