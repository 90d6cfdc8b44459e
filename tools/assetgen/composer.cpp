// Melodies are built the way short game themes are: four-bar phrases whose first and third bars
// share a rhythm (the third a sequence of the first over its chord), strong beats on chord tones,
// weak beats moving by step, and a long note to close each phrase.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "score.h"
#include "synth.h"

namespace pelmira::assetgen {
namespace {

// One note's place in a 4/4 bar of 16 sixteenths. The hits of each rhythm below follow one another
// without gaps and add up to 16.
struct Hit {
  int onset;   // sixteenths within the bar
  int length;  // sixteenths
};
using Rhythm = std::vector<Hit>;

// The table lives as long as the program, so references to its entries stay valid. Adding,
// removing or reordering entries changes the tunes that existing seeds give.
const std::vector<Rhythm>& Rhythms() {
  static const std::vector<Rhythm> rhythms = {
      {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 2}, {14, 2}},
      {{0, 6}, {6, 2}, {8, 4}, {12, 4}},
      {{0, 4}, {4, 2}, {6, 2}, {8, 4}, {12, 2}, {14, 2}},
      {{0, 2}, {2, 2}, {4, 4}, {8, 2}, {10, 2}, {12, 4}},
      {{0, 3}, {3, 3}, {6, 2}, {8, 4}, {12, 4}},
      {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 2}, {8, 4}, {12, 4}},
      {{0, 6}, {6, 6}, {12, 4}},
      {{0, 2}, {2, 1}, {3, 1}, {4, 4}, {8, 2}, {10, 2}, {12, 2}, {14, 2}},
  };
  return rhythms;
}
const Rhythm kCadence = {{0, 4}, {4, 4}, {8, 8}};

struct MelodyNote {
  int onset;
  int length;
  int degree;  // scale degree above the melody's tonic
};
using Bar = std::vector<MelodyNote>;

// The chord is named by the scale degree of its root, and its tones lie 0, 2 and 4 degrees above
// that in any octave. The second remainder handles degrees below the root: degree 1 over chord 4
// gives -3, then 4, so it is the chord's fifth.
bool IsChordTone(int degree, int chord) {
  int above_root = ((degree - chord) % 7 + 7) % 7;
  return above_root == 0 || above_root == 2 || above_root == 4;
}

// Tries the degree itself, then its neighbours, upward first. Over chord 0, degree 1 goes up to 2,
// while degree 5 finds nothing at 5 or 6 and goes down to 4.
int NearestChordTone(int degree, int chord) {
  for (int distance : {0, 1, -1, 2, -2, 3, -3})
    if (IsChordTone(degree + distance, chord)) return degree + distance;
  return degree;
}

class MelodyWriter {
 public:
  explicit MelodyWriter(uint64_t seed) : random_(seed) {}

  // Picks each note by a random step from the one before, then corrects it in a fixed order:
  // range, chord tone, closing root, repetition. The position carries over from bar to bar, so
  // bars must be written in the order in which the melody should flow.
  Bar Write(const Rhythm& rhythm, int chord, bool close_on_root) {
    Bar bar;
    for (std::size_t i = 0; i < rhythm.size(); ++i) {
      const Hit& hit = rhythm[i];
      bool last = i + 1 == rhythm.size();
      int next = current_ + Step();
      // A step that leaves 0 to 10 is turned round: from 9, a step of 3 would reach 12 and goes to
      // 6 instead.
      if (next < 0 || next > 10) next = current_ - (next - current_);
      // Onsets divisible by 4 are the beats, so only notes between beats may fall outside the
      // chord.
      if (hit.onset % 4 == 0) next = NearestChordTone(next, chord);
      if (last && close_on_root) next = NearestRoot(next, chord);
      // One repeat of a note is let through; the next in a row moves two degrees towards the
      // middle and snaps to the chord. On 7 over chord 0 it tries 5 and lands on 4. The counter
      // rises only when the note repeats, because the comparison comes first.
      if (next == current_ && repeats_++ >= 1) next = NearestChordTone(next + (next > 6 ? -2 : 2), chord);
      if (next != current_) repeats_ = 0;
      // The corrections above can still overshoot: from 12, a step of -1 gives 11, which is turned
      // round to 13 and held at 12 here.
      current_ = std::clamp(next, 0, 12);
      bar.push_back({hit.onset, hit.length, current_});
    }
    return bar;
  }

