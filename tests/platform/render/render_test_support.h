// Helpers of the render tests: pictures written at test time, a director set up with the SDL
// loader, and reading the drawn pixel under an engine point.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/render/rgba_image.h"
#include "tools/support/temporary_folder.h"

namespace pelmira::testing {

inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kWhitePixel{255, 255, 255, 255};
inline constexpr Rgba kYellow{255, 255, 0, 255};
inline constexpr Rgba kCyan{0, 255, 255, 255};
inline constexpr Rgba kBlackPixel{0, 0, 0, 255};

// A fresh temporary folder of pictures, removed with the object.
class PictureFolder {
 public:
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

  // Writes a PNG of `width` x `height` pixels whose pixel (x, y) from the top left is `paint`'s.
  void write(const std::string& name, int width, int height,
             const std::function<Rgba(int x, int y)>& paint) const;
  void writeSolid(const std::string& name, int width, int height, Rgba color) const;
  // Quadrants: top left red, top right green, bottom left blue, bottom right white.
  void writeQuadrants(const std::string& name, int size) const;
  // The pictures the test scenes use: "red.png" 20 x 10, "quad.png" 20 x 20, "sheet.png" 40 x 20
  // (left half yellow, right half cyan), "dot_white.png" 1 x 1.
  void writeStandardPictures() const;

 private:
  TemporaryFolder folder_{"pelmira-pictures"};
  std::string path_ = folder_.path().string();
};

// Resets the director, gives it a 320 x 568 window and the SDL loader on `folder` at `scale`,
// and runs a new empty scene, which it returns. The director is reset again on destruction.
class DirectorFixture {
 public:
  explicit DirectorFixture(const PictureFolder& folder, float scale = 1.0f);
  ~DirectorFixture();
  Scene& scene() const { return *scene_; }
  Director& director() const { return Director::shared(); }
  DrawList drawList() const;

 private:
  std::shared_ptr<Scene> scene_;
};

// The pixel under engine point `p` (origin bottom left, y up) of a picture of a window
// `heightPoints` high at `scale`.
Rgba pixelAt(const RgbaImage& image, float x, float y, float heightPoints = 568.0f, float scale = 1.0f);

// How many pixels of two pictures of one size differ by more than `tolerance` in a colour channel.
int countDifferingPixels(const RgbaImage& a, const RgbaImage& b, int tolerance = 24);

// A scene that exercises every kind of drawing (pictures, tint, opacity, blends, flip, rotation,
// texture rectangles, text, nesting) for comparing renderers. Needs writeStandardPictures.
void buildTestScene(Scene& scene);

}  // namespace pelmira::testing
