/*
 * Renders a score into a stereo loop by adding one synthesised voice per note to circular buffers.
 * RenderLoop puts the melody in a mixer of its own and everything else in the main one, folds the
 * melody and its echo into the main mix, then levels the sum and fades its ends. Each voice is a
 * closure owning its oscillator and filter state, which LoopMixer calls once per sample in time
 * order. Tails that run past the end continue at the start, as they would when the loop repeats.
 */
#include "song_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pelmira::assetgen {
namespace {

using synth::Filter;
using synth::Phase;

// Sums voices in double precision on a circle of samples, with no limit on level until Master.
// Both channels have the same length, which must not be zero because positions are taken modulo
// it.
class LoopMixer {
 public:
  explicit LoopMixer(std::size_t length) : left_(length, 0.0), right_(length, 0.0) {}

  // Adds voice(t) for t from 0 to `seconds` at `start`, wrapping past the end; pan -1 .. 1.
  template <class Voice>
  void Add(std::size_t start, double seconds, double pan, Voice voice) {
    // Equal-power panning: pan -1 gives gains 1 and 0, the centre about 0.707 each, and the
    // squares always add up to 1.
    double angle = (pan + 1) * synth::kPi / 4;
    double gain_left = std::cos(angle);
    double gain_right = std::sin(angle);
    std::size_t count = static_cast<std::size_t>(seconds * kSampleRate);
    for (std::size_t i = 0; i < count; ++i) {
      // Voices carry state from one call to the next, so each sample must be asked for exactly
      // once and in order.
      double value = voice(static_cast<double>(i) * synth::kDt);
      std::size_t at = (start + i) % left_.size();
      left_[at] += value * gain_left;
      right_[at] += value * gain_right;
    }
  }

  // A feedback echo of this mixer's sound added to `target`, the repeats panned to the far side.
  void EchoInto(LoopMixer& target, std::size_t delay, double feedback, double mix) const {
    std::size_t n = left_.size();
    std::vector<double> echo_left(n, 0.0);
    std::vector<double> echo_right(n, 0.0);
    // Two turns around the circle: the second sees the echoes of the first, as a loop would.
    for (int turn = 0; turn < 2; ++turn)
      for (std::size_t i = 0; i < n; ++i) {
        // Reducing the delay and adding n first keeps the unsigned subtraction from going below
        // zero: i = 100, n = 1000 and delay 1300 give 800.
        std::size_t from = (i + n - delay % n) % n;
        // Each side reads the other side's sound and echo, so successive repeats swap sides. The
        // values are assigned, not added, so the second turn replaces the first instead of
        // doubling it.
        echo_left[i] = right_[from] + feedback * echo_right[from];
        echo_right[i] = left_[from] + feedback * echo_left[from];
      }
    for (std::size_t i = 0; i < n; ++i) {
      // The dry sound goes along at full level with the echo, so the caller must not add it to the
      // target separately.
      target.left_[i] += left_[i] + mix * echo_left[i];
      target.right_[i] += right_[i] + mix * echo_right[i];
    }
  }

  StereoBuffer Master() const {
    StereoBuffer out{synth::Buffer(left_.size()), synth::Buffer(right_.size())};
    // Starting just above zero avoids dividing by zero on a silent mix, which then stays silent.
    double peak = 1e-9;
    for (std::size_t i = 0; i < left_.size(); ++i)
      peak = std::max({peak, std::abs(left_[i]), std::abs(right_[i])});
    // Gentle saturation after levelling keeps the drums from poking out of the mix.
    auto shape = [&](double x) {
      // The loudest sample lands exactly on 0.89. Quieter ones are lifted relative to it: half the
      // peak comes out near 0.59 instead of 0.445.
      return static_cast<float>(std::tanh(1.3 * x / peak) / std::tanh(1.3) * 0.89);
    };
    for (std::size_t i = 0; i < left_.size(); ++i) {
      out.left[i] = shape(left_[i]);
      out.right[i] = shape(right_[i]);
    }
    return out;
  }

