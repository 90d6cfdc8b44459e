/*
 * Passes a touch to the installed handler, or else to the director as a one-touch list with its
 * coordinates unchanged.
 */
#include "platform/shell/director_view_controller.h"

#include "platform/engine/director.h"

namespace pelmira {

void DirectorViewController::touchBegan(ViewPoint p) {
  if (handler_) {
    handler_(p);
    return;
  }
  Director::shared().dispatchTouchesBegan({Touch{{p.x, p.y}}});
}

}  // namespace pelmira
