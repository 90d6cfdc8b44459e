// The generated sounds, decoded by SDL2_mixer as the game plays them: each non-silent and of its
// declared length; effects short and unlike each other; music loops of 20 to 40 s that start and
// end at silence, so the repeat makes no click.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "../../../tools/assetgen/asset_table.h"

namespace pelmira::assetgen {

// Names the file in test output.
void PrintTo(const SoundSpec& sound, std::ostream* out) {
  *out << sound.file;
}

namespace {

constexpr int kChannels = 2;

// A sound decoded through SDL2_mixer once per test program, as interleaved stereo samples in [-1, 1].
class Decoded {
 public:
  static const std::vector<float>& Of(const SoundSpec& sound) {
    static Decoded mixer;
    auto found = mixer.samples_.find(sound.file);
    if (found == mixer.samples_.end()) found = mixer.samples_.emplace(sound.file, mixer.Decode(sound)).first;
    return found->second;
  }

 private:
  Decoded() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    open_ = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kChannels, 1024) == 0;
    if (!open_) ADD_FAILURE() << "no audio device: " << Mix_GetError();
  }
  ~Decoded() {
    if (open_) Mix_CloseAudio();
    SDL_Quit();
  }

  std::vector<float> Decode(const SoundSpec& sound) const {
    std::vector<float> samples;
    if (!open_) return samples;
    std::string path = std::string(PELMIRA_RESOURCE_DIR) + "/" + std::string(sound.file);
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
      ADD_FAILURE() << sound.file << ": " << Mix_GetError();
      return samples;
    }
    const int16_t* data = reinterpret_cast<const int16_t*>(chunk->abuf);
    samples.assign(data, data + chunk->alen / sizeof(int16_t));
    for (float& s : samples) s /= 32768.0f;
    Mix_FreeChunk(chunk);
    return samples;
  }

  bool open_ = false;
  std::map<std::string_view, std::vector<float>> samples_;
};

double Seconds(const std::vector<float>& samples) {
  return static_cast<double>(samples.size()) / kChannels / kSampleRate;
}

double Rms(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += samples[i] * samples[i];
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

double Peak(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  float peak = 0;
  for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(samples[i]));
  return peak;
}

class SoundFile : public testing::TestWithParam<SoundSpec> {};

TEST_P(SoundFile, DecodesToASoundOfItsDeclaredLength) {
  const SoundSpec& sound = GetParam();
  const std::vector<float>& samples = Decoded::Of(sound);
  ASSERT_FALSE(samples.empty()) << sound.file;
  // The files carry their encoder delay and padding, so the decoder returns the samples made.
  EXPECT_NEAR(Seconds(samples), sound.seconds, 0.03) << sound.file;
  EXPECT_GT(Peak(samples, 0, samples.size()), 0.3) << sound.file;
  EXPECT_GT(Rms(samples, 0, samples.size()), 0.03) << sound.file;
}

TEST_P(SoundFile, HasTheLengthOfItsRole) {
  const SoundSpec& sound = GetParam();
  if (sound.loops()) {
    EXPECT_GE(sound.seconds, 20.0) << sound.file;
    EXPECT_LE(sound.seconds, 40.0) << sound.file;
    EXPECT_DOUBLE_EQ(sound.seconds * kSampleRate, std::round(sound.seconds * kSampleRate)) << "whole samples";
  } else {
    EXPECT_LE(sound.seconds, 2.0) << sound.file;
  }
}

TEST_P(SoundFile, StartsAndEndsAtSilenceSoARepeatDoesNotClick) {
  const SoundSpec& sound = GetParam();
  const std::vector<float>& samples = Decoded::Of(sound);
  ASSERT_GT(samples.size(), 2000u);
  constexpr std::size_t kEdge = 2 * kChannels;  // the first and last two sample frames
  EXPECT_LT(Peak(samples, 0, kEdge), 0.03) << sound.file << " start";
  EXPECT_LT(Peak(samples, samples.size() - kEdge, samples.size()), 0.03) << sound.file << " end";
}

TEST_P(SoundFile, MusicKeepsPlayingThroughTheWholeLoop) {
  const SoundSpec& sound = GetParam();
  if (!sound.loops()) return;
  const std::vector<float>& samples = Decoded::Of(sound);
  // No second of the loop is silent: the melody and the band run from end to end.
  const std::size_t second = kSampleRate * kChannels;
  for (std::size_t from = 0; from + second <= samples.size(); from += second)
    EXPECT_GT(Rms(samples, from, from + second), 0.02) << sound.file << " at " << from / second << " s";
}

std::string TestName(const testing::TestParamInfo<SoundSpec>& info) {
  std::string name(info.param.file);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(AllSounds, SoundFile, testing::ValuesIn(kSounds), TestName);

// A coarse fingerprint of an effect: its loudness over 32 slices and how often it crosses zero.
struct Fingerprint {
  std::vector<double> envelope;
  double crossings;
};

Fingerprint FingerprintOf(const std::vector<float>& samples) {
  Fingerprint print{std::vector<double>(32), 0};
  std::size_t frames = samples.size() / kChannels;
  double loudest = 1e-9;
  for (std::size_t slice = 0; slice < 32; ++slice) {
    std::size_t from = frames * slice / 32 * kChannels, to = frames * (slice + 1) / 32 * kChannels;
    print.envelope[slice] = Rms(samples, from, to);
    loudest = std::max(loudest, print.envelope[slice]);
  }
  for (double& level : print.envelope) level /= loudest;
  int crossings = 0;
  for (std::size_t i = kChannels; i < samples.size(); i += kChannels)
    crossings += (samples[i] >= 0) != (samples[i - kChannels] >= 0);
  print.crossings = static_cast<double>(crossings) / Seconds(samples);
  return print;
}

TEST(SoundEffects, SoundUnlikeEachOther) {
  for (const SoundSpec& a : kSounds)
    for (const SoundSpec& b : kSounds) {
      if (a.loops() || b.loops() || &a >= &b) continue;
      Fingerprint pa = FingerprintOf(Decoded::Of(a)), pb = FingerprintOf(Decoded::Of(b));
      double envelope_gap = 0;
      for (std::size_t i = 0; i < 32; ++i)
        envelope_gap = std::max(envelope_gap, std::abs(pa.envelope[i] - pb.envelope[i]));
      double pitch_ratio =
          std::max(pa.crossings, pb.crossings) / std::max(1.0, std::min(pa.crossings, pb.crossings));
      double length_ratio = std::max(a.seconds, b.seconds) / std::min(a.seconds, b.seconds);
      EXPECT_TRUE(envelope_gap > 0.25 || pitch_ratio > 1.3 || length_ratio > 1.5)
          << a.file << " and " << b.file;
    }
}

}  // namespace
}  // namespace pelmira::assetgen
