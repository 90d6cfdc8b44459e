// The desktop's sound engine: SDL_mixer on the system's audio device, sounds read from a
// resource folder. Decoded effects and opened music stay cached until the engine is destroyed.
// Main thread only.
#pragma once

#include <map>
#include <string>

#include "platform/audio/audio_device.h"
#include "platform/audio/sound_engine.h"
#include "platform/audio/sound_file.h"

namespace pelmira {

class MixerSoundEngine : public SoundEngine {
 public:
  // Opens the audio device; throws std::runtime_error when there is none.
  explicit MixerSoundEngine(std::string resourceDir);
  ~MixerSoundEngine() override;

  void preloadEffect(const std::string& file) override;
  void preloadBackgroundMusic(const std::string& file) override;
  // An effect finding every mixing channel busy is dropped.
  void playEffect(const std::string& file) override;
  void playBackgroundMusic(const std::string& file, bool loop) override;
  void stopBackgroundMusic() override;
  // Volumes outside 0.0..1.0 are clamped.
  void setBackgroundMusicVolume(float volume) override;
  void setEffectsVolume(float volume) override;

 private:
  Mix_Chunk* effect(const std::string& file);
  Mix_Music* music(const std::string& file);

  AudioDevice device_;  // first member: opened before, closed after the sounds below
  std::string resourceDir_;
  std::map<std::string, ChunkPtr> effects_;
  std::map<std::string, MusicPtr> music_;
};

}  // namespace pelmira
