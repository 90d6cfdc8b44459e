// Paints what the window shows now (the running scene, a transition's colour, the system views)
// through the offscreen renderer. Main thread only.
#pragma once

#include "platform/render/rgba_image.h"

namespace pelmira::headless {

// The picture of the window at `scale` pixels per point.
RgbaImage paintScreenshot(float scale = 1.0f);

}  // namespace pelmira::headless