  // The same rhythm and contour moved to another chord.
  Bar Sequence(const Bar& model, int from_chord, int to_chord) {
    Bar bar = model;
    int shift = to_chord - from_chord;
    // Takes the shorter way round the seven degrees: from chord 0 to 5 the melody drops by 2
    // instead of rising by 5.
    if (shift > 3) shift -= 7;
    if (shift < -3) shift += 7;
    for (MelodyNote& note : bar) note.degree = std::clamp(note.degree + shift, 0, 12);
    // The next bar continues from the last moved note. The bar must not be empty.
    current_ = bar.back().degree;
    return bar;
  }

  const Rhythm& PickRhythm() {
    return Rhythms()[static_cast<std::size_t>(random_.Below(static_cast<int>(Rhythms().size())))];
  }

 private:
  int Step() {
    // Single steps are listed twice to make them likelier than leaps or a repeat. The 9 below must
    // match the number of entries.
    static constexpr int kSteps[] = {-2, -1, -1, 0, 1, 1, 2, 3, -3};
    return kSteps[random_.Below(9)];
  }
  static int NearestRoot(int degree, int chord) {
    int best = chord;
    // Only roots from 0 to 12 count, and a tie keeps the earlier candidate. For degree 8 over
    // chord 4, root 11 is 3 away and beats 4.
    for (int root : {chord, chord + 7, chord - 7, chord + 14})
      if (root >= 0 && root <= 12 && std::abs(root - degree) < std::abs(best - degree)) best = root;
    return best;
  }

  synth::Random random_;
  int current_ = 4;  // the melody moves around the fifth, from the tonic to the octave and a third
  int repeats_ = 0;
};

struct Phrase {
  std::array<Bar, 4> bars;
  std::array<int, 4> chords;
};

// The third bar is the first one moved to its own chord, so the first must exist before it; the
// cadence then goes on from where the moved bar ended.
Phrase WritePhrase(MelodyWriter& writer, const std::array<int, 4>& chords) {
  Phrase phrase{{}, chords};
  const Rhythm& opening = writer.PickRhythm();
  phrase.bars[0] = writer.Write(opening, chords[0], false);
  phrase.bars[1] = writer.Write(writer.PickRhythm(), chords[1], false);
  phrase.bars[2] = writer.Sequence(phrase.bars[0], chords[0], chords[2]);
  phrase.bars[3] = writer.Write(kCadence, chords[3], true);
  return phrase;
}

// The phrase with a new second half, closing on the tonic chord's root.
Phrase Answer(MelodyWriter& writer, const Phrase& question) {
  Phrase phrase = question;
  phrase.bars[2] = writer.Write(writer.PickRhythm(), phrase.chords[2], false);
  phrase.bars[3] = writer.Write(kCadence, phrase.chords[3], true);
  return phrase;
}

// Phrase plan of a loop: A = verse, B = bridge, primes are answers.
std::vector<Phrase> PlanPhrases(MelodyWriter& writer, const SongStyle& style, int phrases) {
  // All four phrases are written even if the plan leaves one out, so a seed gives the same phrases
  // for every loop length.
  Phrase a = WritePhrase(writer, style.verse_chords);
  Phrase a2 = Answer(writer, a);
  Phrase b = WritePhrase(writer, style.bridge_chords);
  Phrase b2 = Answer(writer, b);
  switch (phrases) {
    case 3:
      return {a, b, a2};
    case 4:
      return {a, a2, b, a2};
    case 5:
      return {a, a2, b, b2, a2};
    default:
      return {a, a2, b, b2, a, a2};
  }
}

// Semitones of the seven scale degrees above the tonic. Modes not named here get the natural
// minor, which differs from the harmonic one only in its last degree, 10 instead of 11.
std::array<int, 7> Intervals(Mode mode) {
  switch (mode) {
    case Mode::kMajor:
      return {0, 2, 4, 5, 7, 9, 11};
    case Mode::kHarmonicMinor:
      return {0, 2, 3, 5, 7, 8, 11};
    default:
      return {0, 2, 3, 5, 7, 8, 10};
  }
}

class Pitches {
 public:
  explicit Pitches(const SongStyle& style) : tonic_(style.tonic), intervals_(Intervals(style.mode)) {}
  // Semitones of a scale degree above the tonic (negative degrees go down).
  int Semitones(int degree) const {
    // Rounds down for negative degrees too, so the index stays within 0 to 6: degree -1 is octave
    // -1 and index 6, which in major gives 11 - 12 = -1.
    int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    return intervals_[static_cast<std::size_t>(degree - octave * 7)] + 12 * octave;
  }
  double Note(int degree, int octave) const { return tonic_ + 12 * octave + Semitones(degree); }
  // Root of a chord in the bass octave, kept within a fifth of the tonic.
  double BassRoot(int chord) const {
    // In major, chord 5 lies 9 semitones up and is played 3 below the tonic; chord 4, at 7, stays
    // above it.
    int semis = Semitones(chord);
    return tonic_ + (semis > 7 ? semis - 12 : semis);
  }

