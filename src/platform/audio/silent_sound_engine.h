// A sound engine that plays nothing: the game goes on without sound when the computer has no audio
// device, and benchmarks measure the game without the cost of playing.
#pragma once

#include <string>

#include "platform/audio/sound_engine.h"

namespace pelmira {

class SilentSoundEngine : public SoundEngine {
 public:
  void preloadEffect(const std::string&) override {}
  void preloadBackgroundMusic(const std::string&) override {}
  void playEffect(const std::string&) override {}
  void playBackgroundMusic(const std::string&, bool) override {}
  void stopBackgroundMusic() override {}
  void setBackgroundMusicVolume(float) override {}
  void setEffectsVolume(float) override {}
};

}  // namespace pelmira
