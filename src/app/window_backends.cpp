/*
 * Opens the window first, because both sizes and the picture loader's scale are read from it.
 */
#include "app/window_backends.h"

#include "platform/render/sdl_texture_loader.h"
#include "platform/render/window_renderer.h"

namespace pelmira {

WindowBackends openWindow(int screenHeight, float scale, const std::filesystem::path& resources) {
  auto window =
      std::make_unique<WindowRenderer>(WindowSettings{.screenHeight = screenHeight, .scale = scale});
  WindowBackends out;
  out.sizeInPoints = window->sizeInPoints();
  SDL_GetWindowSize(window->window(), &out.windowSize.x, &out.windowSize.y);
  // The window's own scale, since the `scale` argument may be 0.
  out.textureLoader = std::make_unique<SdlTextureLoader>(resources.string(), window->scale());
  // Moved last: `window` is null afterwards.
  out.renderer = std::move(window);
  return out;
}

}  // namespace pelmira