 private:
  int tonic_;
  std::array<int, 7> intervals_;
};

void AddBass(Score& score, const Pitches& pitches, BassPattern pattern, int chord, double bar_start) {
  double root = pitches.BassRoot(chord);
  // Third and fifth are measured as distances from the chord's root, so they follow it when the
  // bass root was dropped an octave, and the scale decides whether the third is major or minor.
  double fifth = root + (pitches.Semitones(chord + 4) - pitches.Semitones(chord));
  double third = root + (pitches.Semitones(chord + 2) - pitches.Semitones(chord));
  auto add = [&](double beat, double length, double pitch, double velocity) {
    score.notes.push_back({Part::kBass, bar_start + beat, length, pitch, velocity});
  };
  switch (pattern) {
    case BassPattern::kEighths:
      for (int i = 0; i < 8; ++i) add(i * 0.5, 0.42, root, i % 2 == 0 ? 1.0 : 0.75);
      break;
    case BassPattern::kOctaves:
      for (int i = 0; i < 8; ++i) add(i * 0.5, 0.4, root + (i % 2) * 12, i % 2 == 0 ? 1.0 : 0.8);
      break;
    case BassPattern::kRootFifth:
      add(0, 1.4, root, 1.0);
      add(1.5, 0.45, fifth, 0.8);
      add(2, 0.9, root + 12, 0.9);
      add(3, 0.9, fifth, 0.8);
      break;
    case BassPattern::kSixteenths:
      for (int i = 0; i < 16; ++i) {
        // The last two sixteenths leave the root for the fifth and the octave, leading into the
        // next bar.
        double pitch = i == 14 ? fifth : (i == 15 ? root + 12 : root);
        add(i * 0.25, 0.2, pitch, i % 4 == 0 ? 1.0 : 0.65);
      }
      break;
    case BassPattern::kWalking:
      add(0, 0.9, root, 1.0);
      add(1, 0.9, third, 0.85);
      add(2, 0.9, fifth, 0.9);
      add(3, 0.9, root + 12, 0.85);
      break;
  }
}

void AddChords(Score& score, const Pitches& pitches, ChordPattern pattern, int chord, double bar_start) {
  // The triad voiced an octave above the bass, plus its octave for arpeggios.
  std::array<double, 4> tones{};
  for (int i = 0; i < 3; ++i) tones[static_cast<std::size_t>(i)] = pitches.Note(chord + 2 * i, 1);
  // Chords rooted above the fifth degree move down an octave as a whole, which keeps the voicing
  // and holds the register together. The octave tone is added afterwards so that it follows the
  // move.
  if (tones[0] > pitches.Note(4, 1))
    for (double& t : tones) t -= 12;
  tones[3] = tones[0] + 12;
  auto add = [&](double beat, double length, double pitch, double velocity) {
    score.notes.push_back({Part::kChord, bar_start + beat, length, pitch, velocity});
  };
  // A cycle of six over 16 sixteenths: two full turns and the climb 0, 1, 2, 3, starting afresh in
  // each bar.
  static constexpr int kUpDown[] = {0, 1, 2, 3, 2, 1};
  switch (pattern) {
    case ChordPattern::kArpeggioUp:
      for (int i = 0; i < 16; ++i)
        add(i * 0.25, 0.24, tones[static_cast<std::size_t>(i % 4)], i % 4 == 0 ? 1.0 : 0.7);
      break;
    case ChordPattern::kArpeggioUpDown:
      for (int i = 0; i < 16; ++i)
        add(i * 0.25, 0.24, tones[static_cast<std::size_t>(kUpDown[i % 6])], i % 2 == 0 ? 0.9 : 0.6);
      break;
    case ChordPattern::kOffbeatStabs:
      for (int beat = 0; beat < 4; ++beat)
        for (int i = 0; i < 3; ++i) add(beat + 0.5, 0.3, tones[static_cast<std::size_t>(i)], 0.8);
      break;
    case ChordPattern::kPad:
      for (int i = 0; i < 3; ++i) add(0, 4.0, tones[static_cast<std::size_t>(i)], 0.8);
      break;
  }
}

