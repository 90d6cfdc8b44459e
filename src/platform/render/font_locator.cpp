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

const FcChar8* fc(const std::string& s) {
  return reinterpret_cast<const FcChar8*>(s.c_str());
}

struct FontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetDeleter>;

bool coversLanguage(const FcPattern* font, const std::string& language) {
  FcLangSet* languages = nullptr;
  if (FcPatternGetLangSet(font, FC_LANG, 0, &languages) != FcResultMatch) return false;
  return FcLangSetHasLang(languages, fc(language)) != FcLangDifferentLang;
}

// The closest font to `pattern` that has glyphs for `language`, or null. The best match alone is
// not enough: a family can be bound to a Latin-only face (the URW fonts that come with Ghostscript
// take "Helvetica"), and the language's glyphs must then come from the next closest font.
PatternPtr closestCovering(FcPattern* pattern, const std::string& language) {
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(nullptr, pattern, &result));
  if (match && result == FcResultMatch && coversLanguage(match.get(), language)) return match;

  FontSetPtr sorted(FcFontSort(nullptr, pattern, FcFalse, nullptr, &result));
  if (!sorted) return nullptr;
  for (int i = 0; i < sorted->nfont; ++i) {
    if (coversLanguage(sorted->fonts[i], language))
      return PatternPtr(FcFontRenderPrepare(nullptr, pattern, sorted->fonts[i]));
  }
  return nullptr;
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

  const PatternPtr match = closestCovering(pattern.get(), language);
  if (!match)
    throw std::runtime_error("no installed font covers " + wanted + " (install fonts-wqy-microhei)");

  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    throw std::runtime_error("fontconfig gave no file for " + wanted);
  }
  int index = 0;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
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
