/*
 * Keeps one SDL texture per label node, rendered when the node is new or its text, font, size or
 * colour differs from what the entry stores. Lookups mark entries as used, and the end of a frame
 * removes those without a mark.
 */
#include "platform/render/label_texture_cache.h"

#include <stdexcept>

namespace pelmira {

bool LabelTextureCache::matches(const Entry& entry, const DrawCommand& label) {
  return entry.text == label.text && entry.fontName == label.fontName && entry.fontSize == label.fontSize &&
         entry.color == label.color;
}

const LabelImage& LabelTextureCache::get(const DrawCommand& label) {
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

void LabelTextureCache::rerender(Entry& entry, const DrawCommand& label) {
  entry.text = label.text;
  entry.fontName = label.fontName;
  entry.fontSize = label.fontSize;
  entry.color = label.color;
  entry.texture.reset();
  entry.image = {};
  ++renders_;

  SurfacePtr pixels = rasterizer_.render(label.text, label.fontName, label.fontSize * scale_, label.color);
  // The entry stays with its new text and a null picture, so the same label matches next time and
  // is not rendered again.
  if (!pixels) return;
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
  if (!entry.texture) throw std::runtime_error(std::string("cannot make a text texture: ") + SDL_GetError());
  const auto scale = static_cast<float>(scale_);
  entry.image = {entry.texture.get(),
                 {static_cast<float>(pixels->w) / scale, static_cast<float>(pixels->h) / scale}};
}

void LabelTextureCache::endFrame() {
  // Erase before clearing the marks: the other way round, every entry would be dropped each frame.
  std::erase_if(entries_, [](const auto& item) { return !item.second.used; });
  for (auto& [node, entry] : entries_) entry.used = false;
}

}  // namespace pelmira
