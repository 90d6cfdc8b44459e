/*
 * Finds the touched button by laying the panel out anew for the current frame and hit-testing it.
 * pressButton here ignores the index and just closes; close returns false when nothing presents
 * the controller.
 */
#include "platform/system/panel_view_controller.h"

#include "platform/system/application.h"
#include "platform/system/navigation_controller.h"
#include "platform/system/panel_layout.h"

namespace pelmira {

void PanelViewController::touchBegan(ViewPoint p) {
  ViewRect screen = Application::shared().applicationFrame();
  int index = layoutPanel(panel(), screen.width, screen.height).buttonAt(p);
  if (index >= 0) pressButton(index);
}

void PanelViewController::pressButton(int) {
  close();
}

bool PanelViewController::close() {
  NavigationController* presenter = presentingController();
  return presenter != nullptr && presenter->dismiss(*this, true);
}

}  // namespace pelmira
