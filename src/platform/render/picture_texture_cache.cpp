/*
 * Makes an SDL texture at a picture's first lookup and returns that same one while the picture
 * lives.
 */
#include "platform/render/picture_texture_cache.h"

#include <stdexcept>
#include <string>

namespace pelmira {

SDL_Texture* PictureTextureCache::get(const SurfaceTexture& picture) {
  Entry& entry = entries_[&picture];
  // An expired entry at this address belonged to a destroyed picture.
  if (entry.texture && !entry.lifetime.expired()) return entry.texture.get();

  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, picture.surface()));
  if (!entry.texture) {
    // The lookup above has already inserted the entry, so a failure takes it out again before
    // throwing.
    entries_.erase(&picture);
    throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
  }
  entry.lifetime = picture.lifetime();
  return entry.texture.get();
}

void PictureTextureCache::dropExpired() {
  std::erase_if(entries_, [](const auto& item) { return item.second.lifetime.expired(); });
}

}  // namespace pelmira
