// Cost of one frame of the offscreen renderer on a busy battle-like scene: a full-window
// background, 30 unit sprites, 10 additive effects, 65 number labels (5 of them changing each
// frame) and a header box. Compare with the frame budget of 1/60 s (16.7 ms).
#include <benchmark/benchmark.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/rgba_image.h"
#include "platform/render/sdl_texture_loader.h"
#include "tools/support/temporary_folder.h"

namespace pelmira {
namespace {

class BenchPictures {
 public:
  // The colour casts keep the low byte, so in the 568 rows of the background y = 300 gives green
  // 44.
  BenchPictures() {
    write("bg.png", 320, 568, [](int x, int y) { return Rgba{std::uint8_t(x), std::uint8_t(y), 90, 255}; });
    // Every third diagonal is fully transparent: (1, 2) has alpha 0, while (1, 1) has 255.
    write("unit.png", 96, 128, [](int x, int y) {
      return Rgba{200, std::uint8_t(x * 2), std::uint8_t(y * 2), std::uint8_t((x + y) % 3 ? 255 : 0)};
    });
    write("effect.png", 600, 240, [](int x, int y) {
      return Rgba{255, 180, 60, std::uint8_t((x ^ y) & 0xff)};
    });
    write("dot_white.png", 1, 1, [](int, int) { return Rgba{255, 255, 255, 255}; });
  }
  TemporaryFolder folder{"pelmira-bench"};
  // Must stay declared below `folder`: members are initialised in declaration order, and this one
  // reads it.
  std::string path = folder.path().string();

 private:
  template <typename Paint>
  void write(const std::string& name, int w, int h, Paint paint) {
    RgbaImage image(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) image.set(x, y, paint(x, y));
    image.savePng(path + "/" + name);
  }
};

void BM_OffscreenFrame(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  // Declared before the director is given its loader, so the folder outlives the reset at the end
  // of the function.
  BenchPictures pictures;
  Director::resetShared();
  Director& director = Director::shared();
  director.textureCache().setLoader(std::make_unique<SdlTextureLoader>(pictures.path, scale));
  auto scene = Scene::create();
  director.runWithScene(scene);

  auto bg = Sprite::create("bg.png");
  bg->setAnchorPoint({0, 0});
  scene->addChild(bg);
  for (int i = 0; i < 30; ++i) {
    // The remainders by 3 and 4 walk through all 12 cells of the 96 x 128 sheet; i = 7 takes
    // column 1, row 3, at (32, 96).
    auto unit = Sprite::create("unit.png", Rect{{32.0f * (i % 3), 32.0f * (i % 4)}, {32, 32}});
    unit->setPosition({20.0f + 9.0f * i, 150.0f + 5.0f * (i % 7)});
    unit->setFlipX(i % 2 == 0);
    scene->addChild(unit, 2);
  }
  for (int i = 0; i < 10; ++i) {
    // Only the upper row of the 600 x 240 sheet is used; i = 7 takes the cell at x = 240.
    auto effect = Sprite::create("effect.png", Rect{{120.0f * (i % 5), 0}, {120, 120}});
    effect->setPosition({60.0f + 20.0f * i, 300});
    effect->setBlend(BlendMode::Additive);
    effect->setRotation(10.0f * i);
    scene->addChild(effect, 3);
  }
  std::vector<Label*> numbers;
  for (int i = 0; i < 65; ++i) {
    auto label = Label::create(std::to_string(1000 + i), "Helvetica", 16);
    label->setPosition({40.0f + 4.0f * i, 350.0f + 2.0f * i});
    // These are plain pointers to nodes held by the scene, which `scene` keeps alive while the
    // loop runs.
    numbers.push_back(static_cast<Label*>(scene->addChild(label, 4)));
  }
  auto header = Sprite::create("dot_white.png");
  header->setPosition({160, 540});
  header->setScaleX(320);
  header->setScaleY(40);
  header->setColor({90, 70, 255});
  scene->addChild(header, 5);
  scene->addChild(Label::create("总伤害 1,234,567", "Helvetica", 18), 6)->setPosition({160, 540});

  // Takes the same scale as the texture loader above, so pictures and canvas agree.
  OffscreenRenderer renderer({320, 568}, scale);
  DrawList list;
  long frame = 0;
  // The whole body is timed: text changes, draw list and painting. Frame 1 rewrites labels 5 to 9
  // as "1" to "5"; after 13 frames the index 65 wraps to 0, so every label gets its turn.
  for (auto _ : state) {
    for (int k = 0; k < 5; ++k)
      numbers[(frame * 5 + k) % numbers.size()]->setString(std::to_string(frame + k));
    director.buildDrawList(list);
    renderer.render(list);
    ++frame;
  }
  Director::resetShared();
}
BENCHMARK(BM_OffscreenFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmira

BENCHMARK_MAIN();
