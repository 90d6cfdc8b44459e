/*
 * Checks label drawing from the choice of a font face to the pixels of the finished frame. The
 * font tests read the located file directly to see that it covers Chinese. The drawing tests add
 * labels to a fixture scene, pass its draw list to an offscreen renderer, then look at the
 * resulting image or at the renderer's label cache. Lit pixels are counted in engine points, so a
 * frame has to be rendered before anything is measured. The last test draws one list at two scales
 * and compares the label sizes in points.
 */
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include "platform/engine/label.h"
#include "platform/render/font_locator.h"
#include "platform/render/offscreen_renderer.h"
#include "render_test_support.h"
#include "support/lit_mask.h"

namespace pelmira {
namespace {

using namespace pelmira::testing;

// Whether the face itself (read from its file, not from fontconfig's answer) has Chinese glyphs.
bool faceCoversChinese(const FontFile& font) {
  int faces = 0;
  // The query needs somewhere to store the file's face count, though only the pattern is used. It
  // returns null when the file cannot be read as a font.
  FcPattern* face =
      FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(font.path.c_str()), font.index, nullptr, &faces);
  if (face == nullptr) return false;
  FcLangSet* languages = nullptr;
  // The language set belongs to the pattern, so the answer is worked out before the pattern is
  // destroyed and the set is not freed separately. Every result but FcLangDifferentLang counts, so
  // a face listing Chinese for another territory passes too.
  const bool covers =
      FcPatternGetLangSet(face, FC_LANG, 0, &languages) == FcResultMatch &&
      FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("zh-cn")) != FcLangDifferentLang;
  FcPatternDestroy(face);
  return covers;
}

class FontLocatorTest : public ::testing::TestWithParam<const char*> {};

// Families bound to Latin-only faces (DejaVu, or the URW "Nimbus Sans" that Ghostscript's fonts
// put behind "Helvetica") still give a face with the Chinese glyphs.
TEST_P(FontLocatorTest, FindsAFaceWithChineseGlyphsWhateverTheFamilyIsBoundTo) {
  const FontFile font = locateFont(GetParam(), "zh-cn");
  EXPECT_FALSE(font.path.empty());
  EXPECT_GE(font.index, 0);
  EXPECT_TRUE(faceCoversChinese(font)) << font.path;
}

// The last name matches no real family, so it exercises the fallback.
INSTANTIATE_TEST_SUITE_P(Families, FontLocatorTest,
                         ::testing::Values("Helvetica", "DejaVu Sans", "Nimbus Sans", "No Such Family"));

class LabelDrawingTest : public ::testing::Test {
 protected:
  Label* addLabel(const std::string& text, Point position, int size = 24) {
    auto label = Label::create(text, "Helvetica", size);
    label->setPosition(position);
    // The scene becomes the only owner. The returned pointer is valid until the label is removed.
    return static_cast<Label*>(fixture.scene().addChild(std::move(label)));
  }
  // Lit pixels of the last frame inside [x0, x1) x [y0, y1) engine points.
  int litPixels(float x0, float y0, float x1, float y1) {
    const RgbaImage image = renderer.image();
    int lit = 0;
    // Samples lie at the centres of one-point cells, half a point in from each edge, so adjoining
    // areas never count the same cell twice.
    for (float y = y0 + 0.5f; y < y1; y += 1.0f) {
      for (float x = x0 + 0.5f; x < x1; x += 1.0f) {
        const Rgba p = pixelAt(image, x, y);
        // One bright channel is enough, so coloured text such as yellow counts, while the faint
        // edges of smoothed glyphs do not.
        if (p.r > 128 || p.g > 128 || p.b > 128) ++lit;
      }
    }
    return lit;
  }
  LabelImageCache& labels() { return renderer.painter().labels(); }

  // Declared before the fixture, which is built from it: members are constructed in declaration
  // order.
  PictureFolder folder;
  DirectorFixture fixture{folder};
  OffscreenRenderer renderer;
};

TEST_F(LabelDrawingTest, DrawsChineseTextCentredOnItsPosition) {
  Label* label = addLabel("总伤害", {160, 300});
  label->setColor({255, 220, 0});
  renderer.render(fixture.drawList());

  ASSERT_EQ(labels().size(), 1u);
  DrawCommand command = fixture.drawList().commands.front();
  // The frame has already rendered this label, so its image gives the size of the box that was
  // drawn, from which the areas below are derived.
  const LabelImage& image = labels().get(command);
  EXPECT_GT(image.size.width, 40.0f);  // three wide glyphs at 24 points
  EXPECT_GT(image.size.height, 20.0f);

  const float halfWidth = image.size.width / 2.0f;
  const float halfHeight = image.size.height / 2.0f;
  // Both halves of the box must hold text. The strips below it and to its left must stay dark,
  // apart from a one-point margin for rounding.
  EXPECT_GT(litPixels(160 - halfWidth, 300 - halfHeight, 160, 300 + halfHeight), 30);
  EXPECT_GT(litPixels(160, 300 - halfHeight, 160 + halfWidth, 300 + halfHeight), 30);
  EXPECT_EQ(litPixels(0, 0, 320, 300 - halfHeight - 1), 0);
  EXPECT_EQ(litPixels(0, 0, 160 - halfWidth - 1, 568), 0);
}

