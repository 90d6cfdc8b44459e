// The headless sound engine: plays nothing, but decodes every file it is asked for (so a
// missing or broken sound fails as it would on the desktop) and records each call, in order,
// in a CallLog with the ops "preload_effect" {file}, "preload_music" {file}, "effect" {file},
// "music" {file, loop}, "stop_music", "music_volume" {value}, "effects_volume" {value}.
// Main thread only.
#pragma once

#include <set>
#include <string>

#include "platform/audio/audio_device.h"
#include "platform/audio/sound_engine.h"
#include "platform/system/call_log.h"

namespace pelmira {

class RecordingSoundEngine : public SoundEngine {
 public:
  // `log` must outlive the engine. Opens SDL's silent audio driver for decoding.
  explicit RecordingSoundEngine(std::string resourceDir, CallLog& log = CallLog::shared());

  // A file that cannot be decoded throws std::runtime_error naming it; the call is not recorded.
  void preloadEffect(const std::string& file) override;
  void preloadBackgroundMusic(const std::string& file) override;
  void playEffect(const std::string& file) override;
  void playBackgroundMusic(const std::string& file, bool loop) override;
  void stopBackgroundMusic() override;
  // Recorded as given, without clamping.
  void setBackgroundMusicVolume(float volume) override;
  void setEffectsVolume(float volume) override;

 private:
  // Each file is decoded the first time it is named; later calls trust that result.
  void checkEffect(const std::string& file);
  void checkMusic(const std::string& file);

  AudioDevice device_;
  std::string resourceDir_;
  CallLog& log_;
  std::set<std::string> checkedEffects_;
  std::set<std::string> checkedMusic_;
};

}  // namespace pelmira
