/*
 * Answers loads from the table of registered sizes and logs only those that succeed; an unknown
 * file throws before logging.
 */
#include "platform/engine/fake_texture_loader.h"

#include <stdexcept>

namespace pelmira {

LoadedPicture FakeTextureLoader::load(const std::string& file) {
  const auto found = sizes_.find(file);
  if (found == sizes_.end()) throw std::runtime_error("cannot load picture \"" + file + "\"");
  loads_.push_back(file);
  return {found->second, nullptr};
}

}  // namespace pelmira
