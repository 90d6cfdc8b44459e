/*
 * Writes the sound files the audio tests load: a valid WAV tone built field by field, and a file
 * of patterned bytes.
 */
#include "sound_test_files.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace pelmira::testing {

namespace {

// Shifts out the lowest byte first, giving the little-endian order WAV needs on any host.
void put32(std::ofstream& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}
void put16(std::ofstream& out, std::uint16_t v) {
  out.put(static_cast<char>(v & 0xff));
  out.put(static_cast<char>(v >> 8));
}

}  // namespace

void SoundFolder::writeTone(const std::string& file) const {
  constexpr std::uint32_t kRate = 22050;
  // 22050 / 10 gives 2205 samples, hence 4410 data bytes.
  std::vector<std::int16_t> samples(kRate / 10);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(8000.0 * std::sin(2.0 * M_PI * 440.0 * double(i) / kRate));
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);

  std::ofstream out(path_ + "/" + file, std::ios::binary);
  out.write("RIFF", 4);
  // Counts all that follows this field: 36 header bytes plus the data, here 4446.
  put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, kRate);
  put32(out, kRate * 2);
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, dataBytes);
  for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
}

void SoundFolder::writeGarbage(const std::string& file) const {
  std::ofstream out(path_ + "/" + file, std::ios::binary);
  // A fixed formula, so every run writes identical bytes.
  for (int i = 0; i < 4096; ++i) out.put(static_cast<char>((i * 7919) % 251));
}

}  // namespace pelmira::testing
