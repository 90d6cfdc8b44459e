// Which quads are filtered, and what filtering keeps: every texel's share of a reduced picture,
// a sheet cell's own colours, colour without dark fringes at transparent edges.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/render/draw_list_painter.h"
#include "platform/render/offscreen_renderer.h"
#include "render_test_support.h"

namespace pelmira {
namespace {

using namespace pelmira::testing;

class RecordingTarget : public QuadTarget {
 public:
  void clearToBlack() override { quads.clear(); }
  void draw(const Quad& quad) override { quads.push_back(quad); }
  std::vector<Quad> quads;
};

// Nearest where each texel covers a whole number of pixels (pixel art stays crisp, text drawn at
// its own pixels stays sharp), filtered otherwise.
TEST(PainterSamplingTest, FiltersOnlyWhereATexelCoversAFractionOfPixels) {
  PictureFolder folder;
  folder.writeQuadrants("quad.png", 20);
  folder.writeQuadrants("quad-hd.png", 40);
  struct Case {
    const char* what;
    float viewScale;
    float nodeScale;
    float rotation;
    Sampling expected;
  };
  const std::vector<Case> cases = {
      {"at its own size", 1.0f, 1.0f, 0.0f, Sampling::Nearest},
      {"reduced to 0.94", 1.0f, 0.94f, 0.0f, Sampling::Filtered},
      {"doubled by the node", 1.0f, 2.0f, 0.0f, Sampling::Nearest},
      {"enlarged by 1.5", 1.0f, 1.5f, 0.0f, Sampling::Filtered},
      {"-hd picture at scale 2", 2.0f, 1.0f, 0.0f, Sampling::Nearest},
      {"-hd picture at scale 1.9", 1.9f, 1.0f, 0.0f, Sampling::Filtered},
      {"-hd picture at scale 3", 3.0f, 1.0f, 0.0f, Sampling::Filtered},
      {"turned, texel to pixel", 2.0f, 1.0f, 30.0f, Sampling::Nearest},
      {"turned and reduced", 1.0f, 0.8f, 30.0f, Sampling::Filtered},
  };
  for (const Case& c : cases) {
    DirectorFixture fixture(folder, c.viewScale);
    auto sprite = Sprite::create("quad.png");
    sprite->setPosition({100, 100});
    sprite->setScale(c.nodeScale);
    sprite->setRotation(c.rotation);
    fixture.scene().addChild(sprite);
    RecordingTarget target;
    DrawListPainter painter(target, Letterbox::exact({320, 568}, c.viewScale));
    painter.paint(fixture.drawList());
    ASSERT_EQ(target.quads.size(), 1u) << c.what;
    EXPECT_EQ(target.quads[0].sampling, c.expected) << c.what;
  }
}

TEST(PainterSamplingTest, LabelsAreRasterisedAtThePixelDensityAndDrawnTexelForPixel) {
  PictureFolder folder;
  std::vector<int> heights;
  for (const float scale : {1.0f, 1.9f}) {
    DirectorFixture fixture(folder, scale);
    fixture.scene().addChild(Label::create("强化同伴", "Helvetica", 20))->setPosition({100.3f, 200.6f});
    RecordingTarget target;
    DrawListPainter painter(target, Letterbox::exact({320, 568}, scale));
    painter.paint(fixture.drawList());
    ASSERT_EQ(target.quads.size(), 1u);
    const Quad& quad = target.quads[0];
    EXPECT_EQ(quad.sampling, Sampling::Nearest) << scale;
    EXPECT_FLOAT_EQ(quad.corners[3].x, std::round(quad.corners[3].x)) << "on whole pixels at " << scale;
    EXPECT_FLOAT_EQ(quad.corners[3].y, std::round(quad.corners[3].y)) << "on whole pixels at " << scale;
    heights.push_back(quad.picture->surface()->h);
  }
  EXPECT_NEAR(heights[1], heights[0] * 1.9, 2.0) << "text rendered at 38 pixels, not enlarged from 20";
}

// One white column at a time in a 50-texel-wide black picture, reduced to 47 pixels: filtered,
// each column reaches the picture with its share of the light (nearest drops three of them).
TEST(AreaFilterTest, AReductionKeepsEveryColumnsShare) {
  PictureFolder folder;
  for (int column = 0; column < 50; ++column) {
    SCOPED_TRACE("column " + std::to_string(column));
    const std::string name = "column" + std::to_string(column) + ".png";
    folder.write(name, 50, 4, [column](int x, int) { return x == column ? kWhitePixel : kBlackPixel; });
    DirectorFixture fixture(folder, 1.0f);
    auto sprite = Sprite::create(name);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition({10, 100});
    sprite->setScaleX(0.94f);
    fixture.scene().addChild(sprite);
    OffscreenRenderer renderer({320, 568}, 1.0f);
    renderer.render(fixture.drawList());
    const RgbaImage image = renderer.image();
    const int row = 568 - 102;
    int sum = 0;
    int brightest = 0;
    for (int x = 8; x < 62; ++x) {
      sum += image.at(x, row).g;
      brightest = std::max(brightest, static_cast<int>(image.at(x, row).g));
    }
    EXPECT_NEAR(sum, 255 * 0.94, 4);
    EXPECT_GE(brightest, 100);
  }
}

TEST(AreaFilterTest, ACellTakesNoColourFromItsNeighboursAndNoDarkFringe) {
  PictureFolder folder;
  // A sheet's red cell beside a green one, and red beside transparent green: neither green nor a
  // darkening may show where the red meets the white behind it.
  folder.write("sheet.png", 40, 20, [](int x, int) { return x < 20 ? kRed : kGreen; });
  folder.write("halves.png", 40, 20, [](int x, int) { return x < 20 ? kRed : Rgba{0, 255, 0, 0}; });
  folder.writeSolid("dot_white.png", 1, 1, kWhitePixel);
  struct Case {
    const char* what;
    const char* file;
    Rect rect;
    float scale;
    float rotation;
  };
  const std::vector<Case> cases = {
      {"left cell reduced", "sheet.png", {{0, 0}, {20, 20}}, 0.94f, 0.0f},
      {"left cell enlarged", "sheet.png", {{0, 0}, {20, 20}}, 1.9f, 0.0f},
      {"left cell turned", "sheet.png", {{0, 0}, {20, 20}}, 1.7f, 25.0f},
      {"red beside clear, reduced", "halves.png", {{0, 0}, {40, 20}}, 0.94f, 0.0f},
      {"red beside clear, turned", "halves.png", {{0, 0}, {40, 20}}, 1.3f, 25.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DirectorFixture fixture(folder, 1.0f);
    auto back = Sprite::create("dot_white.png");
    back->setPosition({160, 284});
    back->setScaleX(320);
    back->setScaleY(568);
    fixture.scene().addChild(back);
    auto sprite = Sprite::create(c.file, c.rect);
    sprite->setPosition({100.3f, 300.6f});
    sprite->setScale(c.scale);
    sprite->setRotation(c.rotation);
    fixture.scene().addChild(sprite);
    OffscreenRenderer renderer({320, 568}, 1.0f);
    renderer.render(fixture.drawList());
    const RgbaImage image = renderer.image();
    for (int y = 200; y < 340; ++y) {
      for (int x = 40; x < 180; ++x) {
        const Rgba p = image.at(x, y);
        ASSERT_GE(p.r, 253) << x << ", " << y;       // red over white keeps its red
        ASSERT_NEAR(p.g, p.b, 2) << x << ", " << y;  // and gains no green
      }
    }
  }
}

}  // namespace
}  // namespace pelmira

namespace pelmira {
namespace {

// A filtered picture standing still is drawn from a copy after its first frames: the pixels are
// those of filtering in place.
TEST(AreaFilterTest, AStillPictureDrawnFromItsCopyKeepsItsPixels) {
  PictureFolder folder;
  folder.writeQuadrants("quad.png", 20);
  folder.writeSolid("dot_white.png", 1, 1, kWhitePixel);
  DirectorFixture fixture(folder, 1.0f);
  auto box = Sprite::create("dot_white.png");
  box->setPosition({60.3f, 100.6f});
  box->setScaleX(33.3f);
  box->setScaleY(17.7f);
  box->setColor({90, 70, 255});
  fixture.scene().addChild(box);
  auto other = Sprite::create("dot_white.png");
  other->setPosition({160.7f, 100.2f});
  other->setScaleX(33.3f);
  other->setScaleY(17.7f);
  fixture.scene().addChild(other);
  auto picture = Sprite::create("quad.png");
  picture->setPosition({100.4f, 300.45f});
  picture->setScale(0.94f);
  picture->setFlipX(true);
  fixture.scene().addChild(picture);
  const DrawList list = fixture.drawList();
  OffscreenRenderer once({320, 568}, 1.9f);
  once.render(list);
  OffscreenRenderer again({320, 568}, 1.9f);
  for (int frame = 0; frame < 4; ++frame) again.render(list);
  EXPECT_EQ(countDifferingPixels(once.image(), again.image(), 0), 0);
}

}  // namespace
}  // namespace pelmira
