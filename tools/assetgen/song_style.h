// The character of each music track: key, harmony, instruments and grooves. The composer turns a
// style into notes; the renderer turns the notes into sound.
#pragma once

#include <array>
#include <cstdint>

namespace pelmira::assetgen {

enum class Mode { kMinor, kHarmonicMinor, kMajor };
enum class LeadVoice { kPulseNarrow, kPulseSquare, kBrass, kOrgan, kFlute };
enum class BassPattern { kEighths, kOctaves, kRootFifth, kSixteenths, kWalking };
enum class ChordPattern { kArpeggioUp, kArpeggioUpDown, kOffbeatStabs, kPad };
enum class Groove { kRock, kDriving, kHalftime, kBreakbeat, kMarch };

struct SongStyle {
  int tonic;  // MIDI note of the key's tonic in the bass octave
  Mode mode;
  std::array<int, 4> verse_chords;   // scale degree (0 = tonic) of each bar of an A phrase
  std::array<int, 4> bridge_chords;  // and of a B phrase
  LeadVoice lead;
  int lead_octave;  // octaves of the melody above the bass
  BassPattern bass;
  ChordPattern chords;
  Groove groove;
  uint64_t seed;  // picks the melody
};

// Styles: variants 1..7 are the battle tracks, 0 the victory music.
SongStyle StyleFor(int variant);

}  // namespace pelmira::assetgen
