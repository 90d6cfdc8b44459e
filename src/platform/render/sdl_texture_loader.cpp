/*
 * Turns a picture name into an ARGB8888 texture and its size in points. load joins the name to the
 * resource folder, switches to the twin file when the scale is above 1 and that file exists,
 * decodes it, then converts it to the one layout the texture is built on; the handles free both
 * surfaces when a step throws.
 */
#include "platform/render/sdl_texture_loader.h"

#include <SDL_image.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "platform/render/surface_texture.h"

namespace pelmira {

SdlTextureLoader::SdlTextureLoader(std::string resourceDir, float scale)
    : resourceDir_(std::move(resourceDir)), scale_(scale) {}

std::string SdlTextureLoader::hdName(const std::string& file) {
  const auto dot = file.find_last_of('.');
  const auto slash = file.find_last_of('/');
  // A dot before the last slash belongs to a folder: "ui.v2/icon" becomes "ui.v2/icon-hd".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file + "-hd";
  return file.substr(0, dot) + "-hd" + file.substr(dot);
}

std::string SdlTextureLoader::path(const std::string& file) const {
  return resourceDir_.empty() ? file : resourceDir_ + "/" + file;
}

LoadedPicture SdlTextureLoader::load(const std::string& file) {
  std::string chosen = path(file);
  int pixelsPerPoint = 1;
  if (scale_ > 1.0f) {
    const std::string hd = path(hdName(file));
    std::error_code ignored;
    if (std::filesystem::is_regular_file(hd, ignored)) {
      chosen = hd;
      pixelsPerPoint = 2;
    }
  }

  SurfacePtr loaded(IMG_Load(chosen.c_str()));
  if (!loaded) {
    throw std::runtime_error("cannot load picture \"" + file + "\" (" + chosen + "): " + IMG_GetError());
  }
  SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), kPixelFormat, 0));
  if (!converted) {
    throw std::runtime_error("cannot convert picture \"" + file + "\": " + std::string(SDL_GetError()));
  }

  // Worked out before converted is moved away. A twin 101 pixels wide gives 50.5 points.
  const Size points{static_cast<float>(converted->w) / static_cast<float>(pixelsPerPoint),
                    static_cast<float>(converted->h) / static_cast<float>(pixelsPerPoint)};
  return {points, std::make_unique<SurfaceTexture>(std::move(converted), pixelsPerPoint)};
}

}  // namespace pelmira
