#include "song_style.h"

namespace pelmira::assetgen {

SongStyle StyleFor(int variant) {
  switch (variant) {
    case 1:  // A minor, urgent square lead over a rock beat
      return {45,
              Mode::kMinor,
              {0, 5, 2, 6},
              {3, 4, 5, 4},
              LeadVoice::kPulseNarrow,
              2,
              BassPattern::kEighths,
              ChordPattern::kArpeggioUp,
              Groove::kRock,
              101};
    case 2:  // D harmonic minor, brassy and grave
      return {38, Mode::kHarmonicMinor,    {0, 3, 4, 0},       {5, 3, 4, 4},      LeadVoice::kBrass,
              2,  BassPattern::kRootFifth, ChordPattern::kPad, Groove::kHalftime, 202};
    case 3:  // E minor, fast and bright
      return {40,
              Mode::kMinor,
              {0, 6, 5, 6},
              {5, 6, 0, 4},
              LeadVoice::kPulseSquare,
              2,
              BassPattern::kOctaves,
              ChordPattern::kArpeggioUpDown,
              Groove::kDriving,
              303};
    case 4:  // C minor, organ and a broken beat
      return {36,
              Mode::kMinor,
              {0, 3, 0, 6},
              {5, 6, 3, 4},
              LeadVoice::kOrgan,
              2,
              BassPattern::kSixteenths,
              ChordPattern::kOffbeatStabs,
              Groove::kBreakbeat,
              404};
    case 5:  // G minor, flute over arpeggios
      return {43,
              Mode::kHarmonicMinor,
              {0, 5, 3, 4},
              {5, 3, 0, 4},
              LeadVoice::kFlute,
              2,
              BassPattern::kEighths,
              ChordPattern::kArpeggioUp,
              Groove::kRock,
              505};
    case 6:  // B minor, slow and heavy
      return {35, Mode::kMinor,          {0, 5, 6, 0},       {3, 5, 6, 4},      LeadVoice::kBrass,
              2,  BassPattern::kOctaves, ChordPattern::kPad, Groove::kHalftime, 606};
    case 7:  // F sharp minor, the fastest
      return {42,
              Mode::kMinor,
              {0, 3, 6, 2},
              {5, 6, 0, 4},
              LeadVoice::kPulseSquare,
              2,
              BassPattern::kSixteenths,
              ChordPattern::kArpeggioUpDown,
              Groove::kDriving,
              707};
    default:  // victory: C major fanfare
      return {36,
              Mode::kMajor,
              {0, 3, 4, 0},
              {5, 3, 1, 4},
              LeadVoice::kBrass,
              2,
              BassPattern::kWalking,
              ChordPattern::kOffbeatStabs,
              Groove::kMarch,
              808};
  }
}

}  // namespace pelmira::assetgen
