// The desktop window's drawing backends: the window renderer and the picture loader at the
// window's scale. Main thread only.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "platform/engine/geometry.h"

namespace pelmira {

class Renderer;
class TextureLoader;

struct WindowBackends {
  std::unique_ptr<Renderer> renderer;  // the open window
  std::unique_ptr<TextureLoader> textureLoader;
  Size sizeInPoints;     // the window's view
  SDL_Point windowSize;  // in SDL's window coordinates, as opened
};

// Opens the window, `screenHeight` (480 or 568) points high, at `scale` pixels per point (0: the
// largest that fits the display), with the pictures of `resources`. Throws std::runtime_error
// when SDL cannot open it.
WindowBackends openWindow(int screenHeight, float scale, const std::filesystem::path& resources);

}  // namespace pelmira
