// Encodes 44.1 kHz samples as a constant-bit-rate MP3 file with LAME. The file carries LAME's info
// tag (encoder delay and padding), so decoders that honour it return exactly the samples given.
#pragma once

#include <span>
#include <string>

namespace pelmira::assetgen {

// Samples are in [-1, 1]; `right` empty means a mono file. False with `error` set on failure.
bool WriteMp3(const std::string& path, std::span<const float> left, std::span<const float> right,
              int kilobits_per_second, std::string* error);

}  // namespace pelmira::assetgen
