/*
 * Keeps the shared engine in a function-local static, created on first use and reached by the
 * static methods.
 */
#include "platform/audio/sound_engine.h"

#include <stdexcept>
#include <utility>

namespace pelmira {

namespace {

std::unique_ptr<SoundEngine>& sharedSlot() {
  static std::unique_ptr<SoundEngine> slot;
  return slot;
}

}  // namespace

SoundEngine& SoundEngine::shared() {
  auto& slot = sharedSlot();
  if (!slot) throw std::logic_error("no sound engine installed (SoundEngine::setShared)");
  return *slot;
}

std::unique_ptr<SoundEngine> SoundEngine::setShared(std::unique_ptr<SoundEngine> engine) {
  // After the swap the parameter holds the previous engine; a caller that ignores the result
  // destroys it.
  std::swap(sharedSlot(), engine);
  return engine;
}

bool SoundEngine::hasShared() {
  return sharedSlot() != nullptr;
}

}  // namespace pelmira
