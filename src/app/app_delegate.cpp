/*
 * Passes each application event straight to the shared AppController and holds no state of its
 * own. The controller is looked up through AppController::shared() on every call instead of being
 * kept in a pointer, so the delegate stays usable after dropApplication resets the shared
 * controller. Only the launch handler returns a value, which goes back to the caller unchanged.
 */
#include "app/app_delegate.h"

#include "app/app_controller.h"

namespace pelmira {

bool AppDelegate::didFinishLaunching(Application& application) {
  return AppController::shared().didFinishLaunching(application);
}

void AppDelegate::willResignActive(Application& application) {
  AppController::shared().applicationWillResignActive(application);
}

void AppDelegate::didBecomeActive(Application& application) {
  AppController::shared().applicationDidBecomeActive(application);
}

void AppDelegate::didEnterBackground(Application& application) {
  AppController::shared().applicationDidEnterBackground(application);
}

void AppDelegate::willEnterForeground(Application& application) {
  AppController::shared().applicationWillEnterForeground(application);
}

void AppDelegate::willTerminate(Application& application) {
  AppController::shared().applicationWillTerminate(application);
}

void AppDelegate::didReceiveMemoryWarning(Application& application) {
  AppController::shared().applicationDidReceiveMemoryWarning(application);
}

void AppDelegate::significantTimeChange(Application& application) {
  AppController::shared().applicationSignificantTimeChange(application);
}

}  // namespace pelmira