void AddDrums(Score& score, Groove groove, int bar, double bar_start) {
  auto add = [&](Part part, double beat, double velocity, double pitch = 0) {
    score.notes.push_back({part, bar_start + beat, 0.25, pitch, velocity});
  };
  // Each fourth bar gives its last beat to the toms, so the hats stop at beat 3 and the grooves
  // drop their later hits. The bar after it opens with a crash: fills in bars 3 and 7, crashes in
  // 0, 4 and 8.
  const bool fill = bar % 4 == 3;
  const double groove_end = fill ? 3.0 : 4.0;
  if (bar % 4 == 0) add(Part::kCrash, 0, 0.8);
  auto hats = [&](double every, double accent_every) {
    // The small margin keeps rounding in the running sum from adding a hit at the end of the
    // groove.
    for (double beat = 0; beat < groove_end - 1e-9; beat += every)
      add(Part::kHat, beat, std::fmod(beat, accent_every) < 1e-9 ? 0.9 : 0.55);
  };
  switch (groove) {
    case Groove::kRock:
      for (double beat : {0.0, 2.0, 2.5}) add(Part::kKick, beat, 1.0);
      add(Part::kSnare, 1, 0.9);
      if (!fill) add(Part::kSnare, 3, 0.9);
      hats(0.5, 1.0);
      break;
    case Groove::kDriving:
      for (double beat : {0.0, 1.0, 2.0, 3.0})
        if (beat < groove_end) add(Part::kKick, beat, 1.0);
      add(Part::kSnare, 1, 0.9);
      if (!fill) add(Part::kSnare, 3, 0.9);
      hats(0.25, 0.5);
      if (!fill) add(Part::kOpenHat, 3.5, 0.6);
      break;
    case Groove::kHalftime:
      for (double beat : {0.0, 1.75}) add(Part::kKick, beat, 1.0);
      if (!fill) add(Part::kKick, 3.5, 0.8);
      add(Part::kSnare, 2, 1.0);
      hats(0.5, 1.0);
      break;
    case Groove::kBreakbeat:
      for (double beat : {0.0, 0.75, 2.5}) add(Part::kKick, beat, 1.0);
      add(Part::kSnare, 1, 0.95);
      if (!fill) {
        add(Part::kSnare, 3, 0.95);
        add(Part::kSnare, 3.75, 0.35);
      }
      hats(0.25, 1.0);
      add(Part::kOpenHat, 1.5, 0.6);
      break;
    case Groove::kMarch:
      for (double beat : {0.0, 2.0}) add(Part::kKick, beat, 1.0);
      for (double beat : {1.0, 3.0, 3.25})
        if (beat < groove_end) add(Part::kSnare, beat, beat == 3.25 ? 0.5 : 0.9);
      for (double beat : {0.5, 1.5, 2.5}) add(Part::kSnare, beat, 0.3);
      hats(1.0, 1.0);
      break;
  }
  if (fill) {
    // Falling pitches on the four sixteenths of the last beat, from 3 to 3.75.
    static constexpr double kToms[] = {50, 47, 43, 40};
    for (int i = 0; i < 4; ++i) add(Part::kTom, 3 + 0.25 * i, 0.9, kToms[i]);
  }
}

}  // namespace

// The bar count must be a multiple of four and at most 24, the length of the longest phrase plan.
// The whole melody is planned first, then each bar adds lead, bass, chords and drums, so the notes
// are grouped by bar and part and not sorted by time.
Score Compose(const SongStyle& style, int bars) {
  Score score{style, bars, {}};
  MelodyWriter writer(style.seed);
  Pitches pitches(style);
  std::vector<Phrase> phrases = PlanPhrases(writer, style, bars / 4);
  for (int bar = 0; bar < bars; ++bar) {
    const Phrase& phrase = phrases[static_cast<std::size_t>(bar / 4)];
    int chord = phrase.chords[static_cast<std::size_t>(bar % 4)];
    // Score times are in beats, four to a bar, and a sixteenth is 0.25: onset 6 in bar 5 starts at
    // 20 + 1.5 = 21.5.
    double start = bar * 4.0;
    for (const MelodyNote& note : phrase.bars[static_cast<std::size_t>(bar % 4)])
      score.notes.push_back({Part::kLead, start + note.onset * 0.25, note.length * 0.25,
                             pitches.Note(note.degree, style.lead_octave), note.onset % 4 == 0 ? 1.0 : 0.8});
    AddBass(score, pitches, style.bass, chord, start);
    AddChords(score, pitches, style.chords, chord, start);
    AddDrums(score, style.groove, bar, start);
  }
  return score;
}

}  // namespace pelmira::assetgen
