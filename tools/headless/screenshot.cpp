/*
 * Builds a new draw list from the shared director on each call and renders it offscreen, so no
 * earlier frame need have been drawn.
 */
#include "tools/headless/screenshot.h"

#include "platform/engine/director.h"
#include "platform/render/offscreen_renderer.h"

namespace pelmira::headless {

RgbaImage paintScreenshot(float scale) {
  Director& director = Director::shared();
  OffscreenRenderer picture(director.winSize(), scale);
  DrawList list;
  director.buildDrawList(list);
  picture.render(list);
  return picture.image();
}

}  // namespace pelmira::headless
