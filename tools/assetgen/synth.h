// Small sound-synthesis building blocks: band-limited oscillators,
// a state-variable filter and buffer helpers. Times in seconds, frequencies in Hz, samples at
// kSampleRate in [-1, 1]. Plain values: one instance per voice, not shared between threads.
#pragma once

#include <cstdint>
#include <vector>

#include "asset_table.h"
#include "random.h"

namespace pelmira::assetgen::synth {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kDt = 1.0 / kSampleRate;

using assetgen::Random;

double MidiToHz(double note);

// Oscillator shapes of a phase in cycles [0, 1); `step` is the phase advance per sample, used to
// smooth the jumps so that high notes do not alias.
double Sine(double phase);
double Saw(double phase, double step);
double Pulse(double phase, double step, double duty);
double Triangle(double phase);

// A running phase.
class Phase {
 public:
  double Advance(double hz);  // returns the phase before the advance
  double step() const { return step_; }

 private:
  double phase_ = 0;
  double step_ = 0;
};

// Topology-preserving state-variable filter: low-, band- and high-pass outputs of one input.
class Filter {
 public:
  struct Out {
    double low;
    double band;
    double high;
  };
  // resonance 0 (none) .. 1 (self-oscillating); cutoff is clamped below Nyquist.
  Out Process(double in, double cutoff_hz, double resonance);

 private:
  double ic1_ = 0;
  double ic2_ = 0;
  // Coefficients of the last cutoff and resonance, reused while they stay the same.
  double cutoff_ = -1;
  double resonance_ = -1;
  double g_ = 0;
  double k_ = 0;
};

// Attack-decay envelope value at t: rises linearly over `attack`, then falls exponentially with
// time constant `decay`.
double Pluck(double t, double attack, double decay);
// Attack-hold-release envelope for a note of `length` seconds.
double Gate(double t, double length, double attack, double release);

using Buffer = std::vector<float>;

// Scales so that the largest magnitude is `peak`.
void Normalize(Buffer& samples, double peak);
// Linear fades over the first and last `seconds` so the sound starts and ends at silence.
void FadeEnds(Buffer& samples, double seconds);
int SamplesFor(double seconds);

}  // namespace pelmira::assetgen::synth
