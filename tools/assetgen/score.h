// Notes of a music loop, in beats from the loop's start, as the composer writes them.
#pragma once

#include <vector>

#include "song_style.h"

namespace pelmira::assetgen {

enum class Part { kLead, kBass, kChord, kKick, kSnare, kHat, kOpenHat, kCrash, kTom };

struct Note {
  Part part;
  double start;   // beats
  double length;  // beats
  double pitch;   // MIDI note (drums: ignored, except toms)
  double velocity;
};

struct Score {
  SongStyle style;
  int bars = 0;
  std::vector<Note> notes;
};

// Writes a loop of `bars` bars (a multiple of four) in the given style; the same style and length
// always give the same notes.
Score Compose(const SongStyle& style, int bars);

}  // namespace pelmira::assetgen
