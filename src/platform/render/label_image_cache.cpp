/*
 * Keeps one rendered picture per label node. A lookup compares the stored text, font, size and
 * colour with the command's, renders on a difference and marks the entry as used. The end of a
 * frame drops unmarked entries, then clears the marks for the next one. Scale is not compared, so
 * a new scale empties the map.
 */
#include "platform/render/label_image_cache.h"

#include <cmath>
#include <stdexcept>

namespace pelmira {

bool LabelImageCache::matches(const Entry& entry, const DrawCommand& label) {
  return entry.text == label.text && entry.fontName == label.fontName && entry.fontSize == label.fontSize &&
         entry.color == label.color;
}

void LabelImageCache::setScale(float scale) {
  if (scale == scale_) return;
  scale_ = scale;
  entries_.clear();
}

const LabelImage& LabelImageCache::get(const DrawCommand& label) {
  auto [it, added] = entries_.try_emplace(label.node);
  Entry& entry = it->second;
  if (added || !matches(entry, label)) {
    try {
      rerender(entry, label);
    } catch (...) {
      entries_.erase(it);  // so the next frame tries again instead of showing nothing
      throw;
    }
  }
  entry.used = true;
  return entry.image;
}

void LabelImageCache::rerender(Entry& entry, const DrawCommand& label) {
  entry.text = label.text;
  entry.fontName = label.fontName;
  entry.fontSize = label.fontSize;
  entry.color = label.color;
  entry.picture.reset();
  entry.image = {};
  ++renders_;

  // Rounded to a whole pixel size: font size 15 at scale 1.5 is 22.5, which becomes 23.
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(label.fontSize) * scale_));
  SurfacePtr text = rasterizer_.render(label.text, label.fontName, pixelSize, label.color);
  if (!text) return;
  SurfacePtr pixels(SDL_ConvertSurfaceFormat(text.get(), kPixelFormat, 0));
  if (!pixels) throw std::runtime_error(std::string("cannot convert a text picture: ") + SDL_GetError());
  // Measured from the rendered pixels, so rounding carries into the points: 57 pixels at scale 1.5
  // are 38 points.
  const Size size{static_cast<float>(pixels->w) / scale_, static_cast<float>(pixels->h) / scale_};
  entry.picture = std::make_unique<SurfaceTexture>(std::move(pixels), scale_);
  entry.image = {entry.picture.get(), size};
}

void LabelImageCache::endFrame() {
  std::erase_if(entries_, [](const auto& item) { return !item.second.used; });
  for (auto& [node, entry] : entries_) entry.used = false;
}

}  // namespace pelmira