TEST_F(LabelDrawingTest, RendersTextAgainOnlyWhenTextSizeOrColourChange) {
  Label* label = addLabel("12,345", {100, 100});
  struct Step {
    const char* what;
    std::function<void()> change;
    std::size_t renders;
  };
  // The expected renders are running totals, and each step starts from the state the one before
  // left, so the order matters. Moving and fading reuse the image; text, size and colour each
  // force a new one, but setting equal text does not.
  const std::vector<Step> steps = {
      {"first frame", [] {}, 1},
      {"nothing changed", [] {}, 1},
      {"moved and faded",
       [&] {
         label->setPosition({50, 50}), label->setOpacity(100);
       },
       1},
      {"new text", [&] { label->setString("12,346"); }, 2},
      {"same text again", [&] { label->setString("12,346"); }, 2},
      {"new size", [&] { label->setFontSize(30); }, 3},
      {"new colour",
       [&] {
         label->setColor({255, 0, 0});
       },
       4},
  };
  for (const Step& step : steps) {
    step.change();
    renderer.render(fixture.drawList());
    EXPECT_EQ(labels().renderCount(), step.renders) << step.what;
  }
}

TEST_F(LabelDrawingTest, LabelsNotDrawnInAFrameLeaveTheCache) {
  Label* kept = addLabel("留", {100, 100});
  Label* dropped = addLabel("去", {200, 100});
  renderer.render(fixture.drawList());
  EXPECT_EQ(labels().size(), 2u);

  // One label leaves the tree and the other stays in it but hidden; neither is drawn, so both
  // images must go. `dropped` dangles after this line.
  fixture.scene().removeChild(dropped);
  kept->setVisible(false);
  renderer.render(fixture.drawList());
  EXPECT_EQ(labels().size(), 0u);
}

TEST_F(LabelDrawingTest, AFlippedLabelIsMirroredInsideItsBox) {
  // "L": its upright stroke on the left, mirrored to the right.
  Label* plain = addLabel("L", {100, 300}, 40);
  Label* flipped = addLabel("L", {220, 300}, 40);
  flipped->setFlipX(true);
  renderer.render(fixture.drawList());
  // Both labels have the same text and size, so the first one's box serves for both.
  const Size box = labels().get(fixture.drawList().commands.front()).size;
  const float w = box.width / 2.0f;
  const float h = box.height / 2.0f;
  for (const Label* label : {plain, flipped}) {
    const float x = label->position().x;
    const int left = litPixels(x - w, 300 - h, x, 300 + h);
    const int right = litPixels(x, 300 - h, x + w, 300 + h);
    if (label == plain) {
      EXPECT_GT(left, right);
    } else {
      EXPECT_GT(right, left);
    }
  }
}

TEST_F(LabelDrawingTest, AFlippedLabelDrawsTheMirrorImageOfItsText) {
  addLabel("L加", {80, 300}, 32);
  addLabel("L加", {240, 300}, 32)->setFlipX(true);
  renderer.render(fixture.drawList());
  const RgbaImage image = renderer.image();
  // Turns the label's height in engine points, counted from the bottom, into an image row counted
  // from the top: 268.
  const int y = 568 - 300;
  const LitMask plain = LitMask::of(image, {40, y - 30, 120, y + 30}, 128);
  // Both windows are 80 pixels wide and centred on their label's x, 80 and 240. Mirroring one
  // therefore lines it up with the other without a shift.
  const LitMask flipped = LitMask::of(image, {200, y - 30, 280, y + 30}, 128);
  // Two empty masks would also be equal, so the text has to be there before the comparison means
  // anything.
  ASSERT_GT(plain.litCount(), 100);
  EXPECT_EQ(flipped, plain.mirrored());
  // The text is not symmetrical, so a label drawn without its flip could not pass both checks.
  EXPECT_NE(flipped, plain);
}

TEST_F(LabelDrawingTest, EmptyTextDrawsNothing) {
  addLabel("", {100, 100});
  renderer.render(fixture.drawList());
  EXPECT_EQ(litPixels(0, 0, 320, 568), 0);
}

TEST(LabelScaleTest, TextIsRenderedAtTheRendererScale) {
  PictureFolder folder;
  DirectorFixture fixture(folder, 2);
  auto label = Label::create("Pelmira 加速", "Helvetica", 20);
  label->setPosition({160, 284});
  fixture.scene().addChild(label);

  OffscreenRenderer single({320, 568}, 1);
  OffscreenRenderer twice({320, 568}, 2);
  // One list feeds both renderers, so only their scale differs between the two results.
  const DrawList list = fixture.drawList();
  single.render(list);
  twice.render(list);
  auto& singleLabels = single.painter().labels();
  auto& twiceLabels = twice.painter().labels();
  const Size atOne = singleLabels.get(list.commands.front()).size;
  const Size atTwo = twiceLabels.get(list.commands.front()).size;
  // The same size in points within a pixel of rounding: sharper, not larger.
  EXPECT_NEAR(atOne.width, atTwo.width, 2.0f);
  EXPECT_NEAR(atOne.height, atTwo.height, 2.0f);
}

}  // namespace
}  // namespace pelmira
