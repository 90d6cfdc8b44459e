// Texture cache and sprites made from pictures.
#include "platform/engine/texture_cache.h"
#include "engine_fixture.h"

namespace pelmira::testing {
namespace {

using TextureCacheTest = EngineTest;

TEST_F(TextureCacheTest, EachPictureIsLoadedOnceAndShared) {
  auto a = Sprite::create("tap_effect.png");
  auto b = Sprite::create("tap_effect.png", {{120, 0}, {120, 120}});
  // Pointer equality: the two sprites show different rects of one texture object, and the loader
  // was asked for the file a single time.
  EXPECT_EQ(a->texture(), b->texture());
  EXPECT_EQ(loader_->loads(), (std::vector<std::string>{"tap_effect.png"}));
}

TEST_F(TextureCacheTest, SpriteOfAWholePictureShowsAllOfItAndIsSizedByItsRect) {
  auto whole = Sprite::create("tap_effect.png");
  EXPECT_EQ(whole->textureRect(), (Rect{{0, 0}, {600, 240}}));
  EXPECT_EQ(whole->contentSize(), (Size{600, 240}));
  auto cell = Sprite::create("tap_effect.png", {{120, 0}, {120, 120}});
  // Content size is measured before scaling, so tripling the node leaves it at 120 by 120.
  // Changing the rect, in contrast, resizes the content.
  cell->setScale(3.0f);
  EXPECT_EQ(cell->contentSize(), (Size{120, 120}));
  cell->setTextureRect({{0, 0}, {1, 1}});
  EXPECT_EQ(cell->contentSize(), (Size{1, 1}));
}

TEST_F(TextureCacheTest, AMissingPictureFailsNamingTheFile) {
  try {
    Sprite::create("nothing.png");
    // Reached only if create() returned normally. FAIL leaves the test function, and the handler
    // below checks the message as well as the type.
    FAIL() << "expected an error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("nothing.png"), std::string::npos);
  }
  // This cache has been given no loader, so even a name the fixture's loader knows must fail.
  TextureCache bare;
  EXPECT_THROW(bare.addImage("tap_effect.png"), std::runtime_error);
}

TEST_F(TextureCacheTest, PurgeDropsOnlyPicturesNothingUses) {
  auto kept = Sprite::create("tap_effect.png");
  // The temporary sprite dies at the end of this statement, leaving its picture without a user,
  // while `kept` still holds the other one through the purge.
  Sprite::create("dot_white.png");
  director().purgeCachedData();
  EXPECT_NE(director().textureCache().find("tap_effect.png"), nullptr);
  EXPECT_EQ(director().textureCache().find("dot_white.png"), nullptr);
}

// What a renderer would keep for a picture made in memory; reports when it is destroyed.
class TrackedBackend : public BackendTexture {
 public:
  explicit TrackedBackend(std::shared_ptr<const void> alive) : alive_(std::move(alive)) {}

 private:
  // Never read: it only ties the token's lifetime to the backend's, so a weak pointer to the token
  // expires when the backend is destroyed.
  std::shared_ptr<const void> alive_;
};

TEST_F(TextureCacheTest, APictureMadeInMemoryIsRegisteredReplacedAndForgottenByName) {
  TextureCache& cache = director().textureCache();
  auto firstAlive = std::make_shared<char>();
  std::weak_ptr<const void> first = firstAlive;
  auto registered = cache.addTexture("screenshot", {160, 284}, std::make_unique<TrackedBackend>(firstAlive));
  // The backend now holds the last strong reference, so `first` tells whether the old texture's
  // backend still exists.
  firstAlive.reset();
  EXPECT_EQ(cache.find("screenshot"), registered);
  EXPECT_EQ(registered->file(), "screenshot");
  EXPECT_EQ(registered->size(), (Size{160, 284}));
  EXPECT_NE(registered->backend(), nullptr);

  // A sprite of that name shows it, without asking the loader.
  auto sprite = Sprite::create("screenshot");
  EXPECT_EQ(sprite->texture(), registered);
  EXPECT_EQ(sprite->textureRect(), (Rect{{0, 0}, {160, 284}}));
  EXPECT_EQ(sprite->contentSize(), (Size{160, 284}));
  EXPECT_TRUE(loader_->loads().empty());

  // A later picture replaces it; the old one lives as long as the sprite still shows it.
  auto replacement = cache.addTexture("screenshot", {80, 40}, nullptr);
  EXPECT_EQ(cache.find("screenshot"), replacement);
  EXPECT_EQ(Sprite::create("screenshot")->contentSize(), (Size{80, 40}));
  // The cache has let go of the old texture and this drops the test's reference, which leaves the
  // sprite as its last holder. Resetting the sprite next must therefore destroy the backend.
  registered.reset();
  EXPECT_FALSE(first.expired());
  sprite.reset();
  EXPECT_TRUE(first.expired());

  // Taking the current count, rather than a fixed number, keeps the check independent of whatever
  // else the cache holds.
  const std::size_t held = cache.size();
  cache.removeTexture("screenshot");
  EXPECT_EQ(cache.find("screenshot"), nullptr);
  EXPECT_EQ(cache.size(), held - 1);
  cache.removeTexture("screenshot");  // forgetting it again is harmless
  EXPECT_EQ(cache.size(), held - 1);
}

}  // namespace
}  // namespace pelmira::testing
