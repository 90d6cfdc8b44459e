#include "platform/render/surface_texture.h"

#include <utility>

namespace pelmira {

SurfaceTexture::SurfaceTexture(SurfacePtr surface, int pixelsPerPoint)
    : surface_(std::move(surface)), pixelsPerPoint_(pixelsPerPoint), lifetime_(std::make_shared<char>()) {}

}  // namespace pelmira
