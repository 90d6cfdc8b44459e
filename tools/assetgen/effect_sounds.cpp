/*
 * Synthesises nine one-shot effects sample by sample. MakeEffect picks a builder by number; the
 * builder sets up the oscillators, filters and noise its sound needs and passes Render a lambda
 * that captures them by reference. That state moves on with each call, so the samples must be
 * computed once each and in time order. It is local to the builder, so nothing carries over from
 * one effect to the next. The builders mix at whatever level suits them, and MakeEffect evens out
 * the result and fades its ends last.
 */
#include "effect_sounds.h"

#include <cmath>
#include <functional>

namespace pelmira::assetgen {
namespace {

using synth::Buffer;
using synth::Filter;
using synth::Phase;
using synth::Random;

// Fills a buffer sample by sample from f(t), t in seconds.
Buffer Render(double seconds, const std::function<double(double)>& f) {
  Buffer out(static_cast<std::size_t>(synth::SamplesFor(seconds)));
  // Time is worked out from the index instead of being summed, so rounding errors don't build up.
  // The loop can't be reordered or run in parallel, because f may advance oscillators and filters.
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<float>(f(static_cast<double>(i) * synth::kDt));
  return out;
}

// Two rising blips: the menu click.
Buffer Click(double seconds) {
  Phase tone;
  return Render(seconds, [&](double t) {
    double hz = t < 0.045 ? 1318.5 : 1760.0;
    // Restarting the local time at 0.045 s gives the second blip its own attack: at t = 0.05 it is
    // 0.005. The oscillator itself runs on, so the pitch jumps without a break in phase.
    double local = t < 0.045 ? t : t - 0.045;
    double p = tone.Advance(hz);
    // The pulse ends up with a weight of 0.4 * 0.5 = 0.2 against 0.6 for the sine, just enough to
    // add an edge.
    double body = 0.6 * synth::Sine(p) + 0.4 * synth::Pulse(p, tone.step(), 0.5) * 0.5;
    return body * synth::Pluck(local, 0.002, t < 0.045 ? 0.02 : 0.035);
  });
}

// Band-passed noise sweeping down: a blade cutting the air, with a short metallic ring.
double Whoosh(double t, double start, double from_hz, double to_hz, Filter& filter, Random& noise) {
  double local = t - start;
  // Drawn before the early return, so a swing that is still waiting uses up as much noise as one
  // that sounds.
  double in = noise.Signed();
  if (local < 0) {
    // Until the swing starts, the filter is fed silence at the opening frequency and its output is
    // dropped.
    filter.Process(0, from_hz, 0.5);
    return 0;
  }
  // The sweep is geometric, so it falls by equal musical steps: from 3200 to 700 Hz it passes
  // about 1497 Hz halfway, at 0.08 s. After 0.16 s the min holds it at to_hz. Both frequencies
  // must be above zero.
  double sweep = from_hz * std::pow(to_hz / from_hz, std::min(1.0, local / 0.16));
  double level = synth::Pluck(local, 0.025, 0.06);
  return filter.Process(in, sweep, 0.55).band * level * 2.2;
}

// The partials at 1, 1.47 and 2.09 times the base are not whole multiples, which makes the tone
// metallic. The pitch is fixed, so the phase comes straight from the time and no oscillator state
// is needed.
double Ring(double t, double start, double base_hz, double decay) {
  double local = t - start;
  if (local < 0) return 0;
  double ring = std::sin(2 * synth::kPi * base_hz * local) +
                0.6 * std::sin(2 * synth::kPi * base_hz * 1.47 * local) +
                0.4 * std::sin(2 * synth::kPi * base_hz * 2.09 * local);
  return ring * synth::Pluck(local, 0.001, decay) * 0.18;
}

Buffer Slash(double seconds) {
  Filter filter;
  Random noise(11);
  return Render(seconds, [&](double t) {
    return Whoosh(t, 0.0, 3200, 700, filter, noise) + Ring(t, 0.03, 2900, 0.07);
  });
}

// The swings share one noise source but need a filter each, since a filter carries its own
// history. The first sweep ends at 0.16 s, just before the second starts at 0.17 s.
Buffer DoubleSlash(double seconds) {
  Filter first;
  Filter second;
  Random noise(12);
  return Render(seconds, [&](double t) {
    return Whoosh(t, 0.0, 4200, 1100, first, noise) + Whoosh(t, 0.17, 5200, 1400, second, noise) +
           Ring(t, 0.2, 3600, 0.11) * 1.3;
  });
}

// Bell notes climbing a major arpeggio over a swelling, shimmering chord.
Buffer Chant(double seconds) {
  const double notes[] = {72, 76, 79, 84, 88, 91, 96};
  Phase pad[3];
  Filter pad_filter;
  return Render(seconds, [&](double t) {
    double bells = 0;
    for (int i = 0; i < 7; ++i) {
      // Notes enter 0.075 s apart, so the seventh starts at 0.45 s; earlier ones keep ringing
      // underneath.
      double local = t - i * 0.075;
      if (local < 0) continue;
      double hz = synth::MidiToHz(notes[i]);
      // Phase modulation at 3.5 times the note's pitch gives a bright strike. Its depth decays
      // from 1.2 with a 0.15 s time constant, leaving a nearly pure sine.
      double modulator = std::sin(2 * synth::kPi * hz * 3.5 * local) * 1.2 * std::exp(-local / 0.15);
      bells += std::sin(2 * synth::kPi * hz * local + modulator) * synth::Pluck(local, 0.003, 0.25);
    }
    double chord = 0;
    // The middle note is 7 hundredths of a semitone sharp, which keeps the chord from sounding
    // static.
    const double pad_notes[] = {60, 64.07, 67};
    for (int v = 0; v < 3; ++v)
      chord += synth::Saw(pad[v].Advance(synth::MidiToHz(pad_notes[v])), pad[v].step());
    double swell = synth::Gate(t, seconds - 0.45, 0.35, 0.4);
    // Moves the pad's level between 0.4 and 1.0, nine times a second.
    double shimmer = 0.7 + 0.3 * std::sin(2 * synth::kPi * 9 * t);
    return bells * 0.28 + pad_filter.Process(chord, 1800, 0.2).low * 0.12 * swell * shimmer;
  });
}

// A buzzing tone and hiss rising in pitch and loudness: energy gathering.
Buffer Charge(double seconds) {
  Phase saw;
  Phase sub;
  Filter tone_filter;
  Filter hiss_filter;
  Random noise(13);
  return Render(seconds, [&](double t) {
    double x = t / seconds;
    // Rises from 90 towards 450 Hz by equal musical steps: about 201 Hz at the halfway point.
    double hz = 90 * std::pow(5.0, x);
    double buzz = synth::Saw(saw.Advance(hz), saw.step()) + 0.5 * synth::Sine(sub.Advance(hz * 0.5));
    // Squaring x saves most of the brightening for the end: 1650 Hz at half time, close to 5400 Hz
    // at the finish.
    double cutoff = 400 + 5000 * x * x;
    double tremolo = 0.65 + 0.35 * std::sin(2 * synth::kPi * (4 + 26 * x) * t);
    double level = (0.15 + 0.85 * x) * tremolo;
    double hiss = hiss_filter.Process(noise.Signed(), 2000 + 6000 * x, 0.3).band * x;
    return tone_filter.Process(buzz, cutoff, 0.6).low * level * 0.6 + hiss * 0.5;
  });
}

// Noise through a falling low-pass over a deep pitch-dropping boom: a fiery blast.
Buffer FireBurst(double seconds) {
  Filter filter;
  Random noise(14);
  Phase boom;
  return Render(seconds, [&](double t) {
    // Falls from 5200 Hz towards 200 Hz and is down to about 2040 Hz after 0.12 s.
    double cutoff = 200 + 5000 * std::exp(-t / 0.12);
    // Only the rare sample whose draw is below 0.004 gets a spike. The spikes weaken over time, so
    // the crackle thins out with the blast.
    double crackle = noise.Uniform() < 0.004 ? noise.Signed() * 3.0 * std::exp(-t / 0.3) : 0;
    double body = filter.Process(noise.Signed() + crackle, cutoff, 0.25).low * synth::Pluck(t, 0.004, 0.22);
    double sub = synth::Sine(boom.Advance(35 + 90 * std::exp(-t / 0.08))) * synth::Pluck(t, 0.002, 0.18);
    return body * 1.4 + sub * 0.9;
  });
}

// A short thump with a crack on top: a blow landing.
Buffer Hit(double seconds) {
  Filter filter;
  Random noise(15);
  Phase thump;
  return Render(seconds, [&](double t) {
    // The pitch drops from 215 Hz towards 55 Hz within a few hundredths of a second, which is
    // heard as impact more than as a note.
    double body = synth::Sine(thump.Advance(55 + 160 * std::exp(-t / 0.025))) * synth::Pluck(t, 0.001, 0.06);
    double crack = filter.Process(noise.Signed(), 1800, 0.4).band * synth::Pluck(t, 0.0005, 0.018);
    return body * 0.9 + crack * 1.6;
  });
}

// A light, quick pop.
Buffer Tap(double seconds) {
  Phase pop;
  Random noise(16);
  return Render(seconds, [&](double t) {
    double tone = synth::Sine(pop.Advance(500 + 700 * std::exp(-t / 0.012))) * synth::Pluck(t, 0.001, 0.025);
    double click = noise.Signed() * synth::Pluck(t, 0.0002, 0.002);
    return tone + click * 0.4;
  });
}

// Low detuned drones swelling up, with a wobbling filter and a dissonant bell: something sinister.
Buffer DarkMagic(double seconds) {
  Phase drones[3];
  Filter filter;
  Filter air;
  Random noise(17);
  // The first two drones are 0.9 Hz apart and beat slowly against each other; the third is about a
  // tritone above them.
  const double hz[] = {55.0, 55.9, 77.8};
  return Render(seconds, [&](double t) {
    double sum = 0;
    for (int v = 0; v < 3; ++v)
      sum += synth::Saw(drones[v].Advance(hz[v] * (1 - 0.08 * t)), drones[v].step());
    double wobble = 300 + 900 * (0.5 + 0.5 * std::sin(2 * synth::kPi * 3.2 * t));
    // Only one factor acts at a time: a straight rise to 1 at 0.55 s, then a decay that reaches
    // about 0.37 at 0.9 s.
    double swell = std::min(1.0, t / 0.55) * std::exp(-std::max(0.0, t - 0.55) / 0.35);
    double drone = filter.Process(sum, wobble, 0.7).low * swell;
    double bell_t = t - 0.5;
    double bell = bell_t < 0
                      ? 0
                      : (std::sin(2 * synth::kPi * 622 * bell_t) + std::sin(2 * synth::kPi * 880 * bell_t)) *
                            synth::Pluck(bell_t, 0.002, 0.3);
    double whisper = air.Process(noise.Signed(), 900, 0.5).band * swell;
    return drone * 0.7 + bell * 0.12 + whisper * 0.35;
  });
}

}  // namespace

// Numbers without a case of their own, 8 among them, give DarkMagic.
synth::Buffer MakeEffect(int variant, double seconds) {
  Buffer out;
  switch (variant) {
    case 0:
      out = Click(seconds);
      break;
    case 1:
      out = Slash(seconds);
      break;
    case 2:
      out = DoubleSlash(seconds);
      break;
    case 3:
      out = Chant(seconds);
      break;
    case 4:
      out = Charge(seconds);
      break;
    case 5:
      out = FireBurst(seconds);
      break;
    case 6:
      out = Hit(seconds);
      break;
    case 7:
      out = Tap(seconds);
      break;
    default:
      out = DarkMagic(seconds);
      break;
  }
  // Levelling comes before fading, so the fade works on the final levels and is the last thing to
  // touch the ends.
  synth::Normalize(out, 0.85);
  synth::FadeEnds(out, 0.004);
  return out;
}

}  // namespace pelmira::assetgen
