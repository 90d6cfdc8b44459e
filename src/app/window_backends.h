// The desktop window's drawing backends: the window renderer and the picture loader at the
// window's scale. Kept apart from the system-service headers, whose RgbaImage shares a name with
// the renderer's. Main thread only.
#pragma once

#include <memory>

#include "platform/engine/geometry.h"

namespace pelmira {

class Renderer;
class TextureLoader;

struct WindowBackends {
  std::unique_ptr<Renderer> renderer;  // the open window
  std::unique_ptr<TextureLoader> textureLoader;
  int scale = 1;      // pixels per point
  Size sizeInPoints;  // the window's view
};

// Opens the window, `screenHeight` (480 or 568) points high. Throws std::runtime_error when SDL
// cannot open it.
WindowBackends openWindow(int screenHeight);

}  // namespace pelmira
