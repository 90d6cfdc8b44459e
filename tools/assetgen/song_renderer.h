// Plays a score into a stereo loop. The loop is rendered on a circle: whatever rings past the
// end (note tails, echoes) continues at the start, so the last sample leads straight into the
// first and the loop repeats without a seam.
#pragma once

#include "score.h"
#include "synth.h"

namespace pelmira::assetgen {

struct StereoBuffer {
  synth::Buffer left;
  synth::Buffer right;
};

StereoBuffer RenderLoop(const Score& score, int beats_per_minute);

}  // namespace pelmira::assetgen
