// Makes every picture (with its "-hd" twin) and every sound of the table into a folder, spread
// over a few threads. Main thread only; it starts and joins its own workers.
#pragma once

#include <string>
#include <vector>

#include "text_face.h"

namespace pelmira::assetgen {

class Generator {
 public:
  explicit Generator(const TextFace& text) : text_(text) {}

  // Writes all files into `folder` (created if missing). Returns the errors, empty on success.
  std::vector<std::string> WriteAll(const std::string& folder, unsigned threads) const;

 private:
  bool WritePicture(std::size_t index, const std::string& folder, std::string* error) const;

  const TextFace& text_;
};

// The file name of a picture's high-density twin: "bg.png" -> "bg-hd.png".
std::string HdName(std::string_view file);

}  // namespace pelmira::assetgen
