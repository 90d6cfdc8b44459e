/*
 * Prepares what the render tests draw and reads the results back: picture files painted pixel by
 * pixel, a director running an empty scene, and lookups and comparisons in finished images. A test
 * writes its pictures, sets up a DirectorFixture on their folder, adds nodes and takes a draw list
 * for a renderer. The director is shared by the whole process and reset at both ends of a
 * fixture's life, so two fixtures must not overlap.
 */
#include "render_test_support.h"

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/render/sdl_texture_loader.h"

namespace pelmira::testing {

void PictureFolder::write(const std::string& name, int width, int height,
                          const std::function<Rgba(int x, int y)>& paint) const {
  RgbaImage image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.set(x, y, paint(x, y));
  }
  image.savePng(file(name));
}

void PictureFolder::writeSolid(const std::string& name, int width, int height, Rgba color) const {
  write(name, width, height, [color](int, int) { return color; });
}

void PictureFolder::writeQuadrants(const std::string& name, int size) const {
  // An odd size rounds down, which makes the right and bottom parts larger: size 5 splits into 2
  // and 3.
  const int half = size / 2;
  write(name, size, size, [half](int x, int y) {
    if (y < half) return x < half ? kRed : kGreen;
    return x < half ? kBlue : kWhitePixel;
  });
}

void PictureFolder::writeStandardPictures() const {
  writeSolid("red.png", 20, 10, kRed);
  writeQuadrants("quad.png", 20);
  // Each half is 20 x 20, so a texture rectangle of that size picks out exactly one colour.
  write("sheet.png", 40, 20, [](int x, int) { return x < 20 ? kYellow : kCyan; });
  writeSolid("dot_white.png", 1, 1, kWhitePixel);
}

DirectorFixture::DirectorFixture(const PictureFolder& folder, float scale) {
  // The reset comes before the first use of shared(), so that a test does not start with what an
  // earlier one set. The loader is in place before any test code can create a sprite.
  Director::resetShared();
  Director& director = Director::shared();
  director.setWinSize({320.0f, 568.0f});
  director.textureCache().setLoader(std::make_unique<SdlTextureLoader>(folder.path(), scale));
  // The fixture shares ownership, so scene() stays valid even after a test replaces the running
  // scene.
  scene_ = Scene::create();
  director.runWithScene(scene_);
}

DirectorFixture::~DirectorFixture() {
  Director::resetShared();
}

DrawList DirectorFixture::drawList() const {
  DrawList list;
  Director::shared().buildDrawList(list);
  return list;
}

Rgba pixelAt(const RgbaImage& image, float x, float y, float heightPoints, float scale) {
  const int column = static_cast<int>(x * scale);
  // Engine y runs up and rows run down, hence the subtraction. With the defaults y 568 is row 0,
  // while y 0 gives row 568, one past the last, and throws.
  const int row = static_cast<int>((heightPoints - y) * scale);
  if (column < 0 || row < 0 || column >= image.width() || row >= image.height()) {
    throw std::out_of_range("point (" + std::to_string(x) + ", " + std::to_string(y) +
                            ") lies outside the picture");
  }
  return image.at(column, row);
}

int countDifferingPixels(const RgbaImage& a, const RgbaImage& b, int tolerance) {
  if (a.width() != b.width() || a.height() != b.height())
    throw std::invalid_argument("pictures differ in size");
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const Rgba p = a.at(x, y);
      const Rgba q = b.at(x, y);
      // Alpha is not compared, and a pixel counts once however many channels differ. A difference
      // equal to the tolerance still passes: with 24, 25 is the first to count.
      if (std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance ||
          std::abs(p.b - q.b) > tolerance)
        ++differing;
    }
  }
  return differing;
}

void buildTestScene(Scene& scene) {
  auto add = [&scene](std::shared_ptr<Node> node, Point position, int z = 0) {
    node->setPosition(position);
    return scene.addChild(std::move(node), z);
  };
  // A menu-blue box over a white frame 2 points larger.
  Node* frame = add(Sprite::create("dot_white.png"), {160, 500});
  frame->setScaleX(302);
  frame->setScaleY(62);
  Node* box = add(Sprite::create("dot_white.png"), {160, 500}, 1);
  box->setScaleX(300);
  box->setScaleY(60);
  box->setColor({90, 70, 255});
  add(Label::create("总伤害 12,345", "Helvetica", 24), {160, 500}, 2);

  add(Sprite::create("quad.png"), {60, 400})->setScale(3);
  Node* flipped = add(Sprite::create("quad.png"), {160, 400});
  flipped->setScale(3);
  flipped->setFlipX(true);
  Node* turned = add(Sprite::create("quad.png"), {260, 400});
  turned->setScale(3);
  // Unlike a quarter turn, 30 degrees gives slanted edges, where renderers are most likely to
  // differ.
  turned->setRotation(30);

  Node* red = add(Sprite::create("red.png"), {100, 250});
  red->setScale(4);
  Node* glow = add(Sprite::create("dot_white.png"), {140, 250}, 1);
  glow->setScale(60);
  glow->setColor({0, 160, 255});
  // The glow covers x 110..170 and the red picture x 60..140. Where they overlap the sum is (255,
  // 160, 255); elsewhere the glow is added to the background.
  glow->setBlend(BlendMode::Additive);
  Node* ghost = add(Sprite::create("dot_white.png"), {220, 250}, 1);
  ghost->setScale(60);
  ghost->setOpacity(128);

  add(Sprite::create("sheet.png", Rect{{20, 0}, {20, 20}}), {60, 120})->setScale(2);
  Node* parent = add(Node::create(), {200, 120});
  parent->setRotation(-15);
  parent->setScale(1.5f);
  Node* child = parent->addChild(Sprite::create("red.png"));
  // The parent's scale makes this 45 points, and its negative angle turns it anticlockwise, to
  // about (243, 132).
  child->setPosition({30, 0});
  Node* caption = parent->addChild(Label::create("Pelmira", "Helvetica", 14));
  caption->setPosition({0, -30});
  caption->setColor({255, 220, 0});
}

}  // namespace pelmira::testing
