/*
 * Draws a director's scene into a target of its own and checks which nodes appear, how the pixel
 * size follows from size and scale, and that a saved PNG loads back unchanged. The last test needs
 * no scene and checks how a failed save is reported.
 */
#include "platform/render/render_texture.h"

#include <gtest/gtest.h>

#include "platform/engine/sprite.h"
#include "render_test_support.h"

namespace pelmira {
namespace {

using namespace pelmira::testing;

TEST(RenderTextureTest, DrawsTheSceneOverOpaqueBlackAndWritesItAsPng) {
  PictureFolder folder;
  folder.writeStandardPictures();
  DirectorFixture fixture(folder);
  Node* box = fixture.scene().addChild(Sprite::create("dot_white.png"));
  box->setPosition({100, 100});
  box->setScale(20);
  box->setOpacity(128);
  // The panel covers x 0..20 and y 5..15, so the probe at (10, 10) would be red if the overlay
  // were drawn too.
  Node* panel = fixture.director().overlay().addChild(Sprite::create("red.png"));
  panel->setPosition({10, 10});

  const Size window = fixture.director().winSize();
  RenderTexture target(static_cast<int>(window.width), static_cast<int>(window.height));
  const RgbaImage shot = target.drawScene(fixture.scene());
  ASSERT_EQ(shot.width(), 320);
  ASSERT_EQ(shot.height(), 568);
  EXPECT_EQ(pixelAt(shot, 300, 500), kBlackPixel);
  EXPECT_EQ(pixelAt(shot, 10, 10), kBlackPixel);  // only the scene, not what lies over it
  // White at 128/255 over black gives 128, while the picture itself stays opaque.
  const Rgba grey = pixelAt(shot, 100, 100);
  EXPECT_NEAR(grey.r, 128, 3);
  EXPECT_EQ(grey.a, 255);

  const std::string png = folder.file("shot.png");
  shot.savePng(png);
  EXPECT_EQ(RgbaImage::loadPng(png).bytes(), shot.bytes());
}

TEST(RenderTextureTest, SizeAndScaleGiveThePixelSize) {
  PictureFolder folder;
  DirectorFixture fixture(folder);
  EXPECT_EQ(RenderTexture(320, 480, 2).drawScene(fixture.scene()).width(), 640);
  EXPECT_EQ(RenderTexture(320, 480, 2).drawScene(fixture.scene()).height(), 960);
}

TEST(RgbaImageTest, WritingToAnUnwritablePlaceIsAnErrorNamingIt) {
  RgbaImage image(2, 2);
  try {
    image.savePng("/nonexistent-folder/shot.png");
    // Reached only if savePng returns without throwing.
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent-folder/shot.png"), std::string::npos);
  }
}

}  // namespace
}  // namespace pelmira
