/*
 * Puts a log entry in the place of playback. A call that names a file runs checkEffect or
 * checkMusic first and then records, so a load that throws leaves the log untouched. Stops and
 * volumes are recorded straight away.
 */
#include "platform/audio/recording_sound_engine.h"

#include <utility>

#include "platform/audio/sound_file.h"

namespace pelmira {

namespace {

Json fileArgs(const std::string& file) {
  return Json::object().set("file", file);
}

}  // namespace

// The loaders need an open device, hence one here though nothing sounds.
RecordingSoundEngine::RecordingSoundEngine(std::string resourceDir, CallLog& log)
    : device_(AudioDevice::Output::Silent), resourceDir_(std::move(resourceDir)), log_(log) {}

void RecordingSoundEngine::preloadEffect(const std::string& file) {
  checkEffect(file);
  log_.record("preload_effect", fileArgs(file));
}

void RecordingSoundEngine::preloadBackgroundMusic(const std::string& file) {
  checkMusic(file);
  log_.record("preload_music", fileArgs(file));
}

void RecordingSoundEngine::playEffect(const std::string& file) {
  checkEffect(file);
  log_.record("effect", fileArgs(file));
}

void RecordingSoundEngine::playBackgroundMusic(const std::string& file, bool loop) {
  checkMusic(file);
  log_.record("music", fileArgs(file).set("loop", loop));
}

void RecordingSoundEngine::stopBackgroundMusic() {
  log_.record("stop_music");
}

void RecordingSoundEngine::setBackgroundMusicVolume(float volume) {
  log_.record("music_volume", Json::object().set("value", volume));
}

void RecordingSoundEngine::setEffectsVolume(float volume) {
  log_.record("effects_volume", Json::object().set("value", volume));
}

void RecordingSoundEngine::checkEffect(const std::string& file) {
  // Effects and music keep separate sets: a name used as both goes through both loaders.
  if (checkedEffects_.contains(file)) return;
  loadEffectFile(resourceDir_, file);  // decoded whole, then released
  // Inserted only after the load returns, so a file that failed is loaded again on the next call.
  checkedEffects_.insert(file);
}

void RecordingSoundEngine::checkMusic(const std::string& file) {
  if (checkedMusic_.contains(file)) return;
  loadMusicFile(resourceDir_, file);
  checkedMusic_.insert(file);
}

}  // namespace pelmira
