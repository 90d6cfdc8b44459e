// The short sound effects: clicks, slashes, chants, charges, bursts and hits, each synthesised
// from noise and oscillators into a mono buffer of exactly the requested length.
#pragma once

#include "synth.h"

namespace pelmira::assetgen {

// Variants as in the sound table: 0 click, 1 slash, 2 double slash, 3 chant, 4 charge,
// 5 fire burst, 6 hit, 7 tap, 8 dark magic.
synth::Buffer MakeEffect(int variant, double seconds);

}  // namespace pelmira::assetgen
