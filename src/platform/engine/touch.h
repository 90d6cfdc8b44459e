// One touch as the window reports it.
#pragma once

#include "platform/engine/geometry.h"

namespace pelmira {

struct Touch {
  // View coordinates: points, origin at the top left, y down. Director::convertToGL turns it
  // into engine coordinates.
  Point locationInView;
};

}  // namespace pelmira