 private:
  std::vector<double> left_;
  std::vector<double> right_;
};

double Vibrato(double t) {
  // Measured in semitones, up to 0.12 either way. The sine counts from 0.15 s, so it sets in at
  // zero without a jump in pitch.
  return t < 0.15 ? 0 : 0.12 * std::sin(2 * synth::kPi * 5.5 * (t - 0.15));
}

void AddLead(LoopMixer& mixer, std::size_t at, const Note& note, double seconds, LeadVoice voice) {
  const double release = 0.09;
  Phase phase;
  Phase octave;
  Filter filter;
  const double base_hz = synth::MidiToHz(note.pitch);
  // Capturing by value gives every note fresh phases and a fresh filter, and `mutable` lets the
  // closure advance its copies.
  mixer.Add(at, seconds + release, 0.0, [=](double t) mutable {
    double hz = base_hz * std::exp2(Vibrato(t) / 12);
    double p = phase.Advance(hz);
    double step = phase.step();
    // The gate gets 92 % of the note, 0.46 s of a 0.5 s one, while the voice keeps running for the
    // release after the full length.
    double gate = synth::Gate(t, seconds * 0.92, 0.006, release);
    double value = 0;
    switch (voice) {
      case LeadVoice::kPulseNarrow:
        value = synth::Pulse(p, step, 0.25) * 0.55;
        break;
      case LeadVoice::kPulseSquare:
        value = synth::Pulse(p, step, 0.5) * 0.5;
        break;
      case LeadVoice::kBrass: {
        double swell = 600 + 3200 * synth::Pluck(t, 0.04, 0.25);
        value = filter.Process(synth::Saw(p, step), swell, 0.3).low * 0.8;
        break;
      }
      case LeadVoice::kOrgan:
        // The octave has a phase accumulator of its own, advanced at twice the frequency, so its
        // pitch follows the vibrato too.
        value = (synth::Pulse(p, step, 0.5) * 0.35 + synth::Sine(octave.Advance(hz * 2)) * 0.35 +
                 synth::Sine(p) * 0.3);
        break;
      case LeadVoice::kFlute:
        value = (synth::Triangle(p) * 0.7 + synth::Sine(octave.Advance(hz * 2)) * 0.15) *
                (1 + 0.08 * std::sin(2 * synth::kPi * 4.8 * t));
        break;
    }
    return value * gate * note.velocity * 0.32;
  });
}

void AddBass(LoopMixer& mixer, std::size_t at, const Note& note, double seconds) {
  Phase phase;
  Filter filter;
  const double hz = synth::MidiToHz(note.pitch);
  mixer.Add(at, seconds + 0.03, 0.0, [=](double t) mutable {
    double p = phase.Advance(hz);
    double raw = synth::Triangle(p) * 0.7 + synth::Pulse(p, phase.step(), 0.5) * 0.3;
    double cutoff = 500 + 1400 * synth::Pluck(t, 0.002, 0.06);
    // The pluck part adds an accent at the start of the note; what remains is a steady 0.6 of the
    // level.
    double gate = synth::Gate(t, seconds, 0.003, 0.03) * (0.6 + 0.4 * synth::Pluck(t, 0.002, 0.12));
    return filter.Process(raw, cutoff, 0.2).low * gate * note.velocity * 0.42;
  });
}

void AddChordTone(LoopMixer& mixer, std::size_t at, const Note& note, double seconds, ChordPattern pattern,
                  int index) {
  Phase a;
  Phase b;
  Filter filter;
  // Pad tones are spread by index over pans -0.6, 0 and 0.6, and then again from the left. Other
  // patterns sit together at 0.45.
  double pan = pattern == ChordPattern::kPad ? (index % 3 - 1) * 0.6 : 0.45;
  bool pad = pattern == ChordPattern::kPad;
  double tail = pad ? 0.4 : 0.18;
  const double hz = synth::MidiToHz(note.pitch);
  mixer.Add(at, seconds + tail, pan, [=](double t) mutable {
    double value;
    if (pad) {
      double raw = synth::Saw(a.Advance(hz * 1.003), a.step()) + synth::Saw(b.Advance(hz * 0.997), b.step());
      value = filter.Process(raw, 1400, 0.1).low * synth::Gate(t, seconds, 0.25, 0.4) * 0.07;
    } else {
      double raw = synth::Pulse(a.Advance(hz), a.step(), 0.3);
      // Only the pluck envelope shapes this branch; the note's length decides just when the voice
      // is cut off.
      value = filter.Process(raw, 2600, 0.2).low * synth::Pluck(t, 0.003, 0.09) * 0.13;
    }
    return value * note.velocity;
  });
}

// Adds one drum hit. Its duration is fixed by the kind of drum rather than by the note's length,
// and `seed` starts the noise that is private to this hit.
void AddDrum(LoopMixer& mixer, std::size_t at, const Note& note, uint64_t seed) {
  synth::Random noise(seed);
  Phase phase;
  Filter filter;
  double v = note.velocity;
  switch (note.part) {
    case Part::kKick:
      mixer.Add(at, 0.35, 0.0, [=](double t) mutable {
        double body =
            synth::Sine(phase.Advance(45 + 110 * std::exp(-t / 0.03))) * synth::Pluck(t, 0.001, 0.12);
        return (body + noise.Signed() * synth::Pluck(t, 0.0003, 0.003) * 0.3) * v * 0.75;
      });
      break;
    case Part::kSnare:
      mixer.Add(at, 0.3, 0.05, [=](double t) mutable {
        double tone = synth::Sine(phase.Advance(190)) * synth::Pluck(t, 0.001, 0.04);
        double rattle = filter.Process(noise.Signed(), 4200, 0.1).band * synth::Pluck(t, 0.001, 0.07);
        return (tone * 0.5 + rattle * 1.6) * v * 0.45;
      });
      break;
    case Part::kHat:
    case Part::kOpenHat: {
      // Closed and open hats differ only in decay. The voice runs for six times that, 0.108 s or
      // 0.54 s.
      double decay = note.part == Part::kHat ? 0.018 : 0.09;
      mixer.Add(at, decay * 6, 0.3, [=](double t) mutable {
        return filter.Process(noise.Signed(), 8000, 0.2).high * synth::Pluck(t, 0.0005, decay) * v * 0.16;
      });
      break;
    }
    case Part::kCrash:
      mixer.Add(at, 1.6, -0.3, [=](double t) mutable {
        return filter.Process(noise.Signed(), 6000, 0.1).high * synth::Pluck(t, 0.002, 0.45) * v * 0.16;
      });
      break;
    case Part::kTom: {
      const double tom_hz = synth::MidiToHz(note.pitch);
      mixer.Add(at, 0.4, -0.2, [=](double t) mutable {
        // Starts half as high again as the note's pitch and settles on it within a few hundredths
        // of a second.
        double hz = tom_hz * (1 + 0.5 * std::exp(-t / 0.02));
        return synth::Sine(phase.Advance(hz)) * synth::Pluck(t, 0.001, 0.1) * v * 0.5;
      });
      break;
    }
    default:
      break;
  }
}

}  // namespace

