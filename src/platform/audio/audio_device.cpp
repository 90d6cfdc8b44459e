#include "platform/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>
#include <string>

namespace pelmira {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kMixingChannels = 16;  // effects that may sound at once

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

AudioDevice::AudioDevice(Output output) {
  // The silent output overrides SDL_AUDIODRIVER for this one start only.
  if (output == Output::Silent) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const int initialised = SDL_InitSubSystem(SDL_INIT_AUDIO);
  if (output == Output::Silent) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (initialised != 0) fail("cannot start SDL audio");

  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    fail("cannot open the audio device");
  }
  Mix_AllocateChannels(kMixingChannels);
}

AudioDevice::~AudioDevice() {
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace pelmira
