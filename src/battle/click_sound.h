// The click sound of the battle screen's buttons, tabs, rows and stock icons.
#pragma once

#include "platform/audio/sound_engine.h"

namespace pelmira {

inline constexpr const char* kClickSound = "se_select.mp3";

inline void playClick() {
  SoundEngine::shared().playEffect(kClickSound);
}

}  // namespace pelmira
