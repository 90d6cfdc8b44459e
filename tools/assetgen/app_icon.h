// The desktop icon of the installed game (a 256-pixel PNG), made beside the game's pictures but
// not one of them: the game never loads it.
#pragma once

#include <string>

namespace pelmira::assetgen {

inline constexpr int kAppIconPixels = 256;

// Writes the icon to `file`; false with `error` set when that fails.
bool WriteAppIcon(const std::string& file, std::string* error);

}  // namespace pelmira::assetgen
