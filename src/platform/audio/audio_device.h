// Keeps SDL's audio subsystem and SDL_mixer open for as long as it lives, so sounds can be
// decoded (and, on a real device, played). Main thread only.
#pragma once

namespace pelmira {

class AudioDevice {
 public:
  enum class Output {
    System,  // the driver SDL picks (or SDL_AUDIODRIVER names)
    Silent,  // SDL's dummy driver: decodes, never reaches a sound card
  };

  // Throws std::runtime_error with SDL's message when the device cannot be opened.
  explicit AudioDevice(Output output);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
};

}  // namespace pelmira
