// Synthesises one sound of the table and writes it as an MP3 file.
#pragma once

#include <string>

#include "asset_table.h"

namespace pelmira::assetgen {

// False with `error` set when the file cannot be made.
bool MakeSound(const SoundSpec& sound, const std::string& path, std::string* error);

}  // namespace pelmira::assetgen
