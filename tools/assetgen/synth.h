// Small sound-synthesis building blocks: a reproducible random source, band-limited oscillators,
// a state-variable filter and buffer helpers. Times in seconds, frequencies in Hz, samples at
// kSampleRate in [-1, 1]. Plain values: one instance per voice, not shared between threads.
#pragma once

#include <cstdint>
#include <vector>

#include "asset_table.h"

namespace pelmira::assetgen::synth {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kDt = 1.0 / kSampleRate;

// xorshift64*: the same numbers on every platform, unlike the standard distributions.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  double Uniform();  // [0, 1)
  double Signed() { return Uniform() * 2 - 1; }
  int Below(int n) { return static_cast<int>(Uniform() * n); }

 private:
  uint64_t state_;
};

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
