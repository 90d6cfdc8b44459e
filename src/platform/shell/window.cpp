/*
 * Writes each step of a window's setup to the call log before carrying it out.
 */
#include "platform/shell/window.h"

#include <utility>

#include "platform/shell/application.h"
#include "platform/system/call_log.h"

namespace pelmira {

std::shared_ptr<Window> Window::create(ViewRect bounds) {
  CallLog::shared().record("window_create", Json::object().set("frame", toJson(bounds)));
  return std::shared_ptr<Window>(new Window(bounds));
}

void Window::setRootViewController(std::shared_ptr<NavigationController> root) {
  // The name is taken here because the next line moves root away; a null root is logged as a
  // default Json.
  CallLog::shared().record("window_root", Json::object().set("view", root ? Json(root->name()) : Json()));
  root_ = std::move(root);
}

void Window::makeKeyAndVisible() {
  CallLog::shared().record("window_make_key");
  Application::shared().setKeyWindow(shared_from_this());
}

}  // namespace pelmira
