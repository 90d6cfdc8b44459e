/*
 * Turns one sound specification into an MP3 file. A sound that does not loop becomes a single
 * buffer with an empty second channel, while a looping one is styled, composed and rendered to
 * stereo.
 */
#include "sound_maker.h"

#include "effect_sounds.h"
#include "mp3_writer.h"
#include "score.h"
#include "song_renderer.h"
#include "song_style.h"

namespace pelmira::assetgen {

bool MakeSound(const SoundSpec& sound, const std::string& path, std::string* error) {
  if (!sound.loops()) {
    synth::Buffer samples = MakeEffect(sound.variant, sound.seconds);
    return WriteMp3(path, samples, {}, 96, error);
  }
  // Victory music ignores its own variant, since 0 falls into the default style of StyleFor.
  SongStyle style = StyleFor(sound.art == SoundArt::kVictoryMusic ? 0 : sound.variant);
  StereoBuffer loop = RenderLoop(Compose(style, sound.bars), sound.beats_per_minute);
  return WriteMp3(path, loop.left, loop.right, 128, error);
}

}  // namespace pelmira::assetgen
