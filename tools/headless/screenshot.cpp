// Kept apart from the system-service headers: their RgbaImage and the renderer's share a name.
#include "tools/headless/screenshot.h"

#include "platform/engine/director.h"
#include "platform/render/offscreen_renderer.h"

namespace pelmira::headless {

void saveScreenshot(const std::filesystem::path& file) {
  Director& director = Director::shared();
  OffscreenRenderer picture(director.winSize());
  DrawList list;
  director.buildDrawList(list);
  picture.render(list);
  picture.image().savePng(file.string());
}

}  // namespace pelmira::headless
