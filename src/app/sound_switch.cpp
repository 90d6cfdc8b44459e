// The sound switch: both volumes on (0.5) or off (0), handed to the sound engine and saved at once.
#include "app/app_controller.h"
#include "app/saved_keys.h"
#include "platform/audio/sound_engine.h"
#include "platform/store/user_defaults.h"

namespace pelmira {
namespace {

constexpr float kSoundOn = 0.5f;

}  // namespace

void AppController::volChange() {
  const float volume = se_vol_ == kSoundOn ? 0.0f : kSoundOn;
  se_vol_ = volume;
  bgm_vol_ = volume;
  SoundEngine& sound = SoundEngine::shared();
  sound.setBackgroundMusicVolume(bgm_vol_);
  sound.setEffectsVolume(se_vol_);
  // The store held since the last fetch, not fetched again.
  if (defaults_ == nullptr) return;
  defaults_->setFloat(bgm_vol_, keys::kBgmVol);
  defaults_->setFloat(se_vol_, keys::kSeVol);
  defaults_->synchronize();
}

}  // namespace pelmira
