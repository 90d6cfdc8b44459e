// The game's sound engine: effects and background music by resource file name.
// One shared instance per process, installed by the application at start-up and reached by
// the game through SoundEngine::shared(). Main thread only.
#pragma once

#include <memory>
#include <string>

namespace pelmira {

class SoundEngine {
 public:
  virtual ~SoundEngine() = default;

  // The installed engine. Throws std::logic_error when none is installed.
  static SoundEngine& shared();
  // Installs `engine` as the shared instance (the shared slot owns it); null uninstalls.
  // Returns the engine installed before, if any.
  static std::unique_ptr<SoundEngine> setShared(std::unique_ptr<SoundEngine> engine);
  static bool hasShared();

  // Files are bare resource names ("se_select.mp3"). A file that cannot be read throws
  // std::runtime_error naming it.
  virtual void preloadEffect(const std::string& file) = 0;
  virtual void preloadBackgroundMusic(const std::string& file) = 0;
  virtual void playEffect(const std::string& file) = 0;
  // Replaces any music playing; `loop` plays it again and again until stopped.
  virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
  virtual void stopBackgroundMusic() = 0;
  // Volumes from 0.0 (silent) to 1.0 (full).
  virtual void setBackgroundMusicVolume(float volume) = 0;
  virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace pelmira
