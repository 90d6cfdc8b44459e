/*
 * Generates and shapes raw samples for the sound code. A Phase supplies the running position that
 * the oscillator functions turn into a waveform, and its step tells Saw and Pulse how wide to
 * smooth their jumps. Filter and Phase carry state from sample to sample, while the envelopes
 * depend on their arguments alone.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace pelmira::assetgen::synth {

double MidiToHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

double Sine(double phase) {
  return std::sin(2 * kPi * phase);
}

namespace {

// Polynomial band-limited step correction around a discontinuity at phase 0.
double PolyBlep(double t, double dt) {
  if (dt <= 0) return 0;
  // Just after the jump the correction runs from -1 to 0, just before it from 0 to 1, so a saw
  // passes through 0 at the wrap instead of leaping from 1 to -1.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0;
}

}  // namespace

double Saw(double phase, double step) {
  return 2.0 * phase - 1.0 - PolyBlep(phase, step);
}

double Pulse(double phase, double step, double duty) {
  double value = phase < duty ? 1.0 : -1.0;
  value += PolyBlep(phase, step);
  double shifted = phase - duty;
  // Wraps the distance from the falling edge: phase 0.1 with duty 0.25 gives -0.15, which becomes
  // 0.85.
  if (shifted < 0) shifted += 1.0;
  value -= PolyBlep(shifted, step);
  return value - (2 * duty - 1);  // remove the offset of an uneven duty cycle
}

double Triangle(double phase) {
  return 1.0 - 4.0 * std::abs(phase - 0.5);
}

double Phase::Advance(double hz) {
  double before = phase_;
  step_ = hz * kDt;
  phase_ += step_;
  phase_ -= std::floor(phase_);
  return before;
}

Filter::Out Filter::Process(double in, double cutoff_hz, double resonance) {
  // The tangent is recomputed only when a setting changes. The upper clamp keeps it finite, as it
  // diverges at half the sample rate, and k never drops below 0.04.
  if (cutoff_hz != cutoff_ || resonance != resonance_) {
    cutoff_ = cutoff_hz;
    resonance_ = resonance;
    g_ = std::tan(kPi * std::clamp(cutoff_hz, 10.0, kSampleRate * 0.45) / kSampleRate);
    k_ = 2.0 - 2.0 * std::clamp(resonance, 0.0, 0.98);
  }
  const double g = g_, k = k_;
  double a1 = 1.0 / (1.0 + g * (g + k));
  double a2 = g * a1;
  double a3 = g * a2;
  double v3 = in - ic2_;
  double v1 = a1 * ic1_ + a2 * v3;
  double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2 * v1 - ic1_;
  ic2_ = 2 * v2 - ic2_;
  return Out{v2, v1, in - k * v1 - v2};
}

double Pluck(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

double Gate(double t, double length, double attack, double release) {
  if (t < 0) return 0;
  double level = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  if (t > length) level *= std::max(0.0, 1.0 - (t - length) / release);
  return level;
}

void Normalize(Buffer& samples, double peak) {
  float largest = 0;
  for (float s : samples) largest = std::max(largest, std::abs(s));
  if (largest <= 0) return;
  float gain = static_cast<float>(peak / largest);
  for (float& s : samples) s *= gain;
}

void FadeEnds(Buffer& samples, double seconds) {
  // Capping at half the buffer keeps the two fades from overlapping in short sounds.
  std::size_t n = std::min(samples.size() / 2, static_cast<std::size_t>(seconds * kSampleRate));
  for (std::size_t i = 0; i < n; ++i) {
    float level = static_cast<float>(i) / static_cast<float>(n);
    samples[i] *= level;
    samples[samples.size() - 1 - i] *= level;
  }
}

int SamplesFor(double seconds) {
  return static_cast<int>(std::lround(seconds * kSampleRate));
}

}  // namespace pelmira::assetgen::synth
