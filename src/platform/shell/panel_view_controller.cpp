/*
 * Lays the panel out afresh for each touch, using the application frame the drawing also uses, and
 * passes a hit button's index to pressButton(), which by default closes the view.
 */
#include "platform/shell/panel_view_controller.h"

#include "platform/shell/application.h"
#include "platform/shell/navigation_controller.h"
#include "platform/shell/panel_layout.h"

namespace pelmira {

void PanelViewController::touchBegan(ViewPoint p) {
  ViewRect screen = Application::shared().applicationFrame();
  int index = layoutPanel(panel(), screen.width, screen.height).buttonAt(p);
  if (index >= 0) pressButton(index);
}

void PanelViewController::pressButton(int) {
  close();
}

// False when nothing presents this view.
bool PanelViewController::close() {
  NavigationController* presenter = presentingController();
  return presenter != nullptr && presenter->dismiss(*this, true);
}

}  // namespace pelmira
