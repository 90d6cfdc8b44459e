/*
 * Maps names to shared textures, calling the loader only when a name is not yet held.
 */
#include "platform/engine/texture_cache.h"

#include <stdexcept>

namespace pelmira {

std::shared_ptr<Texture> TextureCache::addImage(const std::string& file) {
  if (auto found = find(file)) return found;
  if (!loader_) throw std::runtime_error("no texture loader installed to load \"" + file + "\"");
  // If the load throws, nothing has been stored, so a later request for the file tries again.
  LoadedPicture picture = loader_->load(file);
  auto texture = std::make_shared<Texture>(file, picture.sizeInPoints, std::move(picture.backend));
  textures_.emplace(file, texture);
  return texture;
}

std::shared_ptr<Texture> TextureCache::addTexture(const std::string& name, Size sizeInPoints,
                                                  std::unique_ptr<BackendTexture> backend) {
  auto texture = std::make_shared<Texture>(name, sizeInPoints, std::move(backend));
  // Unlike emplace, which leaves an existing entry alone, this replaces it.
  textures_.insert_or_assign(name, texture);
  return texture;
}

std::shared_ptr<Texture> TextureCache::find(const std::string& file) const {
  const auto found = textures_.find(file);
  return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::removeUnusedTextures() {
  // A count of 1 is the map's own reference; a sprite or frame holding the texture raises it and
  // keeps the entry.
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace pelmira
