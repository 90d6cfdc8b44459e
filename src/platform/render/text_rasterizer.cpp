/*
 * Draws a line of text by looking up an open font for its name and pixel size, opening it on first
 * use, and passing it to SDL_ttf. The library is started by the constructor and stopped by the
 * destructor, so fonts live only in between.
 */
#include "platform/render/text_rasterizer.h"

#include <stdexcept>

namespace pelmira {

namespace {

// Interface texts are Simplified Chinese whatever the font name asks for.
constexpr const char* kTextLanguage = "zh-cn";

}  // namespace

TextRasterizer::TextRasterizer() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

TextRasterizer::~TextRasterizer() {
  // Open fonts must be closed while SDL_ttf is still running; the map would otherwise be destroyed
  // after TTF_Quit.
  fonts_.clear();
  TTF_Quit();
}

TTF_Font* TextRasterizer::font(std::string_view fontName, int pixelSize) {
  auto key = std::make_pair(std::string(fontName), pixelSize);
  auto open = fonts_.find(key);
  if (open != fonts_.end()) return open->second.get();

  // The located file is kept by name alone, so a second size of the same font skips the search.
  auto file = files_.find(fontName);
  if (file == files_.end()) {
    file = files_.emplace(std::string(fontName), locateFont(std::string(fontName), kTextLanguage)).first;
  }
  FontPtr opened(TTF_OpenFontIndex(file->second.path.c_str(), pixelSize, file->second.index));
  if (!opened) {
    throw std::runtime_error("cannot open font " + file->second.path + ": " + TTF_GetError());
  }
  return fonts_.emplace(std::move(key), std::move(opened)).first->second.get();
}

SurfacePtr TextRasterizer::render(std::string_view text, std::string_view fontName, int pixelSize,
                                  Color3 color) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  // SDL_ttf needs a terminated string, which a string_view does not promise.
  const std::string line(text);
  SurfacePtr rendered(
      TTF_RenderUTF8_Blended(font(fontName, pixelSize), line.c_str(), {color.r, color.g, color.b, 255}));
  if (!rendered) throw std::runtime_error("cannot render text \"" + line + "\": " + TTF_GetError());
  return rendered;
}

}  // namespace pelmira
