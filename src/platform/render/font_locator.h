// Finds font files through fontconfig.
#pragma once

#include <string>

namespace pelmira {

struct FontFile {
  std::string path;
  int index = 0;  // face within a collection (.ttc)
};

// The best-ranked font fontconfig gives for `family` that has glyphs for `language` (e.g.
// "zh-cn"); the family's own first pick when it covers the language. Throws
// std::runtime_error when no installed font covers the language.
FontFile locateFont(const std::string& family, const std::string& language);

}  // namespace pelmira
