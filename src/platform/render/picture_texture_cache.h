// One renderer's copies of the loaded pictures: an SDL_Texture per SurfaceTexture, made on first
// draw and dropped once the picture is destroyed. Main thread only.
#pragma once

#include <map>
#include <memory>

#include "platform/render/sdl_handles.h"
#include "platform/render/surface_texture.h"

namespace pelmira {

class PictureTextureCache {
 public:
  // `renderer` must outlive the cache.
  explicit PictureTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Throws std::runtime_error when SDL cannot make the texture.
  SDL_Texture* get(const SurfaceTexture& picture);
  // Forgets the copies of pictures that no longer exist.
  void dropExpired();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const void> lifetime;
    TexturePtr texture;
  };
  SDL_Renderer* renderer_;
  std::map<const SurfaceTexture*, Entry> entries_;
};

}  // namespace pelmira
