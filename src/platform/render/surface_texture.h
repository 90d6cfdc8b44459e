// The pixels of one loaded picture, kept by the engine's Texture. Renderer-independent: each
// renderer makes its own SDL_Texture from it (PictureTextureCache). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/texture.h"
#include "platform/render/rgba_image.h"
#include "platform/render/sdl_handles.h"

namespace pelmira {

class SurfaceTexture : public BackendTexture {
 public:
  // `surface` in kPixelFormat; `pixelsPerPoint` is 2 for a "-hd" picture, 1 for a plain one, and
  // the renderer scale for a rendered text.
  SurfaceTexture(SurfacePtr surface, float pixelsPerPoint);
  // A copy of a picture made in memory, one pixel per point (for TextureCache::addTexture).
  // Throws std::runtime_error when SDL cannot make or fill the surface.
  static std::unique_ptr<SurfaceTexture> fromImage(const RgbaImage& image);

  SDL_Surface* surface() const { return surface_.get(); }
  float pixelsPerPoint() const { return pixelsPerPoint_; }
  // The texels with their colour multiplied by their alpha, 0xAARRGGBB row by row without
  // padding: what filtered sampling averages. Written to `store`, which the caller keeps as long
  // as it needs them; an opaque picture (a screenshot) is its own premultiplied copy and is
  // returned as it is, `store` left empty. Null for a picture without texels.
  const std::uint32_t* premultiplied(std::vector<std::uint32_t>& store) const;
  // Per row, the first and last texel that is not fully transparent (first > last: none), so
  // drawing can pass over the clear parts. Made on first use.
  struct VisibleRun {
    int first;
    int last;
  };
  const std::vector<VisibleRun>& visibleRuns() const;
  // Expires when this picture is destroyed, so renderers know when to drop their copies.
  std::weak_ptr<const void> lifetime() const { return lifetime_; }

 private:
  SurfacePtr surface_;
  float pixelsPerPoint_;
  std::shared_ptr<const void> lifetime_;
  mutable std::optional<bool> opaque_;  // every texel fully opaque, rows without padding
  mutable std::vector<VisibleRun> visibleRuns_;
};

}  // namespace pelmira
