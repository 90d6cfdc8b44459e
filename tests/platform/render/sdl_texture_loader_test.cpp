/*
 * Writes small solid-colour PNGs into a PictureFolder and loads them through SdlTextureLoader,
 * directly or behind a TextureCache, to check caching, error reporting and the choice between a
 * picture and its "-hd" twin. The loader gets the folder and the scale at construction, and the
 * scale decides whether a twin is looked for. The size in points must be the same whichever file
 * is read, so the backing surface's pixel width tells which one it was.
 */
#include "platform/render/sdl_texture_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/texture_cache.h"
#include "platform/render/surface_texture.h"
#include "render_test_support.h"

namespace pelmira {
namespace {

using namespace pelmira::testing;

TEST(SdlTextureLoaderTest, CacheLoadsEachPictureOnceAndSharesIt) {
  PictureFolder folder;
  folder.writeSolid("korvel1_1.png", 96, 128, kRed);
  TextureCache cache;
  cache.setLoader(std::make_unique<SdlTextureLoader>(folder.path(), 1));

  const auto first = cache.addImage("korvel1_1.png");
  EXPECT_EQ(first->size(), (Size{96, 128}));
  std::filesystem::remove(folder.file("korvel1_1.png"));  // a second read would now fail
  EXPECT_EQ(cache.addImage("korvel1_1.png"), first);
}

TEST(SdlTextureLoaderTest, PictureThatCannotBeReadIsAnErrorNamingIt) {
  PictureFolder folder;
  std::ofstream(folder.file("broken.png")) << "not a picture";
  SdlTextureLoader loader(folder.path(), 1);
  for (const std::string file : {"missing.png", "broken.png"}) {
    try {
      loader.load(file);
      ADD_FAILURE() << file << ": no error";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
    }
  }
}

TEST(SdlTextureLoaderTest, HdTwinOnlyAboveScaleOneAndOnlyWhenItExists) {
  PictureFolder folder;
  folder.writeSolid("a.png", 30, 20, kRed);
  folder.writeSolid("a-hd.png", 60, 40, kGreen);
  folder.writeSolid("b.png", 30, 20, kBlue);
  struct Case {
    float scale;
    std::string file;
    int pixelsPerPoint;
  };
  // Every scale above 1 takes the twin, so 1.25 already reads the 60 x 40 file at 2 pixels per
  // point, and 60 / 2 gives the same 30 points. b.png has no twin and stays at 1 even at scale 2.
  for (const Case& c : std::vector<Case>{{1, "a.png", 1},
                                         {0.8f, "a.png", 1},
                                         {1.25f, "a.png", 2},
                                         {1.9f, "a.png", 2},
                                         {2, "a.png", 2},
                                         {3, "a.png", 2},
                                         {2, "b.png", 1}}) {
    SCOPED_TRACE(c.file + " at scale " + std::to_string(c.scale));
    LoadedPicture picture = SdlTextureLoader(folder.path(), c.scale).load(c.file);
    EXPECT_EQ(picture.sizeInPoints, (Size{30, 20}));
    auto* pixels = dynamic_cast<SurfaceTexture*>(picture.backend.get());
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->pixelsPerPoint(), c.pixelsPerPoint);
    EXPECT_EQ(pixels->surface()->w, 30 * c.pixelsPerPoint);
  }
}

TEST(SdlTextureLoaderTest, HdNameGoesBeforeTheExtension) {
  EXPECT_EQ(SdlTextureLoader::hdName("tap_effect.png"), "tap_effect-hd.png");
  EXPECT_EQ(SdlTextureLoader::hdName("Default1.png"), "Default1-hd.png");
  // The dot in the folder name is not the start of an extension. The last path part has no dot, so
  // the suffix goes at the very end.
  EXPECT_EQ(SdlTextureLoader::hdName("v1.0/pic"), "v1.0/pic-hd");
}

}  // namespace
}  // namespace pelmira
