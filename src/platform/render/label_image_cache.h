// The pictures of label texts, kept per label node and rendered again only when the label's
// text, font, size or colour changes. Entries no label asked for during a frame are dropped at
// its end, so destroyed labels leave nothing behind. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/draw_list.h"
#include "platform/render/surface_texture.h"
#include "platform/render/text_rasterizer.h"

namespace pelmira {

struct LabelImage {
  const SurfaceTexture* picture = nullptr;  // null for empty text
  Size size;                                // points
};

class LabelImageCache {
 public:
  // Text is rendered `scale` pixels per point (any fraction) so it stays sharp.
  explicit LabelImageCache(float scale) : scale_(scale) {}

  // Every text is rendered again, at `scale`, the next time it is asked for.
  void setScale(float scale);

  // The picture for a DrawKind::Label command, valid until the next endFrame.
  const LabelImage& get(const DrawCommand& label);
  void endFrame();

  // How many times a text was rendered (a label's first draw or a change of its text).
  std::size_t renderCount() const { return renders_; }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::string text;
    std::string fontName;
    int fontSize = 0;
    Color3 color;
    std::unique_ptr<SurfaceTexture> picture;
    LabelImage image;
    bool used = false;
  };
  static bool matches(const Entry& entry, const DrawCommand& label);
  void rerender(Entry& entry, const DrawCommand& label);

  float scale_;
  TextRasterizer rasterizer_;
  std::unordered_map<const Node*, Entry> entries_;
  std::size_t renders_ = 0;
};

}  // namespace pelmira