StereoBuffer RenderLoop(const Score& score, int beats_per_minute) {
  const double samples_per_beat = kSampleRate * 60.0 / beats_per_minute;
  const double seconds_per_beat = 60.0 / beats_per_minute;
  // Four beats to the bar, rounded to whole samples: at 44100 Hz and 120 beats a minute, four bars
  // are 16 * 22050 = 352800 samples. Tempo and bar count must be above zero.
  const std::size_t length = static_cast<std::size_t>(std::lround(score.bars * 4 * samples_per_beat));
  LoopMixer mix(length);
  LoopMixer lead(length);
  // The notes start a little after the loop's first sample: the seam then falls in the tails of
  // the last bar rather than on the attack of the first, which the encoder smears.
  const std::size_t lead_in = static_cast<std::size_t>(0.012 * kSampleRate);
  int chord_index = 0;
  // Goes up by one for each drum note, so no two hits share a seed while the same score still
  // renders identically. An inserted drum note changes the noise of all later ones.
  uint64_t drum_seed = score.style.seed;
  for (const Note& note : score.notes) {
    // Rounding from the beat position for each note keeps errors from adding up over the loop. The
    // modulo wraps a start that the lead-in pushes past the end.
    std::size_t at =
        (static_cast<std::size_t>(std::lround(note.start * samples_per_beat)) + lead_in) % length;
    double seconds = note.length * seconds_per_beat;
    switch (note.part) {
      case Part::kLead:
        AddLead(lead, at, note, seconds, score.style.lead);
        break;
      case Part::kBass:
        AddBass(mix, at, note, seconds);
        break;
      case Part::kChord:
        AddChordTone(mix, at, note, seconds, score.style.chords, chord_index++);
        break;
      default:
        AddDrum(mix, at, note, ++drum_seed);
        break;
    }
  }
  // A dotted-eighth echo on the melody.
  lead.EchoInto(mix, static_cast<std::size_t>(std::lround(samples_per_beat * 0.75)), 0.35, 0.3);
  StereoBuffer out = mix.Master();
  // Fading follows levelling, so the peak is measured on the full mix and the faded ends are not
  // reshaped.
  synth::FadeEnds(out.left, 0.006);
  synth::FadeEnds(out.right, 0.006);
  return out;
}

}  // namespace pelmira::assetgen
