#include "platform/render/font_locator.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <stdexcept>

namespace pelmira {

namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

struct FontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

const FcChar8* fc(const std::string& s) {
  return reinterpret_cast<const FcChar8*>(s.c_str());
}

bool coversLanguage(const FcPattern* font, const std::string& language) {
  FcLangSet* languages = nullptr;
  if (FcPatternGetLangSet(font, FC_LANG, 0, &languages) != FcResultMatch) return false;
  return FcLangSetHasLang(languages, fc(language)) != FcLangDifferentLang;
}

}  // namespace

FontFile locateFont(const std::string& family, const std::string& language) {
  const std::string wanted = family + " for " + language;
  if (!FcInit()) throw std::runtime_error("fontconfig cannot start; no font for " + wanted);

  PatternPtr pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, fc(family));
  FcPatternAddString(pattern.get(), FC_LANG, fc(language));
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());

  // The best match for the family may lack the language (Helvetica's metric twin from the
  // PostScript font set has no Chinese): take the best-ranked font that covers it.
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcFontSet, FontSetDeleter> fonts(
      FcFontSort(nullptr, pattern.get(), FcTrue, nullptr, &result));
  if (!fonts || result != FcResultMatch || fonts->nfont == 0) {
    throw std::runtime_error("fontconfig found no font for " + wanted);
  }
  const FcPattern* chosen = nullptr;
  for (int i = 0; i < fonts->nfont && chosen == nullptr; ++i) {
    if (coversLanguage(fonts->fonts[i], language)) chosen = fonts->fonts[i];
  }
  if (chosen == nullptr) {
    throw std::runtime_error("no installed font covers " + wanted + " (install fonts-wqy-microhei)");
  }

  FcChar8* file = nullptr;
  if (FcPatternGetString(chosen, FC_FILE, 0, &file) != FcResultMatch) {
    throw std::runtime_error("fontconfig gave no file for " + wanted);
  }
  int index = 0;
  FcPatternGetInteger(chosen, FC_INDEX, 0, &index);
  return {reinterpret_cast<const char*>(file), index};
}

}  // namespace pelmira

#if defined(__SANITIZE_ADDRESS__)
// fontconfig leaves a few bytes of its configuration parse unreachable inside FcInit; that leak
// is the library's, and reporting it would hide ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif
