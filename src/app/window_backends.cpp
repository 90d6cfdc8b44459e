#include "app/window_backends.h"

#include "build_settings.h"
#include "platform/render/sdl_texture_loader.h"
#include "platform/render/window_renderer.h"

namespace pelmira {

WindowBackends openWindow(int screenHeight) {
  auto window = std::make_unique<WindowRenderer>(WindowSettings{.screenHeight = screenHeight});
  WindowBackends out;
  out.scale = window->scale();
  out.sizeInPoints = window->sizeInPoints();
  out.textureLoader = std::make_unique<SdlTextureLoader>(settings::kResourceDir, out.scale);
  out.renderer = std::move(window);
  return out;
}

}  // namespace pelmira
