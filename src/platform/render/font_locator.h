// Finds font files through fontconfig.
#pragma once

#include <string>

namespace pelmira {

struct FontFile {
  std::string path;
  int index = 0;  // face within a collection (.ttc)
};

// The font fontconfig finds closest to `family` among those with glyphs for `language` (e.g.
// "zh-cn"). Throws std::runtime_error when no installed font covers the language.
FontFile locateFont(const std::string& family, const std::string& language);

}  // namespace pelmira
