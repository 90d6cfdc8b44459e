// The sound switch: both volumes on (0.5) or off (0), handed to the sound engine and saved at once.
#include "app/app_controller.h"
#include "platform/audio/sound_engine.h"

namespace pelmira {
namespace {

constexpr float kSoundOn = 0.5f;

}  // namespace

void AppController::volChange() {
  const float volume = progress_.se_vol() == kSoundOn ? 0.0f : kSoundOn;
  progress_.setSe_vol(volume);
  progress_.setBgm_vol(volume);
  SoundEngine& sound = SoundEngine::shared();
  sound.setBackgroundMusicVolume(progress_.bgm_vol());
  sound.setEffectsVolume(progress_.se_vol());
  progress_.saveVolumes();
}

}  // namespace pelmira
