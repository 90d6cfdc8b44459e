// Texture cache and sprites made from pictures.
#include "platform/engine/texture_cache.h"
#include "engine_fixture.h"

namespace pelmira::testing {
namespace {

using TextureCacheTest = EngineTest;

TEST_F(TextureCacheTest, EachPictureIsLoadedOnceAndShared) {
  auto a = Sprite::create("tap_effect.png");
  auto b = Sprite::create("tap_effect.png", {{120, 0}, {120, 120}});
  EXPECT_EQ(a->texture(), b->texture());
  EXPECT_EQ(loader_->loads(), (std::vector<std::string>{"tap_effect.png"}));
}

TEST_F(TextureCacheTest, SpriteOfAWholePictureShowsAllOfItAndIsSizedByItsRect) {
  auto whole = Sprite::create("tap_effect.png");
  EXPECT_EQ(whole->textureRect(), (Rect{{0, 0}, {600, 240}}));
  EXPECT_EQ(whole->contentSize(), (Size{600, 240}));
  auto cell = Sprite::create("tap_effect.png", {{120, 0}, {120, 120}});
  cell->setScale(3.0f);
  EXPECT_EQ(cell->contentSize(), (Size{120, 120}));
  cell->setTextureRect({{0, 0}, {1, 1}});
  EXPECT_EQ(cell->contentSize(), (Size{1, 1}));
}

TEST_F(TextureCacheTest, AMissingPictureFailsNamingTheFile) {
  try {
    Sprite::create("nothing.png");
    FAIL() << "expected an error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("nothing.png"), std::string::npos);
  }
  TextureCache bare;
  EXPECT_THROW(bare.addImage("tap_effect.png"), std::runtime_error);
}

TEST_F(TextureCacheTest, PurgeDropsOnlyPicturesNothingUses) {
  auto kept = Sprite::create("tap_effect.png");
  Sprite::create("dot_white.png");
  director().purgeCachedData();
  EXPECT_NE(director().textureCache().find("tap_effect.png"), nullptr);
  EXPECT_EQ(director().textureCache().find("dot_white.png"), nullptr);
}

}  // namespace
}  // namespace pelmira::testing
