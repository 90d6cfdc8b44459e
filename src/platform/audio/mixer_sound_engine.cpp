/*
 * Turns each request into an SDL_mixer call, with files reached through two maps that load on a
 * miss. Preloading is the same lookup with the handle dropped, so a later play finds the file
 * ready.
 */
#include "platform/audio/mixer_sound_engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pelmira {

namespace {

int mixerVolume(float volume) {
  // Rounds to the nearest step of 0..128: 0.7 gives 89.6 and so 90, and 1.5 is clamped to 128.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerSoundEngine::MixerSoundEngine(std::string resourceDir)
    : device_(AudioDevice::Output::System), resourceDir_(std::move(resourceDir)) {}

MixerSoundEngine::~MixerSoundEngine() {
  // Playback stops before the maps free their sounds; the members go after this body, device_
  // last.
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
}

void MixerSoundEngine::preloadEffect(const std::string& file) {
  effect(file);
}

void MixerSoundEngine::preloadBackgroundMusic(const std::string& file) {
  music(file);
}

void MixerSoundEngine::playEffect(const std::string& file) {
  Mix_PlayChannel(-1, effect(file), 0);
}

void MixerSoundEngine::playBackgroundMusic(const std::string& file, bool loop) {
  Mix_PlayMusic(music(file), loop ? -1 : 0);
}

void MixerSoundEngine::stopBackgroundMusic() {
  Mix_HaltMusic();
}

void MixerSoundEngine::setBackgroundMusicVolume(float volume) {
  Mix_VolumeMusic(mixerVolume(volume));
}

void MixerSoundEngine::setEffectsVolume(float volume) {
  Mix_Volume(-1, mixerVolume(volume));
}

Mix_Chunk* MixerSoundEngine::effect(const std::string& file) {
  auto it = effects_.find(file);
  // The load runs before emplace, so a throw leaves no entry and the next request tries again.
  if (it == effects_.end()) it = effects_.emplace(file, loadEffectFile(resourceDir_, file)).first;
  return it->second.get();
}

Mix_Music* MixerSoundEngine::music(const std::string& file) {
  auto it = music_.find(file);
  if (it == music_.end()) it = music_.emplace(file, loadMusicFile(resourceDir_, file)).first;
  return it->second.get();
}

}  // namespace pelmira
