/*
 * Stores a picture's name and point size, and takes sole ownership of its backend data.
 */
#include "platform/engine/texture.h"

#include <utility>

namespace pelmira {

Texture::Texture(std::string file, Size sizeInPoints, std::unique_ptr<BackendTexture> backend)
    : file_(std::move(file)), size_(sizeInPoints), backend_(std::move(backend)) {}

}  // namespace pelmira
